#include "script_encoding.h"

#include <array>
#include <cstdio>

namespace rc {
namespace {

// The characters of Windows-1252's bytes 0x80 to 0x9F; 0 where the byte has none.
constexpr std::array<char32_t, 32> kWindows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::string CodePoint(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

void Append1252(std::string& out, char32_t character, const SourceLocation& where) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        out += static_cast<char>(character);
        return;
    }
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == character) {
            out += static_cast<char>(0x80 + i);
            return;
        }
    }
    throw CompileError(where, "character " + CodePoint(character) +
                                  " is not in the ANSI code page (Windows-1252)");
}

std::string Utf16LeTo1252(std::string_view bytes, const std::string& fileName) {
    std::string out;
    SourceLocation where{fileName, 1};
    auto unit = [&](std::size_t at) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    if (bytes.size() % 2 != 0) {
        throw CompileError(where, "the UTF-16 file has an odd number of bytes");
    }
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        char32_t character = unit(at);
        if (character >= 0xD800 && character <= 0xDBFF && at + 2 < bytes.size() &&
            unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF) {
            character = 0x10000 + ((character - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        }
        Append1252(out, character, where);
        if (character == '\n') {
            ++where.line;
        }
    }
    return out;
}

} // namespace

std::string Utf8To1252(std::string_view text, const SourceLocation& where_) {
    std::string out;
    SourceLocation where = where_;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
            throw CompileError(where, "the text is not valid UTF-8");
        }
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            if ((next & 0xC0) != 0x80) {
                throw CompileError(where, "the text is not valid UTF-8");
            }
            character = (character << 6) | (next & 0x3F);
        }
        Append1252(out, character, where);
        if (character == '\n') {
            ++where.line;
        }
        at += static_cast<std::size_t>(length);
    }
    return out;
}

std::u16string Windows1252ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t high = byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : 0;
        // The five bytes without a character keep their value, as Windows maps them.
        units += static_cast<char16_t>(high != 0 ? high : byte);
    }
    return units;
}

bool HasByteOrderMark(std::string_view bytes) {
    return bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF" ||
           bytes.substr(0, 3) == "\xEF\xBB\xBF";
}

std::string ScriptTextIn1252(std::string_view bytes, const std::string& fileName) {
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return Utf16LeTo1252(bytes.substr(2), fileName);
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        throw CompileError({fileName, 1},
                           "the file is big-endian UTF-16; save it as UTF-16 LE or UTF-8");
    }
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        return Utf8To1252(bytes.substr(3), {fileName, 1});
    }
    return std::string(bytes);
}

} // namespace rc
