// Reading a script, a header or an icon file whole: a folder or a file larger than any input
// could sensibly be (or an endless device) is an error that names it, not an empty or endless
// read.
#ifndef TESSIVANE_RC_INPUT_FILE_H
#define TESSIVANE_RC_INPUT_FILE_H

#include "compile_error.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace rc {

constexpr std::size_t kLargestInputFile = std::size_t{64} << 20;

// `what` names the kind of file in messages ("icon file"); `requestedAt` is where the script
// asked for it, empty for the script itself. Throws CompileError.
std::string ReadInputFile(const std::filesystem::path& file, const std::string& what,
                          const SourceLocation& requestedAt);

} // namespace rc

#endif
