// Reads the resource statements of a preprocessed script: MENU, ACCELERATORS, DIALOG and
// DIALOGEX, ICON, STRINGTABLE, VERSIONINFO, RCDATA, CURSOR and types of the script's own (from a
// file or inline data), LANGUAGE; TEXTINCLUDE and DESIGNINFO blocks are read and skipped; with
// numeric or symbolic identifiers, BEGIN/END or braces and the expressions rc allows (| & + - ~,
// parentheses, and NOT inside styles). Icon files are only named here; the compiler reads them.
#ifndef TESSIVANE_RC_SCRIPT_PARSER_H
#define TESSIVANE_RC_SCRIPT_PARSER_H

#include "resource_script.h"
#include "token.h"
#include "version_info.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

class ScriptParser {
public:
    explicit ScriptParser(std::vector<Token> tokens);

    ResourceScript Parse();

private:
    std::vector<Token> tokens;
    std::size_t pos = 0;
    ResourceScript script;
    // Menus and popups being read, one inside the other; likewise operands of expressions.
    int popupDepth = 0;
    int expressionDepth = 0;
    int versionBlockDepth = 0;
    // MAKELANGID of the last top-level LANGUAGE statement; US English until one.
    std::uint16_t language = 0x0409;

    bool AtEnd() const { return pos >= tokens.size(); }
    const Token& Peek() const { return tokens[pos]; }
    const Token& Next(const std::string& expected);
    SourceLocation Here() const;
    bool PeekWord(std::string_view word) const;
    bool AcceptWord(std::string_view word);
    bool AcceptPunctuator(char c);
    void ExpectPunctuator(char c, const std::string& context);
    void ExpectBegin(const std::string& block);
    bool AcceptEnd(const SourceLocation& opened, const std::string& block);
    // Throws when the block opens where the keyword's argument should be.
    void ExpectArgument(std::string_view keyword, const std::string& argument);
    void SkipMemoryOptions();

    NameOrOrdinal ParseResourceName();
    std::string ParseString(const std::string& what);
    // Expressions are evaluated in 32 bits, wrapping as C's do.
    std::uint32_t ParseExpression();
    std::uint32_t ParseOr();
    std::uint32_t ParseAnd();
    std::uint32_t ParseAdditive();
    std::uint32_t ParseUnary();
    std::uint32_t ParseStyle(std::uint32_t initial);
    std::uint16_t ParseWord(const std::string& what);
    std::int16_t ParseCoordinate(const std::string& what);
    // "x, y, width, height" of a dialog or a control; `owner` names it in error messages.
    void ParseBox(const std::string& owner, std::int16_t& x, std::int16_t& y, std::int16_t& width,
                  std::int16_t& height);

    void ParseMenu(const NameOrOrdinal& name, const SourceLocation& where);
    void ParseMenuItems(std::vector<MenuItemNode>& items, const SourceLocation& opened,
                        const std::string& block);
    std::uint32_t ParseMenuOptions();
    void ParseAccelerators(const NameOrOrdinal& name, const SourceLocation& where);
    AcceleratorEntry ParseAccelerator();
    void ParseStringTable(const SourceLocation& where);
    void ParseDialog(const NameOrOrdinal& name, const SourceLocation& where, bool extended);
    DialogControl ParseControl(bool extended);
    void ParseControlTail(DialogControl& control, bool extended, bool sizeOptional);
    void ParseIcon(const NameOrOrdinal& name, const SourceLocation& where);
    void ParseBitmap(const NameOrOrdinal& name, const SourceLocation& where);
    // The options between a resource's type and its body: memory flags, LANGUAGE,
    // CHARACTERISTICS and VERSION. Returns the resource's language.
    std::uint16_t ParseResourceOptions();
    std::uint16_t ParseLanguage();
    void ParseData(const NameOrOrdinal& type, const NameOrOrdinal& name,
                   const SourceLocation& where);
    void SkipBlock(const std::string& block);
    // A number of inline data: two bytes, or four when written with an L suffix.
    void ParseDataNumber(std::vector<unsigned char>& bytes);
    void AddData(DataResource resource);
    void ParseVersionInfo(const NameOrOrdinal& name, const SourceLocation& where);
    void ParseVersionNumber(std::uint32_t& high, std::uint32_t& low, const std::string& keyword);
    std::vector<VersionNode> ParseVersionBlock(const SourceLocation& opened,
                                               const std::string& block);
};

} // namespace rc

#endif
