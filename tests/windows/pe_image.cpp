#include "pe_image.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pe {

namespace {

constexpr std::size_t newHeaderPointerOffset = 0x3C;
constexpr std::size_t coffHeaderSize = 20;
constexpr std::size_t sectionHeaderSize = 40;
constexpr std::size_t importDescriptorSize = 20;
constexpr std::size_t resourceDirectorySize = 16;
constexpr std::size_t resourceEntrySize = 8;
constexpr std::uint32_t importDirectoryIndex = 1;
constexpr std::uint32_t resourceDirectoryIndex = 2;
constexpr std::uint32_t highBit = 0x80000000u;

[[noreturn]] void Malformed(const std::string& what) {
    throw std::runtime_error("not a well-formed PE image: " + what);
}

} // namespace

PeImage PeImage::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    return PeImage(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {}));
}

PeImage::PeImage(std::vector<std::uint8_t> contents) : bytes(std::move(contents)) {
    if (Read16(0) != 0x5A4D) {
        Malformed("no MZ signature");
    }
    const std::size_t peHeader = Read32(newHeaderPointerOffset);
    if (Read32(peHeader) != 0x00004550) {
        Malformed("no PE signature");
    }
    const std::size_t coffHeader = peHeader + 4;
    machine = Read16(coffHeader);
    const std::uint16_t sectionCount = Read16(coffHeader + 2);
    const std::uint16_t optionalHeaderSize = Read16(coffHeader + 16);

    const std::size_t optionalHeader = coffHeader + coffHeaderSize;
    magic = Read16(optionalHeader);
    if (magic != optionalHeaderPe32 && magic != optionalHeaderPe32Plus) {
        Malformed("unknown optional header");
    }
    subsystem = Read16(optionalHeader + 68);
    const bool plus = magic == optionalHeaderPe32Plus;
    const std::uint32_t directoryCount = Read32(optionalHeader + (plus ? 108 : 92));
    const std::size_t directories = optionalHeader + (plus ? 112 : 96);
    if (directoryCount > importDirectoryIndex) {
        importRva = Read32(directories + 8 * importDirectoryIndex);
    }
    if (directoryCount > resourceDirectoryIndex) {
        resourceRva = Read32(directories + 8 * resourceDirectoryIndex);
    }

    const std::size_t sectionTable = optionalHeader + optionalHeaderSize;
    for (std::uint16_t i = 0; i < sectionCount; ++i) {
        const std::size_t header = sectionTable + i * sectionHeaderSize;
        sections.push_back(Section{Read32(header + 12), Read32(header + 8), Read32(header + 20),
                                   Read32(header + 16)});
    }
}

std::uint16_t PeImage::Read16(std::size_t offset) const {
    if (offset > bytes.size() || bytes.size() - offset < 2) {
        Malformed("read past the end");
    }
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t PeImage::Read32(std::size_t offset) const {
    return Read16(offset) | static_cast<std::uint32_t>(Read16(offset + 2)) << 16;
}

std::uint64_t PeImage::Read64(std::size_t offset) const {
    return Read32(offset) | static_cast<std::uint64_t>(Read32(offset + 4)) << 32;
}

std::size_t PeImage::FileOffset(std::uint32_t rva) const {
    for (const Section& section : sections) {
        if (rva >= section.virtualAddress && rva - section.virtualAddress < section.rawSize) {
            return std::size_t{section.rawOffset} + (rva - section.virtualAddress);
        }
    }
    Malformed("address outside every section");
}

std::string PeImage::StringAt(std::uint32_t rva) const {
    std::size_t offset = FileOffset(rva);
    std::string text;
    for (;; ++offset) {
        if (offset >= bytes.size()) {
            Malformed("unterminated string");
        }
        if (bytes[offset] == 0) {
            return text;
        }
        text.push_back(static_cast<char>(bytes[offset]));
    }
}

std::map<std::string, std::vector<std::string>> PeImage::Imports() const {
    std::map<std::string, std::vector<std::string>> imports;
    if (importRva == 0) {
        return imports;
    }
    const bool plus = magic == optionalHeaderPe32Plus;
    const std::uint32_t thunkSize = plus ? 8 : 4;
    const std::uint64_t ordinalFlag = plus ? std::uint64_t{1} << 63 : highBit;
    for (std::uint32_t descriptor = importRva;; descriptor += importDescriptorSize) {
        const std::size_t at = FileOffset(descriptor);
        const std::uint32_t nameRva = Read32(at + 12);
        if (nameRva == 0) {
            return imports;
        }
        std::vector<std::string>& functions = imports[StringAt(nameRva)];
        // The lookup table, or the address table where the linker left no lookup table.
        const std::uint32_t lookup = Read32(at) != 0 ? Read32(at) : Read32(at + 16);
        for (std::uint32_t thunk = lookup;; thunk += thunkSize) {
            const std::size_t entry = FileOffset(thunk);
            const std::uint64_t value = plus ? Read64(entry) : Read32(entry);
            if (value == 0) {
                break;
            }
            if ((value & ordinalFlag) == 0) {
                // A hint of two bytes precedes the name.
                functions.push_back(StringAt(static_cast<std::uint32_t>(value) + 2));
            }
        }
    }
}

std::vector<PeImage::DirectoryEntry>
PeImage::DirectoryEntries(std::uint32_t directoryOffset) const {
    const std::size_t directory = FileOffset(resourceRva + directoryOffset);
    const std::size_t count = std::size_t{Read16(directory + 12)} + Read16(directory + 14);
    std::vector<DirectoryEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = directory + resourceDirectorySize + i * resourceEntrySize;
        const std::uint32_t name = Read32(at);
        const std::uint32_t target = Read32(at + 4);
        DirectoryEntry entry{ResourceName{}, target & ~highBit, (target & highBit) != 0};
        if ((name & highBit) != 0) {
            // A counted UTF-16 string.
            const std::size_t text = FileOffset(resourceRva + (name & ~highBit));
            const std::uint16_t length = Read16(text);
            for (std::uint16_t c = 0; c < length; ++c) {
                entry.name.text.push_back(static_cast<char>(Read16(text + 2 + 2 * c)));
            }
        } else {
            entry.name.id = name;
        }
        // Strings come first, then numbers in ascending order; a name appears once.
        if (!entries.empty()) {
            const ResourceName& previous = entries.back().name;
            const bool ordered = entry.name.IsNumber()
                                     ? !previous.IsNumber() || previous.id < entry.name.id
                                     : !previous.IsNumber() && previous.text != entry.name.text;
            if (!ordered) {
                Malformed("resource directory entries repeated or out of order");
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

std::optional<PeImage::DirectoryEntry> PeImage::FindEntry(std::uint32_t directoryOffset,
                                                          const ResourceName& name) const {
    for (const DirectoryEntry& entry : DirectoryEntries(directoryOffset)) {
        if (entry.name == name) {
            return entry;
        }
    }
    return std::nullopt;
}

std::vector<ResourceName> PeImage::ResourceNames(std::uint32_t type) const {
    std::vector<ResourceName> names;
    if (resourceRva == 0) {
        return names;
    }
    const std::optional<DirectoryEntry> typeEntry = FindEntry(0, ResourceName{type, {}});
    if (!typeEntry || !typeEntry->isDirectory) {
        return names;
    }
    for (const DirectoryEntry& entry : DirectoryEntries(typeEntry->offset)) {
        names.push_back(entry.name);
    }
    return names;
}

std::optional<std::vector<std::uint8_t>> PeImage::ResourceData(std::uint32_t type,
                                                               const ResourceName& name) const {
    if (resourceRva == 0) {
        return std::nullopt;
    }
    const std::optional<DirectoryEntry> typeEntry = FindEntry(0, ResourceName{type, {}});
    if (!typeEntry || !typeEntry->isDirectory) {
        return std::nullopt;
    }
    const std::optional<DirectoryEntry> nameEntry = FindEntry(typeEntry->offset, name);
    if (!nameEntry || !nameEntry->isDirectory) {
        return std::nullopt;
    }
    const std::vector<DirectoryEntry> languages = DirectoryEntries(nameEntry->offset);
    if (languages.empty() || languages.front().isDirectory) {
        return std::nullopt;
    }
    const std::size_t dataEntry = FileOffset(resourceRva + languages.front().offset);
    const std::uint32_t dataRva = Read32(dataEntry);
    const std::uint32_t size = Read32(dataEntry + 4);
    const std::size_t start = FileOffset(dataRva);
    if (start > bytes.size() || bytes.size() - start < size) {
        Malformed("resource data past the end");
    }
    return std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
}

} // namespace pe
