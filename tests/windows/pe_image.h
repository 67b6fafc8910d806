// A reader of the parts of a Windows program file (PE/COFF) that the Windows build's tests
// check: the machine, the subsystem, the import table and the resource directory. Every read is
// bounds-checked; a file that is not a well-formed PE image throws std::runtime_error.
#ifndef TESSIVANE_TESTS_PE_IMAGE_H
#define TESSIVANE_TESTS_PE_IMAGE_H

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pe {

inline constexpr std::uint16_t machineI386 = 0x014C;
inline constexpr std::uint16_t machineAmd64 = 0x8664;
inline constexpr std::uint16_t optionalHeaderPe32 = 0x010B;
inline constexpr std::uint16_t optionalHeaderPe32Plus = 0x020B;
inline constexpr std::uint16_t subsystemWindowsGui = 2;

// Resource types, as numbered in Win32.
inline constexpr std::uint32_t resourceIcon = 3;
inline constexpr std::uint32_t resourceMenu = 4;
inline constexpr std::uint32_t resourceDialog = 5;
inline constexpr std::uint32_t resourceString = 6;
inline constexpr std::uint32_t resourceAccelerators = 9;
inline constexpr std::uint32_t resourceGroupIcon = 14;

// A resource's name in the directory: a number, or a string (kept in ASCII; the tests name
// nothing else).
struct ResourceName {
    std::uint32_t id = 0;
    std::string text;

    bool IsNumber() const { return text.empty(); }
    friend bool operator==(const ResourceName&, const ResourceName&) = default;
};

class PeImage {
public:
    explicit PeImage(std::vector<std::uint8_t> bytes);
    static PeImage Read(const std::string& path);

    std::uint16_t Machine() const { return machine; }
    std::uint16_t OptionalHeaderMagic() const { return magic; }
    std::uint16_t Subsystem() const { return subsystem; }

    // Each imported DLL's name with the functions imported from it by name.
    std::map<std::string, std::vector<std::string>> Imports() const;

    // The names of one resource type, in directory order (strings first, then numbers
    // ascending); empty when the type is absent.
    std::vector<ResourceName> ResourceNames(std::uint32_t type) const;
    // The data of a resource in its first language, or nothing when it is absent.
    std::optional<std::vector<std::uint8_t>> ResourceData(std::uint32_t type,
                                                          const ResourceName& name) const;

private:
    struct Section {
        std::uint32_t virtualAddress;
        std::uint32_t virtualSize;
        std::uint32_t rawOffset;
        std::uint32_t rawSize;
    };
    struct DirectoryEntry {
        ResourceName name;
        std::uint32_t offset; // from the start of the resource directory
        bool isDirectory;
    };

    std::uint16_t Read16(std::size_t offset) const;
    std::uint32_t Read32(std::size_t offset) const;
    std::uint64_t Read64(std::size_t offset) const;
    std::size_t FileOffset(std::uint32_t rva) const;
    std::string StringAt(std::uint32_t rva) const;
    std::vector<DirectoryEntry> DirectoryEntries(std::uint32_t directoryOffset) const;
    std::optional<DirectoryEntry> FindEntry(std::uint32_t directoryOffset,
                                            const ResourceName& name) const;

    std::vector<std::uint8_t> bytes;
    std::vector<Section> sections;
    std::uint16_t machine = 0;
    std::uint16_t magic = 0;
    std::uint16_t subsystem = 0;
    std::uint32_t importRva = 0;
    std::uint32_t resourceRva = 0;
};

} // namespace pe

#endif
