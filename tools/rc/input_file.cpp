#include "input_file.h"

#include <array>
#include <fstream>

namespace rc {

std::string ReadInputFile(const std::filesystem::path& file, const std::string& what,
                          const SourceLocation& requestedAt) {
    const std::string named = what + " '" + file.string() + "'";
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        throw CompileError(requestedAt, "cannot read " + named + ": it is a folder");
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw CompileError(requestedAt, "cannot open " + named);
    }
    std::string content;
    std::array<char, 65536> chunk{};
    while (stream) {
        stream.read(chunk.data(), chunk.size());
        content.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
        if (content.size() > kLargestInputFile) {
            throw CompileError(requestedAt, "cannot read " + named + ": it is larger than " +
                                                std::to_string(kLargestInputFile >> 20) + " MiB");
        }
    }
    if (stream.bad()) {
        throw CompileError(requestedAt, "cannot read " + named);
    }
    return content;
}

} // namespace rc
