#include "version_info.h"

#include "script_encoding.h"

namespace rc {
namespace {

constexpr std::uint32_t kFixedFileInfoSignature = 0xFEEF04BD;
constexpr std::uint32_t kFixedFileInfoVersion = 0x00010000;
constexpr std::uint16_t kBinaryValue = 0;
constexpr std::uint16_t kTextValue = 1;

class NodeWriter {
public:
    std::vector<unsigned char> bytes;

    void Word(std::uint16_t value) {
        bytes.push_back(static_cast<unsigned char>(value));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
    }
    void DoubleWord(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    void Text(const std::string& text) {
        for (const char16_t unit : Windows1252ToUtf16(text)) {
            Word(static_cast<std::uint16_t>(unit));
        }
        Word(0);
    }
    void Align() {
        while (bytes.size() % 4 != 0) {
            bytes.push_back(0);
        }
    }
    void SetWord(std::size_t at, std::size_t value) {
        bytes[at] = static_cast<unsigned char>(value);
        bytes[at + 1] = static_cast<unsigned char>(value >> 8);
    }

    // One node: the header, the key, the value, then the children, each start 32-bit aligned.
    void Node(const std::string& key, std::uint16_t type, std::size_t valueLength,
              const std::vector<unsigned char>& value, const std::vector<VersionNode>& children) {
        Align();
        const std::size_t start = bytes.size();
        Word(0);
        Word(static_cast<std::uint16_t>(valueLength));
        Word(type);
        Text(key);
        Align();
        bytes.insert(bytes.end(), value.begin(), value.end());
        for (const VersionNode& child : children) {
            Child(child);
        }
        SetWord(start, bytes.size() - start);
    }

    void Child(const VersionNode& node) {
        if (node.isBlock) {
            Node(node.key, kTextValue, 0, {}, node.children);
            return;
        }
        if (!node.isText) {
            Node(node.key, kBinaryValue, node.binary.size(), node.binary, {});
            return;
        }
        // A text's value length counts its UTF-16 units with the terminator.
        NodeWriter text;
        text.Text(node.text);
        Node(node.key, kTextValue, text.bytes.size() / 2, text.bytes, {});
    }
};

} // namespace

std::vector<unsigned char> VersionInfoBytes(const FixedFileInfo& fixed,
                                            const std::vector<VersionNode>& children) {
    NodeWriter value;
    for (const std::uint32_t field :
         {kFixedFileInfoSignature, kFixedFileInfoVersion, fixed.fileVersionHigh,
          fixed.fileVersionLow, fixed.productVersionHigh, fixed.productVersionLow,
          fixed.fileFlagsMask, fixed.fileFlags, fixed.fileOs, fixed.fileType, fixed.fileSubtype,
          std::uint32_t{0}, std::uint32_t{0}}) {
        value.DoubleWord(field);
    }
    NodeWriter root;
    root.Node("VS_VERSION_INFO", kBinaryValue, value.bytes.size(), value.bytes, children);
    return root.bytes;
}

} // namespace rc
