#include "script_parser.h"

#include "nesting_depth.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>

namespace rc {
namespace {

constexpr std::uint32_t kDialogDefaultStyle = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr std::uint32_t kControlDefaultStyle = WS_CHILD | WS_VISIBLE;

struct MenuOption {
    std::string_view word;
    std::uint32_t flag;
};
constexpr std::array<MenuOption, 6> kMenuOptions{{
    {"CHECKED", MF_CHECKED},
    {"GRAYED", MF_GRAYED},
    {"HELP", MF_HELP},
    {"INACTIVE", MF_DISABLED},
    {"MENUBARBREAK", MF_MENUBARBREAK},
    {"MENUBREAK", MF_MENUBREAK},
}};

// The statements of a dialog that take text, an id and a rectangle, with the class and styles
// each one implies.
struct TextControlKind {
    std::string_view word;
    const char* className;
    std::uint32_t style;
};
constexpr std::array<TextControlKind, 12> kTextControls{{
    {"CHECKBOX", "Button", BS_CHECKBOX | WS_TABSTOP},
    {"AUTOCHECKBOX", "Button", BS_AUTOCHECKBOX | WS_TABSTOP},
    {"RADIOBUTTON", "Button", BS_RADIOBUTTON},
    {"AUTORADIOBUTTON", "Button", BS_AUTORADIOBUTTON},
    {"STATE3", "Button", BS_3STATE | WS_TABSTOP},
    {"AUTO3STATE", "Button", BS_AUTO3STATE | WS_TABSTOP},
    {"LTEXT", "Static", SS_LEFT | WS_GROUP},
    {"RTEXT", "Static", SS_RIGHT | WS_GROUP},
    {"CTEXT", "Static", SS_CENTER | WS_GROUP},
    {"PUSHBUTTON", "Button", BS_PUSHBUTTON | WS_TABSTOP},
    {"DEFPUSHBUTTON", "Button", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"GROUPBOX", "Button", BS_GROUPBOX},
}};

// The statements of a dialog that take an id and a rectangle but no text. (The list box and
// combo box styles are those of their headers: LBS_NOTIFY, CBS_SIMPLE.)
constexpr std::array<TextControlKind, 4> kPlainControls{{
    {"EDITTEXT", "Edit", ES_LEFT | WS_BORDER | WS_TABSTOP},
    {"LISTBOX", "ListBox", 0x0001 | WS_BORDER},
    {"COMBOBOX", "ComboBox", 0x0001},
    {"SCROLLBAR", "ScrollBar", 0},
}};

// Window classes that CONTROL may name with a word instead of a string.
constexpr std::array<std::string_view, 6> kControlClasses{"Button",  "Edit",      "Static",
                                                          "ListBox", "ScrollBar", "ComboBox"};

constexpr std::array<std::string_view, 9> kMemoryOptions{"PRELOAD",  "LOADONCALL",  "FIXED",
                                                         "MOVEABLE", "DISCARDABLE", "PURE",
                                                         "IMPURE",   "SHARED",      "NONSHARED"};

// Statements of the platform's compiler that this one does not read: an error, not a type of
// the script's own.
constexpr std::array<std::string_view, 7> kReservedTypes{
    "FONT", "HTML", "MESSAGETABLE", "PLUGPLAY", "VXD", "ANICURSOR", "ANIICON"};

std::string Upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

// Values are 32 bits wide and wrap as in C; messages show them signed, so -1 reads as -1.
std::string Signed(std::uint32_t value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string Location(const SourceLocation& where) {
    return where.file + ":" + std::to_string(where.line);
}

template <typename Resource>
void RequireUnique(const std::vector<Resource>& existing, const NameOrOrdinal& name,
                   const SourceLocation& where, const std::string& type) {
    for (const Resource& resource : existing) {
        if (resource.name == name) {
            throw CompileError(where, type + " " + name.Describe() + " is already defined at " +
                                          Location(resource.where));
        }
    }
}

} // namespace

ScriptParser::ScriptParser(std::vector<Token> tokens_) : tokens(std::move(tokens_)) {}

SourceLocation ScriptParser::Here() const {
    if (!AtEnd()) {
        return Peek().where;
    }
    return tokens.empty() ? SourceLocation{} : tokens.back().where;
}

const Token& ScriptParser::Next(const std::string& expected) {
    if (AtEnd()) {
        throw CompileError(Here(), "unexpected end of file; expected " + expected);
    }
    return tokens[pos++];
}

bool ScriptParser::PeekWord(std::string_view word) const {
    return !AtEnd() && Peek().kind == TokenKind::Identifier && SameWord(Peek().text, word);
}

bool ScriptParser::AcceptWord(std::string_view word) {
    if (PeekWord(word)) {
        ++pos;
        return true;
    }
    return false;
}

bool ScriptParser::AcceptPunctuator(char c) {
    if (!AtEnd() && Peek().IsPunctuator(c)) {
        ++pos;
        return true;
    }
    return false;
}

void ScriptParser::ExpectPunctuator(char c, const std::string& context) {
    const Token& token = Next(std::string("'") + c + "' " + context);
    if (!token.IsPunctuator(c)) {
        throw CompileError(token.where, std::string("expected '") + c + "' " + context +
                                            ", found " + Describe(token));
    }
}

void ScriptParser::ExpectBegin(const std::string& block) {
    const Token& token = Next("BEGIN or { to open " + block);
    if (!token.IsPunctuator('{') &&
        !(token.kind == TokenKind::Identifier && SameWord(token.text, "BEGIN"))) {
        throw CompileError(token.where,
                           "expected BEGIN or { to open " + block + ", found " + Describe(token));
    }
}

bool ScriptParser::AcceptEnd(const SourceLocation& opened, const std::string& block) {
    if (AtEnd()) {
        throw CompileError(opened, block + " is not closed with END or }");
    }
    return AcceptWord("END") || AcceptPunctuator('}');
}

void ScriptParser::ExpectArgument(std::string_view keyword, const std::string& argument) {
    if (AtEnd() || Peek().IsPunctuator('{') || PeekWord("BEGIN")) {
        throw CompileError(Here(),
                           std::string(keyword) + " needs " + argument + ", found " +
                               (AtEnd() ? std::string("the end of file") : Describe(Peek())));
    }
}

void ScriptParser::SkipMemoryOptions() {
    while (!AtEnd() && Peek().kind == TokenKind::Identifier &&
           std::any_of(kMemoryOptions.begin(), kMemoryOptions.end(),
                       [&](std::string_view word) { return SameWord(Peek().text, word); })) {
        ++pos;
    }
}

ResourceScript ScriptParser::Parse() {
    while (!AtEnd()) {
        const SourceLocation where = Here();
        if (AcceptWord("STRINGTABLE")) {
            ParseStringTable(where);
            continue;
        }
        if (AcceptWord("LANGUAGE")) {
            language = ParseLanguage();
            continue;
        }
        const NameOrOrdinal name = ParseResourceName();
        const Token& type = Next("a resource type after " + name.Describe());
        if (type.kind == TokenKind::Number) {
            if (type.number < 1 || type.number > 0xFFFF) {
                throw CompileError(type.where, "resource type " + Signed(type.number) +
                                                   " is out of range (1 to 65535)");
            }
            ParseData(NameOrOrdinal::Ordinal(static_cast<std::uint16_t>(type.number)), name, where);
            continue;
        }
        if (type.kind != TokenKind::Identifier) {
            throw CompileError(type.where, "expected a resource type after " + name.Describe() +
                                               ", found " + Describe(type));
        }
        const std::string word = Upper(type.text);
        // The resource editor's own notes: its include lines and its layout guides.
        if (word == "TEXTINCLUDE" || word == "DESIGNINFO") {
            ParseResourceOptions();
            SkipBlock(word);
            continue;
        }
        if (word == "MENU") {
            ParseMenu(name, where);
        } else if (word == "ACCELERATORS") {
            ParseAccelerators(name, where);
        } else if (word == "DIALOGEX" || word == "DIALOG") {
            ParseDialog(name, where, word == "DIALOGEX");
        } else if (word == "ICON") {
            ParseIcon(name, where);
        } else if (word == "BITMAP") {
            ParseBitmap(name, where);
        } else if (word == "VERSIONINFO") {
            ParseVersionInfo(name, where);
        } else if (word == "RCDATA") {
            ParseData(NameOrOrdinal::Ordinal(10), name, where);
        } else if (word == "CURSOR") {
            ParseData(NameOrOrdinal::Ordinal(12), name, where);
        } else if (std::find(kReservedTypes.begin(), kReservedTypes.end(), word) !=
                   kReservedTypes.end()) {
            throw CompileError(type.where, "resource type '" + type.text + "' is not supported");
        } else {
            ParseData(NameOrOrdinal::Text(word), name, where);
        }
    }
    return std::move(script);
}

NameOrOrdinal ScriptParser::ParseResourceName() {
    const SourceLocation where = Here();
    if (AtEnd()) {
        throw CompileError(where, "unexpected end of file; expected a resource name");
    }
    const Token& token = Peek();
    if (token.kind == TokenKind::Identifier || token.kind == TokenKind::String) {
        ++pos;
        if (token.text.empty()) {
            throw CompileError(where, "a resource name cannot be empty");
        }
        return NameOrOrdinal::Text(Upper(token.text));
    }
    const std::uint32_t value = ParseExpression();
    if (value < 1 || value > 0xFFFF) {
        throw CompileError(where, "resource id " + Signed(value) + " is out of range (1 to 65535)");
    }
    return NameOrOrdinal::Ordinal(static_cast<std::uint16_t>(value));
}

std::string ScriptParser::ParseString(const std::string& what) {
    const Token& first = Next("a quoted string for " + what);
    if (first.kind != TokenKind::String) {
        throw CompileError(first.where,
                           "expected a quoted string for " + what + ", found " + Describe(first));
    }
    std::string text = first.text;
    // Adjacent strings join, as in C.
    while (!AtEnd() && Peek().kind == TokenKind::String) {
        text += tokens[pos++].text;
    }
    // The table keeps these strings NUL-terminated; a NUL inside would cut them short.
    if (text.find('\0') != std::string::npos) {
        throw CompileError(first.where, "a string cannot contain a NUL character");
    }
    return text;
}

std::uint32_t ScriptParser::ParseExpression() {
    return ParseOr();
}

std::uint32_t ScriptParser::ParseOr() {
    std::uint32_t value = ParseAnd();
    while (AcceptPunctuator('|')) {
        value |= ParseAnd();
    }
    return value;
}

std::uint32_t ScriptParser::ParseAnd() {
    std::uint32_t value = ParseAdditive();
    while (AcceptPunctuator('&')) {
        value &= ParseAdditive();
    }
    return value;
}

std::uint32_t ScriptParser::ParseAdditive() {
    std::uint32_t value = ParseUnary();
    for (;;) {
        if (AcceptPunctuator('+')) {
            value += ParseUnary();
        } else if (AcceptPunctuator('-')) {
            value -= ParseUnary();
        } else {
            return value;
        }
    }
}

std::uint32_t ScriptParser::ParseUnary() {
    const NestingLevel level(expressionDepth, Here(), "expression");
    const Token& token = Next("a number");
    if (token.IsPunctuator('-')) {
        return 0u - ParseUnary();
    }
    if (token.IsPunctuator('~')) {
        return ~ParseUnary();
    }
    if (token.IsPunctuator('(')) {
        const std::uint32_t value = ParseExpression();
        ExpectPunctuator(')', "to close the parenthesis");
        return value;
    }
    if (token.kind == TokenKind::Number) {
        return token.number;
    }
    if (token.kind == TokenKind::Identifier) {
        throw CompileError(token.where, "undefined symbol '" + token.text + "'");
    }
    throw CompileError(token.where, "expected a number, found " + Describe(token));
}

std::uint32_t ScriptParser::ParseStyle(std::uint32_t initial) {
    std::uint32_t style = initial;
    do {
        const bool remove = AcceptWord("NOT");
        const std::uint32_t bits = ParseAnd();
        style = remove ? (style & ~bits) : (style | bits);
    } while (AcceptPunctuator('|'));
    return style;
}

std::uint16_t ScriptParser::ParseWord(const std::string& what) {
    const SourceLocation where = Here();
    const std::uint32_t value = ParseExpression();
    if (value > 0xFFFF) {
        throw CompileError(where, what + " " + Signed(value) + " is out of range (0 to 65535)");
    }
    return static_cast<std::uint16_t>(value);
}

std::int16_t ScriptParser::ParseCoordinate(const std::string& what) {
    const SourceLocation where = Here();
    const auto value = static_cast<std::int32_t>(ParseExpression());
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max()) {
        throw CompileError(where, what + " " + std::to_string(value) +
                                      " is out of range (-32768 to 32767)");
    }
    return static_cast<std::int16_t>(value);
}

void ScriptParser::ParseBox(const std::string& owner, std::int16_t& x, std::int16_t& y,
                            std::int16_t& width, std::int16_t& height) {
    x = ParseCoordinate(owner + " x");
    ExpectPunctuator(',', "after the " + owner + "'s x");
    y = ParseCoordinate(owner + " y");
    ExpectPunctuator(',', "after the " + owner + "'s y");
    width = ParseCoordinate(owner + " width");
    ExpectPunctuator(',', "after the " + owner + "'s width");
    height = ParseCoordinate(owner + " height");
}

void ScriptParser::ParseMenu(const NameOrOrdinal& name, const SourceLocation& where) {
    ParseResourceOptions();
    MenuResource menu{name, where, {}};
    ParseMenuItems(menu.items, where, "MENU " + name.Describe());
    RequireUnique(script.menus, name, where, "MENU");
    script.menus.push_back(std::move(menu));
}

void ScriptParser::ParseMenuItems(std::vector<MenuItemNode>& items, const SourceLocation& opened,
                                  const std::string& block) {
    const NestingLevel level(popupDepth, opened, "POPUP");
    ExpectBegin(block);
    while (!AcceptEnd(opened, block)) {
        const SourceLocation where = Here();
        if (AcceptWord("MENUITEM")) {
            MenuItemNode item;
            if (AcceptWord("SEPARATOR")) {
                item.flags = MF_SEPARATOR;
            } else {
                item.text = ParseString("the menu item's text");
                ExpectPunctuator(',', "after the menu item's text");
                item.id = ParseWord("menu item id");
                item.flags = ParseMenuOptions();
            }
            items.push_back(std::move(item));
        } else if (AcceptWord("POPUP")) {
            MenuItemNode popup;
            popup.text = ParseString("the popup's text");
            popup.flags = ParseMenuOptions() | MF_POPUP;
            ParseMenuItems(popup.children, where, "POPUP \"" + popup.text + "\"");
            items.push_back(std::move(popup));
        } else {
            throw CompileError(where, "expected MENUITEM, POPUP or END in " + block + ", found " +
                                          Describe(Peek()));
        }
    }
}

std::uint32_t ScriptParser::ParseMenuOptions() {
    std::uint32_t flags = 0;
    for (;;) {
        const bool comma = AcceptPunctuator(',');
        const auto option =
            AtEnd() || Peek().kind != TokenKind::Identifier
                ? kMenuOptions.end()
                : std::find_if(kMenuOptions.begin(), kMenuOptions.end(),
                               [&](const MenuOption& o) { return SameWord(Peek().text, o.word); });
        if (option != kMenuOptions.end()) {
            ++pos;
            flags |= option->flag;
        } else if (comma) {
            throw CompileError(Here(),
                               "expected a menu item option (CHECKED, GRAYED, HELP, "
                               "INACTIVE, MENUBARBREAK or MENUBREAK)" +
                                   (AtEnd() ? std::string() : ", found " + Describe(Peek())));
        } else {
            return flags;
        }
    }
}

void ScriptParser::ParseAccelerators(const NameOrOrdinal& name, const SourceLocation& where) {
    ParseResourceOptions();
    AcceleratorResource table{name, where, {}};
    const std::string block = "ACCELERATORS " + name.Describe();
    ExpectBegin(block);
    while (!AcceptEnd(where, block)) {
        table.entries.push_back(ParseAccelerator());
    }
    RequireUnique(script.accelerators, name, where, "ACCELERATORS");
    script.accelerators.push_back(std::move(table));
}

AcceleratorEntry ScriptParser::ParseAccelerator() {
    const SourceLocation where = Here();
    AcceleratorEntry entry;
    std::string keyText;
    std::uint32_t keyCode = 0;
    const bool keyIsText = Peek().kind == TokenKind::String;
    if (keyIsText) {
        keyText = Next("an accelerator key").text;
    } else {
        keyCode = ParseExpression();
    }
    ExpectPunctuator(',', "after the accelerator key");
    entry.command = ParseWord("accelerator command");

    bool ascii = false;
    bool virtualKey = false;
    while (AcceptPunctuator(',')) {
        const Token& option = Next("an accelerator option");
        const std::string word = option.kind == TokenKind::Identifier ? Upper(option.text) : "";
        if (word == "ASCII") {
            ascii = true;
        } else if (word == "VIRTKEY") {
            virtualKey = true;
        } else if (word == "NOINVERT") {
            entry.flags |= FNOINVERT;
        } else if (word == "ALT") {
            entry.flags |= FALT;
        } else if (word == "SHIFT") {
            entry.flags |= FSHIFT;
        } else if (word == "CONTROL") {
            entry.flags |= FCONTROL;
        } else {
            throw CompileError(option.where,
                               "expected ASCII, VIRTKEY, NOINVERT, ALT, SHIFT or CONTROL, found " +
                                   Describe(option));
        }
    }
    if (ascii && virtualKey) {
        throw CompileError(where, "an accelerator cannot be both ASCII and VIRTKEY");
    }
    if (!virtualKey && (entry.flags & (FSHIFT | FCONTROL)) != 0) {
        throw CompileError(where, "SHIFT and CONTROL apply only to VIRTKEY accelerators");
    }
    if (virtualKey) {
        entry.flags |= FVIRTKEY;
    }

    if (!keyIsText) {
        if (keyCode > 0xFFFF) {
            throw CompileError(where, "accelerator key " + Signed(keyCode) +
                                          " is out of range (0 to 65535)");
        }
        entry.key = static_cast<std::uint16_t>(keyCode);
    } else if (keyText.size() == 2 && keyText[0] == '^') {
        const int letter = std::toupper(static_cast<unsigned char>(keyText[1]));
        if (letter < 'A' || letter > 'Z') {
            throw CompileError(where, "'^' in an accelerator key must be followed by a letter");
        }
        if (virtualKey) {
            throw CompileError(where, "a control character (\"^" + std::string(1, keyText[1]) +
                                          "\") cannot be a VIRTKEY accelerator");
        }
        entry.key = static_cast<std::uint16_t>(letter - 'A' + 1);
    } else if (keyText.size() == 1) {
        const auto c = static_cast<unsigned char>(keyText[0]);
        if (virtualKey) {
            // Virtual-key codes of letters and digits are their upper-case characters.
            if (std::isalnum(c) == 0) {
                throw CompileError(where, "a VIRTKEY accelerator written as a string must be a "
                                          "letter or a digit; use a VK_ code");
            }
            entry.key = static_cast<std::uint16_t>(std::toupper(c));
        } else {
            entry.key = c;
        }
    } else {
        throw CompileError(where, "an accelerator key must be one character, or '^' and a "
                                  "letter, found \"" +
                                      keyText + "\"");
    }
    return entry;
}

void ScriptParser::ParseStringTable(const SourceLocation& where) {
    ParseResourceOptions();
    ExpectBegin("STRINGTABLE");
    while (!AcceptEnd(where, "STRINGTABLE")) {
        StringEntry entry;
        entry.where = Here();
        entry.id = ParseWord("string id");
        AcceptPunctuator(',');
        entry.text = ParseString("string " + std::to_string(entry.id));
        for (const StringEntry& earlier : script.strings) {
            if (earlier.id == entry.id) {
                throw CompileError(entry.where, "string " + std::to_string(entry.id) +
                                                    " is already defined at " +
                                                    Location(earlier.where));
            }
        }
        script.strings.push_back(std::move(entry));
    }
}

void ScriptParser::ParseDialog(const NameOrOrdinal& name, const SourceLocation& where,
                               bool extended) {
    ParseResourceOptions();
    DialogResource dialog;
    dialog.name = name;
    dialog.where = where;
    dialog.extended = extended;
    ParseBox("dialog", dialog.x, dialog.y, dialog.width, dialog.height);
    if (extended && AcceptPunctuator(',')) {
        dialog.helpId = ParseExpression();
    }

    bool styleGiven = false;
    bool captionGiven = false;
    for (;;) {
        if (AcceptWord("STYLE")) {
            ExpectArgument("STYLE", "a style");
            dialog.style = ParseStyle(0);
            styleGiven = true;
        } else if (AcceptWord("EXSTYLE")) {
            ExpectArgument("EXSTYLE", "an extended style");
            dialog.exStyle = ParseStyle(0);
        } else if (AcceptWord("CAPTION")) {
            dialog.caption = ParseString("the dialog's caption");
            captionGiven = true;
        } else if (AcceptWord("FONT")) {
            DialogFont font;
            ExpectArgument("FONT", "a font size");
            font.pointSize = ParseWord("font size");
            ExpectPunctuator(',', "after the font size");
            font.face = ParseString("the font's face name");
            if (extended && AcceptPunctuator(',')) {
                font.weight = ParseWord("font weight");
                if (AcceptPunctuator(',')) {
                    font.italic = static_cast<std::uint8_t>(ParseWord("font italic flag") != 0);
                    if (AcceptPunctuator(',')) {
                        const SourceLocation at = Here();
                        const std::uint16_t charset = ParseWord("font character set");
                        if (charset > 0xFF) {
                            throw CompileError(at, "font character set " + std::to_string(charset) +
                                                       " is out of range (0 to 255)");
                        }
                        font.charset = static_cast<std::uint8_t>(charset);
                    }
                }
            }
            dialog.font = std::move(font);
        } else if (AcceptWord("MENU")) {
            dialog.menu = ParseResourceName();
        } else if (AcceptWord("CLASS")) {
            dialog.windowClass = ParseString("the dialog's window class");
        } else if (PeekWord("LANGUAGE") || PeekWord("CHARACTERISTICS") || PeekWord("VERSION")) {
            ParseResourceOptions();
        } else {
            break;
        }
    }
    if (!styleGiven) {
        dialog.style = kDialogDefaultStyle;
    }
    if (captionGiven) {
        dialog.style |= WS_CAPTION;
    }
    if (dialog.font) {
        dialog.style |= DS_SETFONT;
    }

    const std::string block = (extended ? "DIALOGEX " : "DIALOG ") + name.Describe();
    ExpectBegin(block);
    while (!AcceptEnd(where, block)) {
        dialog.controls.push_back(ParseControl(extended));
    }
    RequireUnique(script.dialogs, name, where, "DIALOG");
    script.dialogs.push_back(std::move(dialog));
}

DialogControl ScriptParser::ParseControl(bool extended) {
    const Token& keyword = Next("a control");
    const std::string word = keyword.kind == TokenKind::Identifier ? Upper(keyword.text) : "";
    DialogControl control;
    control.style = kControlDefaultStyle;

    const auto textKind =
        std::find_if(kTextControls.begin(), kTextControls.end(),
                     [&](const TextControlKind& kind) { return kind.word == word; });
    if (textKind != kTextControls.end()) {
        control.className = textKind->className;
        control.text = NameOrOrdinal::Text(ParseString("the " + word + "'s text"));
        control.style |= textKind->style;
        ExpectPunctuator(',', "after the " + word + "'s text");
        ParseControlTail(control, extended, false);
        return control;
    }
    const auto plainKind =
        std::find_if(kPlainControls.begin(), kPlainControls.end(),
                     [&](const TextControlKind& kind) { return kind.word == word; });
    if (plainKind != kPlainControls.end()) {
        control.className = plainKind->className;
        control.text = NameOrOrdinal::Text("");
        control.style |= plainKind->style;
        ParseControlTail(control, extended, false);
        return control;
    }
    if (word == "ICON") {
        control.className = "Static";
        control.text = ParseResourceName();
        control.style |= SS_ICON;
        ExpectPunctuator(',', "after the ICON's icon name");
        ParseControlTail(control, extended, true);
        return control;
    }
    if (word == "CONTROL") {
        if (!AtEnd() && Peek().kind == TokenKind::String) {
            control.text = NameOrOrdinal::Text(ParseString("the CONTROL's text"));
        } else {
            control.text = NameOrOrdinal::Ordinal(ParseWord("CONTROL text ordinal"));
        }
        ExpectPunctuator(',', "after the CONTROL's text");
        control.id = static_cast<std::int32_t>(ParseExpression());
        ExpectPunctuator(',', "after the control id");
        const Token& classToken = Next("the CONTROL's window class");
        if (classToken.kind == TokenKind::String) {
            control.className = classToken.text;
        } else {
            const auto known = classToken.kind != TokenKind::Identifier
                                   ? kControlClasses.end()
                                   : std::find_if(kControlClasses.begin(), kControlClasses.end(),
                                                  [&](std::string_view name) {
                                                      return SameWord(name, classToken.text);
                                                  });
            if (known == kControlClasses.end()) {
                throw CompileError(classToken.where,
                                   "expected a window class, found " + Describe(classToken));
            }
            control.className = std::string(*known);
        }
        ExpectPunctuator(',', "after the CONTROL's window class");
        control.style = ParseStyle(control.style);
        ExpectPunctuator(',', "after the CONTROL's style");
        ParseBox("control", control.x, control.y, control.width, control.height);
        if (AcceptPunctuator(',')) {
            control.exStyle = ParseStyle(0);
            if (extended && AcceptPunctuator(',')) {
                control.helpId = ParseExpression();
            }
        }
        return control;
    }
    throw CompileError(keyword.where, "expected a control (LTEXT, RTEXT, CTEXT, PUSHBUTTON, "
                                      "DEFPUSHBUTTON, GROUPBOX, ICON or CONTROL) or END, found " +
                                          Describe(keyword));
}

// id, x, y, width, height [, style [, extended style [, help id]]]; with sizeOptional the
// statement may end after y, as ICON may.
void ScriptParser::ParseControlTail(DialogControl& control, bool extended, bool sizeOptional) {
    control.id = static_cast<std::int32_t>(ParseExpression());
    ExpectPunctuator(',', "after the control id");
    control.x = ParseCoordinate("control x");
    ExpectPunctuator(',', "after the control's x");
    control.y = ParseCoordinate("control y");
    if (sizeOptional && !AcceptPunctuator(',')) {
        return;
    }
    if (!sizeOptional) {
        ExpectPunctuator(',', "after the control's y");
    }
    control.width = ParseCoordinate("control width");
    ExpectPunctuator(',', "after the control's width");
    control.height = ParseCoordinate("control height");
    if (AcceptPunctuator(',')) {
        control.style = ParseStyle(control.style);
        if (AcceptPunctuator(',')) {
            control.exStyle = ParseStyle(0);
            if (extended && AcceptPunctuator(',')) {
                control.helpId = ParseExpression();
            }
        }
    }
}

std::uint16_t ScriptParser::ParseLanguage() {
    ExpectArgument("LANGUAGE", "a language");
    const std::uint32_t primary = ParseExpression();
    ExpectPunctuator(',', "after the LANGUAGE's language");
    const std::uint32_t sublanguage = ParseExpression();
    if (primary > 0x3FF || sublanguage > 0x3F) {
        throw CompileError(Here(), "LANGUAGE " + Signed(primary) + ", " + Signed(sublanguage) +
                                       " is out of range (0 to 1023, 0 to 63)");
    }
    return static_cast<std::uint16_t>((sublanguage << 10) | primary);
}

std::uint16_t ScriptParser::ParseResourceOptions() {
    std::uint16_t resourceLanguage = language;
    for (;;) {
        SkipMemoryOptions();
        if (AcceptWord("LANGUAGE")) {
            resourceLanguage = ParseLanguage();
        } else if (AcceptWord("CHARACTERISTICS") || AcceptWord("VERSION")) {
            ExpectArgument("CHARACTERISTICS or VERSION", "a number");
            ParseExpression();
        } else {
            return resourceLanguage;
        }
    }
}

// A block and every block inside it, whatever it holds.
void ScriptParser::SkipBlock(const std::string& block) {
    const SourceLocation opened = Here();
    ExpectBegin(block);
    int depth = 1;
    while (depth > 0) {
        if (AtEnd()) {
            throw CompileError(opened, block + " is not closed with END or }");
        }
        const Token& token = tokens[pos++];
        if (token.IsPunctuator('{') ||
            (token.kind == TokenKind::Identifier && SameWord(token.text, "BEGIN"))) {
            ++depth;
        } else if (token.IsPunctuator('}') ||
                   (token.kind == TokenKind::Identifier && SameWord(token.text, "END"))) {
            --depth;
        }
    }
}

// A file name, or BEGIN with numbers (two bytes each, four with an L suffix) and strings (their
// bytes as written, no terminator added) END.
void ScriptParser::ParseData(const NameOrOrdinal& type, const NameOrOrdinal& name,
                             const SourceLocation& where) {
    DataResource resource;
    resource.type = type;
    resource.name = name;
    resource.where = where;
    resource.language = ParseResourceOptions();
    const std::string typeName = type.Describe();
    if (!AtEnd() && Peek().kind == TokenKind::String) {
        resource.fileName = ParseString("the " + typeName + "'s file name");
        if (resource.fileName.empty()) {
            throw CompileError(where, typeName + " " + name.Describe() + " names no file");
        }
    } else {
        if (type == NameOrOrdinal::Ordinal(12)) {
            throw CompileError(Here(), "CURSOR " + name.Describe() + " needs a .cur file name");
        }
        ExpectBegin(typeName);
        while (!AcceptEnd(where, typeName)) {
            if (Peek().kind == TokenKind::String) {
                const std::string& text = tokens[pos++].text;
                resource.bytes.insert(resource.bytes.end(), text.begin(), text.end());
            } else {
                ParseDataNumber(resource.bytes);
            }
            AcceptPunctuator(',');
        }
    }
    AddData(std::move(resource));
}

void ScriptParser::ParseDataNumber(std::vector<unsigned char>& bytes) {
    const std::uint32_t value = ParseExpression();
    const std::string& last = tokens[pos - 1].text;
    const bool wide =
        tokens[pos - 1].kind == TokenKind::Number && last.find_first_of("lL") != std::string::npos;
    for (int byte = 0; byte < (wide ? 4 : 2); ++byte) {
        bytes.push_back(static_cast<unsigned char>(value >> (8 * byte)));
    }
}

void ScriptParser::AddData(DataResource resource) {
    for (const DataResource& earlier : script.data) {
        if (earlier.type == resource.type && earlier.name == resource.name &&
            earlier.language == resource.language) {
            throw CompileError(resource.where,
                               resource.type.Describe() + " " + resource.name.Describe() +
                                   " is already defined at " + Location(earlier.where));
        }
    }
    script.data.push_back(std::move(resource));
}

void ScriptParser::ParseVersionInfo(const NameOrOrdinal& name, const SourceLocation& where) {
    DataResource resource;
    resource.type = NameOrOrdinal::Ordinal(16);
    resource.name = name;
    resource.where = where;
    resource.language = ParseResourceOptions();
    FixedFileInfo fixed;
    const std::pair<const char*, std::uint32_t*> fields[] = {
        {"FILEFLAGSMASK", &fixed.fileFlagsMask},
        {"FILEFLAGS", &fixed.fileFlags},
        {"FILEOS", &fixed.fileOs},
        {"FILETYPE", &fixed.fileType},
        {"FILESUBTYPE", &fixed.fileSubtype},
    };
    for (bool more = true; more;) {
        more = false;
        if (AcceptWord("FILEVERSION")) {
            ParseVersionNumber(fixed.fileVersionHigh, fixed.fileVersionLow, "FILEVERSION");
            more = true;
        } else if (AcceptWord("PRODUCTVERSION")) {
            ParseVersionNumber(fixed.productVersionHigh, fixed.productVersionLow, "PRODUCTVERSION");
            more = true;
        }
        for (const auto& [word, field] : fields) {
            if (!more && AcceptWord(word)) {
                ExpectArgument(word, "a number");
                *field = ParseExpression();
                more = true;
            }
        }
    }
    resource.bytes = VersionInfoBytes(fixed, ParseVersionBlock(where, "VERSIONINFO"));
    AddData(std::move(resource));
}

// "a, b, c, d": the high words and the low words of two double words; missing parts are 0.
void ScriptParser::ParseVersionNumber(std::uint32_t& high, std::uint32_t& low,
                                      const std::string& keyword) {
    std::uint32_t parts[4] = {0, 0, 0, 0};
    ExpectArgument(keyword, "a version");
    for (int i = 0; i < 4; ++i) {
        parts[i] = ParseWord(keyword + " part");
        if (i == 3 || !AcceptPunctuator(',')) {
            break;
        }
    }
    high = (parts[0] << 16) | parts[1];
    low = (parts[2] << 16) | parts[3];
}

std::vector<VersionNode> ScriptParser::ParseVersionBlock(const SourceLocation& opened,
                                                         const std::string& block) {
    const NestingLevel level(versionBlockDepth, opened, "BLOCK");
    ExpectBegin(block);
    std::vector<VersionNode> nodes;
    while (!AcceptEnd(opened, block)) {
        const SourceLocation at = Here();
        VersionNode node;
        if (AcceptWord("BLOCK")) {
            node.isBlock = true;
            node.key = ParseString("the BLOCK's name");
            node.children = ParseVersionBlock(at, "BLOCK \"" + node.key + "\"");
        } else if (AcceptWord("VALUE")) {
            node.key = ParseString("the VALUE's name");
            while (AcceptPunctuator(',')) {
                if (!AtEnd() && Peek().kind == TokenKind::String) {
                    node.isText = true;
                    node.text += ParseString("the VALUE \"" + node.key + "\"");
                } else {
                    ParseDataNumber(node.binary);
                }
            }
            if (node.isText && !node.binary.empty()) {
                throw CompileError(at, "VALUE \"" + node.key + "\" mixes text and numbers");
            }
        } else {
            throw CompileError(at, "expected BLOCK, VALUE or END in " + block + ", found " +
                                       Describe(Peek()));
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

void ScriptParser::ParseIcon(const NameOrOrdinal& name, const SourceLocation& where) {
    ParseResourceOptions();
    IconResource icon;
    icon.name = name;
    icon.where = where;
    icon.fileName = ParseString("the icon's file name");
    if (icon.fileName.empty()) {
        throw CompileError(where, "ICON " + name.Describe() + " names no file");
    }
    RequireUnique(script.icons, name, where, "ICON");
    script.icons.push_back(std::move(icon));
}

void ScriptParser::ParseBitmap(const NameOrOrdinal& name, const SourceLocation& where) {
    SkipMemoryOptions();
    BitmapResource bitmap;
    bitmap.name = name;
    bitmap.where = where;
    bitmap.fileName = ParseString("the bitmap's file name");
    if (bitmap.fileName.empty()) {
        throw CompileError(where, "BITMAP " + name.Describe() + " names no file");
    }
    RequireUnique(script.bitmaps, name, where, "BITMAP");
    script.bitmaps.push_back(std::move(bitmap));
}

} // namespace rc
