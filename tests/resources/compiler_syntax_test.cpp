// What the compiler accepts: the forms of the resource statements, and what each becomes.
#include "nesting_depth.h"
#include "resource_compiler.h"
#include "scratch_directory.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

rc::ResourceScript Compile(const std::string& script,
                           const std::vector<std::pair<std::string, std::string>>& files = {}) {
    ScratchDirectory scratch;
    for (const auto& [name, content] : files) {
        scratch.Write(name, content);
    }
    return rc::CompileScript(scratch.Write("script.rc", script), {}).resources;
}

struct StringCase {
    const char* written;
    std::string meant;
};

TEST(CompilerSyntax, DecodesStringEscapesAndJoinsAdjacentStrings) {
    const StringCase cases[] = {
        {R"("plain")", "plain"},           {R"("tab\there")", "tab\there"},
        {R"("two\nlines")", "two\nlines"}, {R"("back\\slash")", "back\\slash"},
        {R"("say ""hi""")", "say \"hi\""}, {R"("say \"hi\"")", "say \"hi\""},
        {R"("\x41\102C")", "ABC"},         {R"("\x7")", "\x07"},
        {R"("\3012")", "\3012"},           {R"("caf\xE9")", "caf\xE9"},
        {R"("one" "two")", "onetwo"},      {R"("")", ""},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.written);
        const auto script = Compile(std::string("STRINGTABLE BEGIN 1 ") + c.written + " END\n");
        ASSERT_EQ(script.strings.size(), 1u);
        EXPECT_EQ(script.strings[0].text, c.meant);
    }
}

TEST(CompilerSyntax, MenuOptionsBecomeItemFlags) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"", MF_STRING},
        {", GRAYED", MF_GRAYED},
        {", INACTIVE", MF_DISABLED},
        {", CHECKED", MF_CHECKED},
        {", MENUBREAK", MF_MENUBREAK},
        {", MENUBARBREAK", MF_MENUBARBREAK},
        {", HELP", MF_HELP},
        {", CHECKED, GRAYED", MF_CHECKED | MF_GRAYED},
        {", CHECKED GRAYED", MF_CHECKED | MF_GRAYED},
        {", grayed", MF_GRAYED},
    };
    for (const auto& [options, flags] : cases) {
        SCOPED_TRACE(options);
        const auto script =
            Compile(std::string("1 MENU BEGIN MENUITEM \"a\", 7") + options + " END\n");
        ASSERT_EQ(script.menus[0].items.size(), 1u);
        EXPECT_EQ(script.menus[0].items[0].flags, flags);
        EXPECT_EQ(script.menus[0].items[0].id, 7);
    }
}

TEST(CompilerSyntax, MenusNestWithSeparatorsAndCommandsOnTheBar) {
    const auto script = Compile(R"(
1 MENU
BEGIN
    MENUITEM "&Go", 10
    POPUP "&View", GRAYED
    BEGIN
        MENUITEM "&Zoom\tCtrl+Z", 11, CHECKED
        MENUITEM SEPARATOR
        POPUP "&More"
        BEGIN
        END
    END
END
)");
    ASSERT_EQ(script.menus.size(), 1u);
    const auto& bar = script.menus[0].items;
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].text, "&Go");
    EXPECT_EQ(bar[0].id, 10);
    EXPECT_EQ(bar[1].flags, MF_POPUP | MF_GRAYED);
    ASSERT_EQ(bar[1].children.size(), 3u);
    EXPECT_EQ(bar[1].children[0].text, "&Zoom\tCtrl+Z");
    EXPECT_EQ(bar[1].children[0].flags, MF_CHECKED);
    EXPECT_EQ(bar[1].children[1].flags, MF_SEPARATOR);
    EXPECT_EQ(bar[1].children[1].text, "");
    EXPECT_EQ(bar[1].children[2].flags, MF_POPUP);
    EXPECT_TRUE(bar[1].children[2].children.empty());
}

struct AcceleratorCase {
    const char* written;
    std::uint8_t flags;
    std::uint16_t key;
};

TEST(CompilerSyntax, AcceleratorKeysAndOptions) {
    const AcceleratorCase cases[] = {
        {R"("?", 104, ASCII, ALT)", FALT, '?'},
        {R"("/", 104, ASCII, ALT)", FALT, '/'},
        {R"("a", 104)", 0, 'a'},
        {R"("^C", 104)", 0, 3},
        {R"("^c", 104, ASCII)", 0, 3},
        {R"("a", 104, VIRTKEY)", FVIRTKEY, 'A'},
        {R"("7", 104, VIRTKEY, CONTROL, SHIFT)", FVIRTKEY | FCONTROL | FSHIFT, '7'},
        {R"(VK_F1, 104, VIRTKEY, ALT)", FVIRTKEY | FALT, VK_F1},
        {R"(65, 104, ASCII, NOINVERT)", FNOINVERT, 65},
    };
    for (const AcceleratorCase& c : cases) {
        SCOPED_TRACE(c.written);
        const auto script = Compile(std::string("#include <windows.h>\n1 ACCELERATORS BEGIN ") +
                                    c.written + " END\n");
        ASSERT_EQ(script.accelerators[0].entries.size(), 1u);
        const auto& entry = script.accelerators[0].entries[0];
        EXPECT_EQ(entry.flags, c.flags);
        EXPECT_EQ(entry.key, c.key);
        EXPECT_EQ(entry.command, 104);
    }
}

TEST(CompilerSyntax, ResourceNamesAreOrdinalsOrUpperCaseWords) {
    const auto script = Compile(R"(
#define IDM_MAIN 40
IDM_MAIN MENU BEGIN END
(IDM_MAIN + 1) MENU BEGIN END
MainMenu MENU BEGIN END
"Quoted Name" MENU BEGIN END
)");
    ASSERT_EQ(script.menus.size(), 4u);
    EXPECT_EQ(script.menus[0].name, rc::NameOrOrdinal::Ordinal(40));
    EXPECT_EQ(script.menus[1].name, rc::NameOrOrdinal::Ordinal(41));
    EXPECT_EQ(script.menus[2].name, rc::NameOrOrdinal::Text("MAINMENU"));
    EXPECT_EQ(script.menus[3].name, rc::NameOrOrdinal::Text("QUOTED NAME"));
}

TEST(CompilerSyntax, PreprocessorLayoutAndExpressions) {
    // Starts with a UTF-8 byte-order mark.
    const auto script = Compile("\xEF\xBB\xBF"
                                R"(// Braces, comments, lower-case keywords, memory options.
#include "ids.h"
#include <windows.h>
#ifdef MISSING
#error skipped text need not be valid: @@@ "\q
1 TEXTINCLUDE BEGIN "#include ""afxres.h""\r\n" "\0" END
#else
#define LATE_ID 0x10 | \
    0x01
#endif
#undef GONE
#ifndef GONE
#define KEPT 3
#endif
#pragma code_page(65001)
/* a block
   comment */ STRINGTABLE DISCARDABLE
{
    BASE_ID + 1, "first"    // comma after the id
    LATE_ID      "second"
    KEPT - ~0    "third"
}
1 menu preload discardable { menuitem "x", (BASE_ID & 0xFF) | 1 }
LOOP_A MENU BEGIN END
)",
                                {{"ids.h", "#define BASE_ID 0x100\n#define GONE 1\n"
                                           "#define LOOP_A LOOP_B\n#define LOOP_B LOOP_A\n"}});
    ASSERT_EQ(script.strings.size(), 3u);
    EXPECT_EQ(script.strings[0].id, 0x101);
    EXPECT_EQ(script.strings[1].id, 0x11);
    EXPECT_EQ(script.strings[2].id, 4);
    ASSERT_EQ(script.menus.size(), 2u);
    EXPECT_EQ(script.menus[0].items[0].id, 1);
    // A macro that leads back to itself stops there, as in C.
    EXPECT_EQ(script.menus[1].name, rc::NameOrOrdinal::Text("LOOP_A"));
}

TEST(CompilerSyntax, AngleIncludesAreSearchedInTheIncludeDirectoriesOnly) {
    ScratchDirectory scratch;
    scratch.Write("inc/ids.h", "#define FROM_DIRECTORY 7\n");
    // Beside the script, where only a quoted include looks.
    scratch.Write("ids.h", "#define FROM_BESIDE 8\n");
    const auto script =
        scratch.Write("script.rc", "#include <ids.h>\nSTRINGTABLE { FROM_DIRECTORY \"a\" }\n");
    const rc::CompiledScript compiled = rc::CompileScript(script, {scratch.Path() / "inc"});
    ASSERT_EQ(compiled.resources.strings.size(), 1u);
    EXPECT_EQ(compiled.resources.strings[0].id, 7);
    EXPECT_EQ(compiled.inputs.back(), scratch.Path() / "inc" / "ids.h");
    EXPECT_THROW(rc::CompileScript(script, {}), rc::CompileError);
}

TEST(CompilerSyntax, NestingUpToTheLimitCompiles) {
    // The menu is one level, each popup one more.
    const std::size_t popups = rc::kMaximumNestingDepth - 1;
    std::string menu = "1 MENU BEGIN ";
    for (std::size_t i = 0; i < popups; ++i) {
        menu += "POPUP \"p\" BEGIN ";
    }
    menu += "MENUITEM \"a\", 1 ";
    for (std::size_t i = 0; i < popups; ++i) {
        menu += "END ";
    }
    // The operand is one level, each '~' and each '(' one more.
    const std::size_t complements = (rc::kMaximumNestingDepth - 1) / 2;
    std::string expression;
    for (std::size_t i = 0; i < complements; ++i) {
        expression += "~(";
    }
    expression += "0";
    for (std::size_t i = 0; i < complements; ++i) {
        expression += ")";
    }
    const auto script = Compile(menu + "END\nSTRINGTABLE { " + expression + " & 0xFF \"a\" }\n");
    ASSERT_EQ(script.menus.size(), 1u);
    ASSERT_EQ(script.strings.size(), 1u);
    EXPECT_EQ(script.strings[0].id, complements % 2 == 0 ? 0 : 0xFF);
}

TEST(CompilerSyntax, DialogDefaultsAndControlStyles) {
    const auto script = Compile(R"(#include <windows.h>
7 DIALOG 1, 2, 100, 50
CAPTION "Plain"
FONT 9, "Tahoma"
BEGIN
    CTEXT "centred", 11, 5, 5, 90, 8, NOT WS_GROUP
    ICON 108, -1, 4, 4
    CONTROL "Go", IDOK, BUTTON, BS_DEFPUSHBUTTON | NOT WS_VISIBLE, 10, 30, 40, 14, WS_EX_STATICEDGE
    CONTROL 5, 12, "Custom", WS_BORDER, 0, 0, 1, 1
END
8 DIALOGEX 0, 0, 10, 10, 99
STYLE WS_CHILD
EXSTYLE WS_EX_CONTROLPARENT
MENU 3
CLASS "MyDialog"
FONT 8, "MS Shell Dlg", 700, 1, 0x1
BEGIN
    PUSHBUTTON "x", 1, 0, 0, 5, 5, WS_DISABLED, 0, 42
END
)");
    ASSERT_EQ(script.dialogs.size(), 2u);
    const auto& plain = script.dialogs[0];
    EXPECT_FALSE(plain.extended);
    EXPECT_EQ(plain.style, static_cast<std::uint32_t>(WS_POPUP | WS_BORDER | WS_SYSMENU |
                                                      WS_CAPTION | DS_SETFONT));
    EXPECT_EQ(plain.caption, "Plain");
    ASSERT_TRUE(plain.font.has_value());
    EXPECT_EQ(plain.font->pointSize, 9);
    EXPECT_EQ(plain.font->face, "Tahoma");
    ASSERT_EQ(plain.controls.size(), 4u);
    EXPECT_EQ(plain.controls[0].className, "Static");
    EXPECT_EQ(plain.controls[0].style,
              static_cast<std::uint32_t>(WS_CHILD | WS_VISIBLE | SS_CENTER));
    EXPECT_EQ(plain.controls[1].text, rc::NameOrOrdinal::Ordinal(108));
    EXPECT_EQ(plain.controls[1].id, -1);
    EXPECT_EQ(plain.controls[1].style, static_cast<std::uint32_t>(WS_CHILD | WS_VISIBLE | SS_ICON));
    EXPECT_EQ(plain.controls[1].width, 0);
    EXPECT_EQ(plain.controls[2].className, "Button");
    EXPECT_EQ(plain.controls[2].id, IDOK);
    EXPECT_EQ(plain.controls[2].style, static_cast<std::uint32_t>(WS_CHILD | BS_DEFPUSHBUTTON));
    EXPECT_EQ(plain.controls[2].exStyle, static_cast<std::uint32_t>(WS_EX_STATICEDGE));
    EXPECT_EQ(plain.controls[3].text, rc::NameOrOrdinal::Ordinal(5));
    EXPECT_EQ(plain.controls[3].className, "Custom");

    const auto& extended = script.dialogs[1];
    EXPECT_TRUE(extended.extended);
    EXPECT_EQ(extended.helpId, 99u);
    EXPECT_EQ(extended.style, static_cast<std::uint32_t>(WS_CHILD | DS_SETFONT));
    EXPECT_EQ(extended.exStyle, static_cast<std::uint32_t>(WS_EX_CONTROLPARENT));
    EXPECT_EQ(extended.menu, rc::NameOrOrdinal::Ordinal(3));
    EXPECT_EQ(extended.windowClass, "MyDialog");
    EXPECT_EQ(extended.font->weight, 700);
    EXPECT_EQ(extended.font->italic, 1);
    EXPECT_EQ(extended.font->charset, 1);
    ASSERT_EQ(extended.controls.size(), 1u);
    EXPECT_EQ(extended.controls[0].style,
              static_cast<std::uint32_t>(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED));
    EXPECT_EQ(extended.controls[0].helpId, 42u);
}

} // namespace

std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(CompilerSyntax, DataResourcesKeepTypeNameLanguageAndBytes) {
    const auto script =
        Compile(R"(#include <winres.h>
LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US
1 TEXTINCLUDE
BEGIN
    "resource.h\0"
END
GUIDELINES DESIGNINFO
BEGIN
    100, DIALOG
    BEGIN
        LEFTMARGIN, 7
    END
END
poem Text MOVEABLE PURE "poem.txt"
2 RCDATA DISCARDABLE LANGUAGE LANG_GERMAN, SUBLANG_GERMAN
BEGIN
    1, 0x0203, "ab\0", 0x04050607L, 'c' END
IDR_BLOB 256 "blob.bin"
LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL
2 RCDATA { }
)",
                {{"poem.txt", "roses\r\nare red"}, {"blob.bin", std::string("\0\xFF", 2)}});
    ASSERT_EQ(script.data.size(), 4u);
    EXPECT_EQ(script.data[0].type, rc::NameOrOrdinal::Text("TEXT"));
    EXPECT_EQ(script.data[0].name, rc::NameOrOrdinal::Text("POEM"));
    EXPECT_EQ(script.data[0].language, MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT));
    EXPECT_EQ(script.data[0].bytes, Bytes("roses\r\nare red"));
    EXPECT_EQ(script.data[1].type, rc::NameOrOrdinal::Ordinal(10));
    EXPECT_EQ(script.data[1].language, MAKELANGID(0x07, 0x01));
    EXPECT_EQ(script.data[1].bytes, Bytes(std::string("\1\0\3\2ab\0\7\6\5\4c\0", 13)));
    EXPECT_EQ(script.data[2].type, rc::NameOrOrdinal::Ordinal(256));
    EXPECT_EQ(script.data[2].name, rc::NameOrOrdinal::Text("IDR_BLOB"));
    EXPECT_EQ(script.data[2].bytes, Bytes(std::string("\0\xFF", 2)));
    // The same name in another language is another resource.
    EXPECT_EQ(script.data[3].language, 0);
    EXPECT_TRUE(script.data[3].bytes.empty());
}

TEST(CompilerSyntax, Utf16AndUtf8ScriptsBecomeWindows1252) {
    // "é €" in UTF-16 LE after its byte-order mark, and in UTF-8 after the code page pragma.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("STRINGTABLE { 1 \"")) {
        utf16 += c;
        utf16 += '\0';
    }
    utf16 += std::string("\xE9\0 \0\xAC\x20\"\0 \0}\0", 12);
    EXPECT_EQ(Compile(utf16).strings.at(0).text, "\xE9 \x80");
    EXPECT_EQ(Compile("#pragma code_page(65001)\nSTRINGTABLE { 1 \"\xC3\xA9 \xE2\x82\xAC\" }\n")
                  .strings.at(0)
                  .text,
              "\xE9 \x80");
    // Without the pragma the bytes are Windows-1252 already.
    EXPECT_EQ(Compile("STRINGTABLE { 1 \"\xC3\xA9\" }\n").strings.at(0).text, "\xC3\xA9");
}

// One node of a version resource as Win32 lays it out, read back from the bytes.
struct VersionNodeRead {
    std::uint16_t length = 0;
    std::uint16_t valueLength = 0;
    std::uint16_t type = 0;
    std::string key;
    std::vector<unsigned char> value;
    std::vector<VersionNodeRead> children;
};

std::uint16_t WordAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

std::size_t Aligned(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

VersionNodeRead ReadVersionNode(const std::vector<unsigned char>& bytes, std::size_t start) {
    VersionNodeRead node;
    node.length = WordAt(bytes, start);
    node.valueLength = WordAt(bytes, start + 2);
    node.type = WordAt(bytes, start + 4);
    std::size_t at = start + 6;
    for (; WordAt(bytes, at) != 0; at += 2) {
        node.key += static_cast<char>(WordAt(bytes, at));
    }
    at = Aligned(at + 2);
    const std::size_t valueBytes = node.type == 1 ? node.valueLength * 2u : node.valueLength;
    node.value.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + valueBytes));
    for (at = Aligned(at + valueBytes); at < start + node.length; at = Aligned(at)) {
        node.children.push_back(ReadVersionNode(bytes, at));
        at += node.children.back().length;
    }
    return node;
}

TEST(CompilerSyntax, VersionInfoHasWin32sLayout) {
    const auto script = Compile(R"(#include <winres.h>
VS_VERSION_INFO VERSIONINFO
 FILEVERSION 1,2,3,4
 PRODUCTVERSION 5,6
 FILEFLAGSMASK VS_FFI_FILEFLAGSMASK
 FILEFLAGS VS_FF_PRERELEASE
 FILEOS VOS_NT_WINDOWS32
 FILETYPE VFT_APP
 FILESUBTYPE 0x0L
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "040904b0"
        BEGIN
            VALUE "CompanyName", "Caf\xE9"
            VALUE "FileVersion", "1.2"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x409, 1200
    END
END
)");
    ASSERT_EQ(script.data.size(), 1u);
    EXPECT_EQ(script.data[0].type, rc::NameOrOrdinal::Ordinal(16));
    EXPECT_EQ(script.data[0].name, rc::NameOrOrdinal::Ordinal(1));
    const std::vector<unsigned char>& bytes = script.data[0].bytes;
    const VersionNodeRead root = ReadVersionNode(bytes, 0);
    EXPECT_EQ(root.length, bytes.size());
    EXPECT_EQ(root.key, "VS_VERSION_INFO");
    ASSERT_EQ(root.valueLength, 52u);
    const auto dword = [&](std::size_t index) {
        return WordAt(root.value, index * 4) | (WordAt(root.value, index * 4 + 2) << 16);
    };
    EXPECT_EQ(static_cast<std::uint32_t>(dword(0)), 0xFEEF04BDu);
    EXPECT_EQ(dword(2), 0x00010002);
    EXPECT_EQ(dword(3), 0x00030004);
    EXPECT_EQ(dword(4), 0x00050006);
    EXPECT_EQ(dword(5), 0);
    EXPECT_EQ(dword(6), 0x3F);
    EXPECT_EQ(dword(7), 0x02);
    EXPECT_EQ(dword(8), 0x00040004);
    EXPECT_EQ(dword(9), 1);

    ASSERT_EQ(root.children.size(), 2u);
    const VersionNodeRead& strings = root.children[0];
    EXPECT_EQ(strings.key, "StringFileInfo");
    EXPECT_EQ(strings.type, 1);
    ASSERT_EQ(strings.children.size(), 1u);
    EXPECT_EQ(strings.children[0].key, "040904b0");
    ASSERT_EQ(strings.children[0].children.size(), 2u);
    const VersionNodeRead& company = strings.children[0].children[0];
    EXPECT_EQ(company.key, "CompanyName");
    EXPECT_EQ(company.valueLength, 5u); // the characters with the terminator
    EXPECT_EQ(company.value, (std::vector<unsigned char>{'C', 0, 'a', 0, 'f', 0, 0xE9, 0, 0, 0}));
    EXPECT_EQ(strings.children[0].children[1].key, "FileVersion");

    const VersionNodeRead& translation = root.children[1].children.at(0);
    EXPECT_EQ(translation.key, "Translation");
    EXPECT_EQ(translation.type, 0);
    EXPECT_EQ(translation.value, (std::vector<unsigned char>{0x09, 0x04, 0xB0, 0x04}));
}
