// The whole compilation of a resource script: preprocess, parse, read the icon files.
#ifndef TESSIVANE_RC_RESOURCE_COMPILER_H
#define TESSIVANE_RC_RESOURCE_COMPILER_H

#include "resource_script.h"

#include <filesystem>
#include <vector>

namespace rc {

struct CompiledScript {
    ResourceScript resources;
    // Every file the result depends on: the script, its includes and its icon files.
    std::vector<std::filesystem::path> inputs;
};

// Throws CompileError for the first fault found.
CompiledScript CompileScript(const std::filesystem::path& script,
                             const std::vector<std::filesystem::path>& includeDirectories);

} // namespace rc

#endif
