// A resource script as parsed: the resources it defines, in the order it defines them.
#ifndef TESSIVANE_RC_RESOURCE_SCRIPT_H
#define TESSIVANE_RC_RESOURCE_SCRIPT_H

#include "compile_error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// A resource's name, or a control's text: a 16-bit ordinal, or a string. Resource names given
// as words are kept in upper case, since the loader compares them without regard to case.
struct NameOrOrdinal {
    bool isOrdinal = true;
    std::uint16_t ordinal = 0;
    std::string text;

    static NameOrOrdinal Ordinal(std::uint16_t value) { return {true, value, {}}; }
    static NameOrOrdinal Text(std::string value) { return {false, 0, std::move(value)}; }
    std::string Describe() const { return isOrdinal ? std::to_string(ordinal) : text; }
    bool operator==(const NameOrOrdinal&) const = default;
};

struct MenuItemNode {
    std::string text;        // with its '&' mnemonic markers; empty for a separator
    std::uint32_t flags = 0; // MF_* flags; MF_POPUP items hold children
    std::uint16_t id = 0;
    std::vector<MenuItemNode> children;
};

struct MenuResource {
    NameOrOrdinal name;
    SourceLocation where;
    std::vector<MenuItemNode> items;
};

struct AcceleratorEntry {
    std::uint8_t flags = 0; // FVIRTKEY, FNOINVERT, FSHIFT, FCONTROL, FALT
    std::uint16_t key = 0;
    std::uint16_t command = 0;
};

struct AcceleratorResource {
    NameOrOrdinal name;
    SourceLocation where;
    std::vector<AcceleratorEntry> entries;
};

struct StringEntry {
    std::uint16_t id = 0;
    std::string text;
    SourceLocation where;
};

struct DialogControl {
    std::string className;
    NameOrOrdinal text;
    std::int32_t id = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::uint32_t helpId = 0;
};

struct DialogFont {
    std::uint16_t pointSize = 0;
    std::string face;
    std::uint16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t charset = 0;
};

struct DialogResource {
    NameOrOrdinal name;
    SourceLocation where;
    bool extended = false; // DIALOGEX rather than DIALOG
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::uint32_t helpId = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::string caption;
    std::optional<NameOrOrdinal> menu;
    std::optional<std::string> windowClass;
    std::optional<DialogFont> font;
    std::vector<DialogControl> controls;
};

struct IconResource {
    NameOrOrdinal name;
    SourceLocation where;
    std::string fileName;             // as written in the script
    std::filesystem::path file;       // where it was found
    std::vector<unsigned char> bytes; // the whole .ico file
};

struct BitmapResource {
    NameOrOrdinal name;
    SourceLocation where;
    std::string fileName;             // as written in the script
    std::filesystem::path file;       // where it was found
    std::vector<unsigned char> bytes; // the .bmp file after its BITMAPFILEHEADER
};

// A resource handed to the program as bytes (FindResource, LoadResource): RCDATA, a type of the
// script's own, CURSOR files. `bytes` holds inline data as parsed; a file's bytes are read by
// the compiler once the file is found.
struct DataResource {
    NameOrOrdinal type;
    NameOrOrdinal name;
    std::uint16_t language = 0;
    SourceLocation where;
    std::string fileName;       // empty for inline data
    std::filesystem::path file; // where it was found
    std::vector<unsigned char> bytes;
};

struct ResourceScript {
    std::vector<MenuResource> menus;
    std::vector<AcceleratorResource> accelerators;
    std::vector<StringEntry> strings;
    std::vector<DialogResource> dialogs;
    std::vector<IconResource> icons;
    std::vector<BitmapResource> bitmaps;
    std::vector<DataResource> data;
};

} // namespace rc

#endif
