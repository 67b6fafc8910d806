#include "icon_file.h"

#include "input_file.h"

namespace rc {
namespace {

constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr unsigned kIconType = 1;

unsigned ReadWord(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return static_cast<unsigned>(bytes[offset]) | static_cast<unsigned>(bytes[offset + 1]) << 8;
}

std::uint64_t ReadDword(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return static_cast<std::uint64_t>(ReadWord(bytes, offset)) |
           static_cast<std::uint64_t>(ReadWord(bytes, offset + 2)) << 16;
}

} // namespace

void CheckIconFile(const std::vector<unsigned char>& bytes, const std::string& fileName,
                   const SourceLocation& where) {
    const auto fail = [&](const std::string& reason) {
        throw CompileError(where, "'" + fileName + "' is not a usable icon file: " + reason);
    };
    if (bytes.size() < kDirectoryHeaderSize) {
        fail("it is shorter than an icon directory");
    }
    if (ReadWord(bytes, 0) != 0 || ReadWord(bytes, 2) != kIconType) {
        fail("it does not start with an icon directory");
    }
    const std::size_t count = ReadWord(bytes, 4);
    if (count == 0) {
        fail("it holds no images");
    }
    const std::size_t directoryEnd = kDirectoryHeaderSize + count * kDirectoryEntrySize;
    if (bytes.size() < directoryEnd) {
        fail("its directory of " + std::to_string(count) + " images is cut short");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectoryHeaderSize + i * kDirectoryEntrySize;
        const std::uint64_t size = ReadDword(bytes, entry + 8);
        const std::uint64_t offset = ReadDword(bytes, entry + 12);
        if (size == 0 || offset < directoryEnd || offset + size > bytes.size()) {
            fail("image " + std::to_string(i + 1) + " lies outside the file");
        }
    }
}

std::vector<unsigned char> ReadIconFile(const std::filesystem::path& file,
                                        const SourceLocation& where) {
    const std::string content = ReadInputFile(file, "icon file", where);
    std::vector<unsigned char> bytes(content.begin(), content.end());
    CheckIconFile(bytes, file.filename().string(), where);
    return bytes;
}

std::vector<unsigned char> ReadBitmapFile(const std::filesystem::path& file,
                                          const SourceLocation& where) {
    constexpr std::size_t fileHeaderBytes = 14;
    const std::string content = ReadInputFile(file, "bitmap file", where);
    std::vector<unsigned char> bytes(content.begin(), content.end());
    if (bytes.size() <= fileHeaderBytes || bytes[0] != 'B' || bytes[1] != 'M') {
        throw CompileError(where, "bitmap file '" + file.filename().string() +
                                      "' does not begin with a bitmap file header");
    }
    bytes.erase(bytes.begin(), bytes.begin() + fileHeaderBytes);
    return bytes;
}

} // namespace rc
