// The VERSIONINFO resource in the binary layout that Win32 documents as VS_VERSIONINFO: a tree
// of nodes, each with its length, its value's length, its type and a UTF-16 key, padded to
// 32 bits, the root's value a VS_FIXEDFILEINFO.
#ifndef TESSIVANE_RC_VERSION_INFO_H
#define TESSIVANE_RC_VERSION_INFO_H

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// A BLOCK (children, no value) or a VALUE (text, or words and double words as written).
struct VersionNode {
    std::string key;
    bool isBlock = false;
    bool isText = false;
    std::string text;
    std::vector<unsigned char> binary;
    std::vector<VersionNode> children;
};

struct FixedFileInfo {
    std::uint32_t fileVersionHigh = 0;
    std::uint32_t fileVersionLow = 0;
    std::uint32_t productVersionHigh = 0;
    std::uint32_t productVersionLow = 0;
    std::uint32_t fileFlagsMask = 0;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileOs = 0;
    std::uint32_t fileType = 0;
    std::uint32_t fileSubtype = 0;
};

// Keys and texts are Windows-1252 and become UTF-16.
std::vector<unsigned char> VersionInfoBytes(const FixedFileInfo& fixed,
                                            const std::vector<VersionNode>& children);

} // namespace rc

#endif
