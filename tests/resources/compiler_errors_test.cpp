// Broken scripts: each fails with the place of the fault and a message saying what is wrong.
#include "input_file.h"
#include "resource_compiler.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// An icon directory announcing `count` images, followed by `entries` (16 bytes each) and
// `padding` bytes of image data.
std::string IconBytes(int count, const std::vector<std::pair<unsigned, unsigned>>& entries,
                      std::size_t padding) {
    std::string bytes{'\0', '\0', '\1', '\0', static_cast<char>(count), '\0'};
    for (const auto& [size, offset] : entries) {
        const char entry[16] = {16,
                                16,
                                0,
                                0,
                                1,
                                0,
                                32,
                                0,
                                static_cast<char>(size & 0xFF),
                                static_cast<char>(size >> 8),
                                0,
                                0,
                                static_cast<char>(offset & 0xFF),
                                static_cast<char>(offset >> 8),
                                0,
                                0};
        bytes.append(entry, sizeof entry);
    }
    return bytes + std::string(padding, '\x7F');
}

struct BrokenScript {
    const char* name;
    std::string script;
    std::vector<std::pair<std::string, std::string>> otherFiles;
    const char* faultyFile; // the file the error must name
    int line;
    const char* message; // a part of the message
};

void PrintTo(const BrokenScript& broken, std::ostream* out) {
    *out << broken.name;
}

const std::string kMenuHead = "1 MENU\nBEGIN\n";

// `count` copies of `text`, one after the other.
std::string Repeated(const std::string& text, std::size_t count) {
    std::string all;
    for (std::size_t i = 0; i < count; ++i) {
        all += text;
    }
    return all;
}

// Popups inside popups, each on a line of its own, the innermost on line `depth` + 2.
std::string NestedPopups(std::size_t depth) {
    return kMenuHead + Repeated("POPUP \"p\"\n{\n", depth) + Repeated("}\n", depth) + "END\n";
}

// A, A1 ... An: each macro is the next one, the last a number.
std::string DefineChain(std::size_t length) {
    std::string chain;
    for (std::size_t i = 0; i < length; ++i) {
        chain += "#define M" + std::to_string(i) + " M" + std::to_string(i + 1) + "\n";
    }
    return chain + "#define M" + std::to_string(length) + " 1\n" + kMenuHead +
           "MENUITEM \"a\", M0\nEND\n";
}

// Far past the compiler's limit, and far enough that unlimited recursion would exhaust the stack.
constexpr std::size_t kDeepNesting = 50000;

const BrokenScript kBrokenScripts[] = {
    // Tokens.
    {"UnterminatedString",
     kMenuHead + "MENUITEM \"Exit, 1\nEND\n",
     {},
     "script.rc",
     3,
     "unterminated string"},
    {"UnterminatedComment",
     "// fine\n/* never\nclosed\n",
     {},
     "script.rc",
     2,
     "unterminated comment"},
    {"UnknownEscape",
     "STRINGTABLE BEGIN 1 \"a\\qb\" END\n",
     {},
     "script.rc",
     1,
     "unknown escape sequence '\\q'"},
    {"NulInString",
     "STRINGTABLE BEGIN 1 \"a\\0b\" END\n",
     {},
     "script.rc",
     1,
     "cannot contain a NUL"},
    {"NumberTooLarge",
     "STRINGTABLE BEGIN\n0x100000000 \"a\" END\n",
     {},
     "script.rc",
     2,
     "does not fit in 32 bits"},
    {"LettersInNumber", "12abc MENU BEGIN END\n", {}, "script.rc", 1, "invalid number '12abc'"},
    {"Utf16ScriptOutside1252",
     std::string("\xFF\xFE"
                 "1\0\n\0\x04\x04",
                 8),
     {},
     "script.rc",
     2,
     "character U+0404 is not in the ANSI code page"},
    {"BigEndianUtf16Script", std::string("\xFE\xFF\0001", 4), {}, "script.rc", 1, "big-endian"},
    {"Utf8StringOutside1252",
     "#pragma code_page(65001)\nSTRINGTABLE BEGIN\n1 \"\xD0\x84\" END\n",
     {},
     "script.rc",
     3,
     "U+0404"},
    {"BrokenUtf8", "\xEF\xBB\xBF\n\n\xC3(\n", {}, "script.rc", 3, "not valid UTF-8"},
    {"StrayCharacter", "1 MENU\nBEGIN @ END\n", {}, "script.rc", 2, "unexpected character '@'"},

    // Preprocessor.
    {"MissingInclude",
     "\n#include \"nothere.h\"\n",
     {},
     "script.rc",
     2,
     "cannot find include file \"nothere.h\""},
    {"UnknownSystemHeader",
     "#include <stdio.h>\n",
     {},
     "script.rc",
     1,
     "cannot find include file <stdio.h>"},
    {"ElseWithoutIf", "\n\n#else\n", {}, "script.rc", 3, "#else without #if"},
    {"ElifWithoutIf", "#elif 1\n", {}, "script.rc", 1, "#elif without #if"},
    {"ElifAfterElse", "#if 0\n#else\n#elif 1\n#endif\n", {}, "script.rc", 3, "#elif after #else"},
    {"UnterminatedIf", "\n#if 1\n", {}, "script.rc", 2, "#if without #endif"},
    {"IfWithoutExpression", "#if\n#endif\n", {}, "script.rc", 1, "#if without an expression"},
    {"IfMissingParenthesis", "#if (1\n#endif\n", {}, "script.rc", 1, "expected ')'"},
    {"IfStrayOperator", "\n#if 1 + * 2\n#endif\n", {}, "script.rc", 2, "unexpected '*'"},
    {"IfDivisionByZero", "#if 0 || 1 / 0\n#endif\n", {}, "script.rc", 1, "division by zero"},
    {"ElifDivisionByZero", "#if 0\n#elif 2 % 0\n#endif\n", {}, "script.rc", 2, "remainder by zero"},
    {"DefinedWithoutName",
     "#if defined(1)\n#endif\n",
     {},
     "script.rc",
     1,
     "expected a macro name after defined"},
    {"ErrorDirective",
     "#ifndef WIDE\n#error this script needs \"WIDE\" set\n#endif\n",
     {},
     "script.rc",
     2,
     "#error this script needs \"WIDE\" set"},
    {"UnknownCodePage",
     "#pragma code_page(437)\n",
     {},
     "script.rc",
     1,
     "code page 437 is not supported"},
    {"BrokenCodePagePragma",
     "#pragma code_page 1252\n",
     {},
     "script.rc",
     1,
     "expected #pragma code_page(number)"},
    {"IfParenthesesTooDeep",
     "#if " + Repeated("(", kDeepNesting) + "1" + Repeated(")", kDeepNesting) + "\n#endif\n",
     {},
     "script.rc",
     1,
     "expression nested too deep"},
    {"IfNegationsTooDeep",
     "\n#if " + Repeated("!", kDeepNesting) + "1\n#endif\n",
     {},
     "script.rc",
     2,
     "expression nested too deep"},
    {"EndifInHeaderClosesNothing",
     "#ifndef A\n#include \"h.h\"\n#endif\n",
     {{"h.h", "#endif\n"}},
     "h.h",
     1,
     "#endif without #if"},
    {"IfdefWithoutEndif", "#ifndef GUARD\n#define GUARD\n", {}, "script.rc", 1, "without #endif"},
    {"FunctionLikeMacroUsed",
     "#define ID(x) (x + 1)\nSTRINGTABLE BEGIN\nID(1) \"a\" END\n",
     {},
     "script.rc",
     3,
     "takes arguments; that is not supported"},
    {"UnknownDirective",
     "#frobnicate\n",
     {},
     "script.rc",
     1,
     "unknown preprocessor directive #frobnicate"},
    {"IncludesItself",
     "#include \"loop.h\"\n",
     {{"loop.h", "#include \"loop.h\"\n"}},
     "loop.h",
     1,
     "does a file include itself"},
    {"FaultInHeaderNamesHeader",
     "#include \"resource.h\"\n",
     {{"resource.h", "#define IDM_EXIT 1\n#define\n"}},
     "resource.h",
     2,
     "expected a macro name after #define"},

    // Statements.
    {"UndefinedSymbol",
     "#include \"resource.h\"\n" + kMenuHead + "MENUITEM \"E&xit\", IDM_EXT\nEND\n",
     {{"resource.h", "#define IDM_EXIT 32771\n"}},
     "script.rc",
     4,
     "undefined symbol 'IDM_EXT'"},
    {"StylesNeedSystemHeader",
     "1 DIALOGEX 0, 0, 10, 10\nSTYLE WS_POPUP\nBEGIN END\n",
     {},
     "script.rc",
     2,
     "undefined symbol 'WS_POPUP'"},
    {"MenuNotClosed",
     "\n1 MENU\nBEGIN\nPOPUP \"&File\"\nBEGIN\nEND\n",
     {},
     "script.rc",
     2,
     "MENU 1 is not closed"},
    {"UnsupportedResourceType",
     "1 FONT \"a.fnt\"\n",
     {},
     "script.rc",
     1,
     "resource type 'FONT' is not supported"},
    {"NoResourceType", "1 \"x\" MENU\n", {}, "script.rc", 1, "expected a resource type after 1"},
    {"NumericTypeOutOfRange",
     "1 70000 \"a.bin\"\n",
     {},
     "script.rc",
     1,
     "resource type 70000 is out of range"},
    {"MissingDataFile",
     "\nPOEM TEXT \"poem.txt\"\n",
     {},
     "script.rc",
     2,
     "cannot find data file \"poem.txt\""},
    {"DataWithoutBody", "1 RCDATA\n", {}, "script.rc", 1, "expected BEGIN or { to open 10"},
    {"DataNotClosed", "1 RCDATA\nBEGIN 1, 2\n", {}, "script.rc", 1, "is not closed"},
    {"DataTwice", "1 RCDATA { 1 }\n1 RCDATA { 2 }\n", {}, "script.rc", 2, "already defined"},
    {"VersionValueMixed",
     "1 VERSIONINFO\nBEGIN\nVALUE \"a\", \"b\", 1\nEND\n",
     {},
     "script.rc",
     3,
     "mixes text and numbers"},
    {"VersionStrayWord",
     "1 VERSIONINFO\nBEGIN\n  BLOCK \"x\" BEGIN\n  NAME END\nEND\n",
     {},
     "script.rc",
     4,
     "expected BLOCK, VALUE or END in BLOCK \"x\", found 'NAME'"},
    {"VersionPartTooLarge",
     "1 VERSIONINFO FILEVERSION 1, 70000\nBEGIN END\n",
     {},
     "script.rc",
     1,
     "70000"},
    {"CursorWithoutFile", "1 CURSOR { 1 }\n", {}, "script.rc", 1, "needs a .cur file name"},
    {"LanguageWithoutSublanguage",
     "LANGUAGE 9\n1 RCDATA { 1 }\n",
     {},
     "script.rc",
     2,
     "expected ',' after the LANGUAGE's language"},
    {"LanguageOutOfRange", "LANGUAGE 9, 64\n", {}, "script.rc", 1, "out of range"},
    {"TextIncludeNotClosed",
     "1 TEXTINCLUDE\nBEGIN\n\"a\" BEGIN END\n",
     {},
     "script.rc",
     2,
     "TEXTINCLUDE is not closed"},
    {"NulInMenuText",
     "1 MENU BEGIN\nMENUITEM \"a\\0b\", 1\nEND\n",
     {},
     "script.rc",
     2,
     "cannot contain a NUL"},
    {"MenuIdTooLarge",
     kMenuHead + "MENUITEM \"a\", 70000\nEND\n",
     {},
     "script.rc",
     3,
     "menu item id 70000 is out of range"},
    {"ResourceIdZero",
     "0 MENU BEGIN END\n",
     {},
     "script.rc",
     1,
     "resource id 0 is out of range (1 to 65535)"},
    {"DuplicateMenu",
     "1 MENU BEGIN END\n1 MENU BEGIN END\n",
     {},
     "script.rc",
     2,
     "MENU 1 is already defined at"},
    {"DuplicateString",
     "STRINGTABLE BEGIN 7 \"a\" END\nSTRINGTABLE BEGIN\n7 \"b\"\nEND\n",
     {},
     "script.rc",
     3,
     "string 7 is already defined at"},
    {"MissingComma",
     kMenuHead + "MENUITEM \"a\" 5\nEND\n",
     {},
     "script.rc",
     3,
     "expected ',' after the menu item's text"},
    {"UnknownMenuOption",
     kMenuHead + "MENUITEM \"a\", 5, BOLD\nEND\n",
     {},
     "script.rc",
     3,
     "expected a menu item option"},
    {"MenuWithoutBegin",
     "1 MENU\nPOPUP \"a\"\n",
     {},
     "script.rc",
     2,
     "expected BEGIN or { to open MENU 1"},
    {"StrayWordInMenu",
     kMenuHead + "ITEM \"a\", 5\nEND\n",
     {},
     "script.rc",
     3,
     "expected MENUITEM, POPUP or END"},
    {"ShiftOnAsciiKey",
     "1 ACCELERATORS BEGIN\n\"a\", 5, ASCII, SHIFT\nEND\n",
     {},
     "script.rc",
     2,
     "SHIFT and CONTROL apply only to VIRTKEY"},
    {"AsciiAndVirtkey",
     "1 ACCELERATORS BEGIN\n\"a\", 5, ASCII, VIRTKEY\nEND\n",
     {},
     "script.rc",
     2,
     "both ASCII and VIRTKEY"},
    {"KeyOfTwoCharacters",
     "1 ACCELERATORS BEGIN\n\"ab\", 5\nEND\n",
     {},
     "script.rc",
     2,
     "must be one character"},
    {"CaretWithoutLetter",
     "1 ACCELERATORS BEGIN\n\"^1\", 5\nEND\n",
     {},
     "script.rc",
     2,
     "must be followed by a letter"},
    {"PunctuationAsVirtkey",
     "1 ACCELERATORS BEGIN\n\"?\", 5, VIRTKEY\nEND\n",
     {},
     "script.rc",
     2,
     "must be a letter or a digit"},
    {"UnknownAcceleratorOption",
     "1 ACCELERATORS BEGIN\n\"a\", 5, META\nEND\n",
     {},
     "script.rc",
     2,
     "expected ASCII, VIRTKEY, NOINVERT, ALT, SHIFT or CONTROL, found 'META'"},
    {"CoordinateTooLarge",
     "1 DIALOGEX 0, 0, 40000, 10\nBEGIN END\n",
     {},
     "script.rc",
     1,
     "dialog width 40000 is out of range (-32768 to 32767)"},
    {"UnknownControl",
     "1 DIALOGEX 0, 0, 10, 10\nBEGIN\nSLIDER \"a\", 1, 0, 0, 5, 5\nEND\n",
     {},
     "script.rc",
     3,
     "expected a control"},
    {"ControlWithoutSize",
     "1 DIALOGEX 0, 0, 10, 10\nBEGIN\nLTEXT \"a\", 1, 0, 0\nEND\n",
     {},
     "script.rc",
     4,
     "expected ',' after the control's y"},
    {"StringWithoutText",
     "STRINGTABLE\nBEGIN\n1\nEND\n",
     {},
     "script.rc",
     4,
     "expected a quoted string for string 1"},
    {"UnbalancedParenthesis",
     "STRINGTABLE BEGIN\n(1 + 2 \"a\"\nEND\n",
     {},
     "script.rc",
     2,
     "expected ')' to close the parenthesis"},

    // Icon files.
    {"MissingIcon",
     "\n5 ICON \"gone.ico\"\n",
     {},
     "script.rc",
     2,
     "cannot find icon file \"gone.ico\""},
    {"NotAnIcon",
     "5 ICON \"bad.ico\"\n",
     {{"bad.ico", "GIF89a, not an icon at all"}},
     "script.rc",
     1,
     "'bad.ico' is not a usable icon file"},
    {"IconDirectoryCutShort",
     "5 ICON \"short.ico\"\n",
     {{"short.ico", IconBytes(2, {}, 0)}},
     "script.rc",
     1,
     "directory of 2 images is cut short"},
    {"IconImageOutsideFile",
     "5 ICON \"past.ico\"\n",
     {{"past.ico", IconBytes(1, {{100, 22}}, 10)}},
     "script.rc",
     1,
     "image 1 lies outside the file"},
    {"IconWithoutImages",
     "5 ICON \"empty.ico\"\n",
     {{"empty.ico", IconBytes(0, {}, 0)}},
     "script.rc",
     1,
     "holds no images"},

    // Bitmap files.
    {"MissingBitmap",
     "7 BITMAP \"gone.bmp\"\n",
     {},
     "script.rc",
     1,
     "cannot find bitmap file \"gone.bmp\""},
    {"NotABitmap",
     "7 BITMAP \"bad.bmp\"\n",
     {{"bad.bmp", "GIF89a, not a bitmap at all"}},
     "script.rc",
     1,
     "'bad.bmp' does not begin with a bitmap file header"},
    {"BitmapWithoutFile", "7 BITMAP \"\"\n", {}, "script.rc", 1, "BITMAP 7 names no file"},
};

// Nesting deeper than the compiler reads, and options whose argument is missing.
const BrokenScript kDeepAndIncompleteScripts[] = {
    {"PopupsNestedTooDeep", NestedPopups(25000), {}, "script.rc", 3 + 2 * 255, "nested too deep"},
    {"DefineChainTooLong",
     DefineChain(kDeepNesting),
     {},
     "script.rc",
     static_cast<int>(kDeepNesting) + 4,
     "macro expansion nested too deep"},
    {"ParenthesesTooDeep",
     kMenuHead + "MENUITEM \"a\", " + Repeated("(", kDeepNesting) + "1" +
         Repeated(")", kDeepNesting) + "\nEND\n",
     {},
     "script.rc",
     3,
     "expression nested too deep"},
    {"ComplementsTooDeep",
     kMenuHead + "MENUITEM \"a\",\n" + Repeated("~", 2 * kDeepNesting) + "1\nEND\n",
     {},
     "script.rc",
     4,
     "expression nested too deep"},
    {"VersionBlocksTooDeep",
     "1 VERSIONINFO\nBEGIN\n" + Repeated("BLOCK \"b\" {\n", kDeepNesting) +
         Repeated("}\n", kDeepNesting) + "END\n",
     {},
     "script.rc",
     3 + 255,
     "BLOCK nested too deep"},
    {"FontWithoutSize",
     "1 DIALOG 0, 0, 10, 10\nFONT\nBEGIN\nEND\n",
     {},
     "script.rc",
     3,
     "FONT needs a font size, found 'BEGIN'"},
    {"StyleWithoutValue",
     "1 DIALOG 0, 0, 10, 10\nSTYLE\n{\n}\n",
     {},
     "script.rc",
     3,
     "STYLE needs a style"},
    {"CarriageReturnLineEnds",
     "1 MENU\rBEGIN\r\rMENUITEM \"a\", NOPE\rEND\r",
     {},
     "script.rc",
     4,
     "undefined symbol 'NOPE'"},
    {"MixedLineEnds",
     "1 MENU\r\nBEGIN\r\n\rMENUITEM \"a\",\\\r\nNOPE\nEND\n",
     {},
     "script.rc",
     5,
     "undefined symbol 'NOPE'"},
};

class BrokenScriptTest : public ::testing::TestWithParam<BrokenScript> {};

TEST_P(BrokenScriptTest, FailsWithPlaceAndReason) {
    const BrokenScript& broken = GetParam();
    ScratchDirectory scratch;
    for (const auto& [name, content] : broken.otherFiles) {
        scratch.Write(name, content);
    }
    const auto script = scratch.Write("script.rc", broken.script);
    try {
        rc::CompileScript(script, {});
        FAIL() << "compiled without an error";
    } catch (const rc::CompileError& error) {
        EXPECT_EQ(std::filesystem::path(error.Where().file).filename(), broken.faultyFile)
            << error.what();
        EXPECT_EQ(error.Where().line, broken.line) << error.what();
        EXPECT_NE(error.Message().find(broken.message), std::string::npos) << error.what();
        const std::string place =
            error.Where().file + ":" + std::to_string(error.Where().line) + ": error: ";
        EXPECT_EQ(std::string(error.what()).rfind(place, 0), 0u) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Compiler, BrokenScriptTest, ::testing::ValuesIn(kBrokenScripts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });
INSTANTIATE_TEST_SUITE_P(DeepOrIncomplete, BrokenScriptTest,
                         ::testing::ValuesIn(kDeepAndIncompleteScripts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CompilerErrors, MissingOrUnreadableScriptIsReported) {
    ScratchDirectory scratch;
    EXPECT_THROW(rc::CompileScript(scratch.Path() / "absent.rc", {}), rc::CompileError);
    try {
        rc::CompileScript(scratch.Path(), {});
        ADD_FAILURE() << "a folder compiled as a script";
    } catch (const rc::CompileError& error) {
        EXPECT_NE(std::string(error.what()).find("it is a folder"), std::string::npos)
            << error.what();
    }
}

TEST(CompilerErrors, InputsLargerThanTheBoundAreRefused) {
    ScratchDirectory scratch;
    const auto script = scratch.Write("big.rc", std::string(rc::kLargestInputFile + 1, ' '));
    try {
        rc::CompileScript(script, {});
        ADD_FAILURE() << "an oversized script compiled";
    } catch (const rc::CompileError& error) {
        EXPECT_NE(std::string(error.what()).find("it is larger than"), std::string::npos)
            << error.what();
    }
}

} // namespace
