#include "preprocessor.h"

#include "condition_expression.h"
#include "input_file.h"
#include "lexer.h"
#include "nesting_depth.h"
#include "script_encoding.h"
#include "system_headers.h"

namespace rc {
namespace {

void ThrowIfInvalid(const Token& token) {
    if (token.kind == TokenKind::Invalid) {
        throw CompileError(token.where, token.text);
    }
}

void ExpectNothingAfter(const std::vector<Token>& line, std::size_t used) {
    if (line.size() > used) {
        throw CompileError(line[used].where,
                           "unexpected " + Describe(line[used]) + " after #" + line[0].text);
    }
}

Token NumberToken(std::uint32_t value, const SourceLocation& where) {
    Token token;
    token.kind = TokenKind::Number;
    token.number = value;
    token.text = std::to_string(value);
    token.where = where;
    return token;
}

Token PunctuatorToken(const char* text) {
    Token token;
    token.kind = TokenKind::Punctuator;
    token.text = text;
    return token;
}

// C sources and headers, whose declarations a resource compiler skips.
bool IsCHeader(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return extension == ".h" || extension == ".c";
}

// The text of a line as written, near enough for an #error message.
std::string Spelling(const std::vector<Token>& line, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (i > from && line[i].spaceBefore) {
            text += ' ';
        }
        text += line[i].kind == TokenKind::String ? "\"" + line[i].text + "\"" : line[i].text;
    }
    return text;
}

} // namespace

Preprocessor::Preprocessor(std::vector<std::filesystem::path> includeDirectories_)
    : includeDirectories(std::move(includeDirectories_)) {}

std::vector<Token> Preprocessor::Run(const std::filesystem::path& script) {
    output.clear();
    macros["RC_INVOKED"] = {NumberToken(1, {})};
    ProcessFile(script, SourceLocation{});
    return std::move(output);
}

bool Preprocessor::Active() const {
    return conditionals.empty() || conditionals.back().active;
}

void Preprocessor::ProcessFile(const std::filesystem::path& file,
                               const SourceLocation& includedFrom) {
    const std::string bytes =
        ReadInputFile(file, includeDepth == 0 ? "script" : "include file", includedFrom);
    const std::string text = ScriptTextIn1252(bytes, file.string());
    filesRead.push_back(file);
    const std::vector<Token> tokens = Tokenize(text, file.string());
    const bool enclosingDefinitionsOnly = definitionsOnly;
    definitionsOnly = includeDepth > 0 && IsCHeader(file);
    // A code page chosen by #pragma holds to the end of the file that chose it.
    const bool enclosingUtf8 = utf8Strings;
    const bool enclosingMarked = encodingMarked;
    utf8Strings = false;
    encodingMarked = HasByteOrderMark(bytes);

    const std::size_t enclosingConditionals = conditionals.size();
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].IsPunctuator('#') && tokens[i].startsLine) {
            std::size_t end = i + 1;
            while (end < tokens.size() && !tokens[end].startsLine) {
                ++end;
            }
            const std::vector<Token> line(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                          tokens.begin() + static_cast<std::ptrdiff_t>(end));
            DirectiveLine(line, file, enclosingConditionals);
            i = end;
            continue;
        }
        if (Active() && !definitionsOnly) {
            ThrowIfInvalid(tokens[i]);
            std::set<std::string> expanding;
            if (utf8Strings && tokens[i].kind == TokenKind::String) {
                Token converted = tokens[i];
                converted.text = Utf8To1252(converted.text, converted.where);
                Emit(converted, expanding, output);
            } else {
                Emit(tokens[i], expanding, output);
            }
        }
        ++i;
    }
    if (conditionals.size() > enclosingConditionals) {
        throw CompileError(conditionals.back().where, "#if without #endif");
    }
    definitionsOnly = enclosingDefinitionsOnly;
    utf8Strings = enclosingUtf8;
    encodingMarked = enclosingMarked;
}

// The tokens after a '#' that starts a line. Skipped text only has its conditionals read.
void Preprocessor::DirectiveLine(const std::vector<Token>& line, const std::filesystem::path& file,
                                 std::size_t enclosingConditionals) {
    if (line.empty()) {
        return;
    }
    // A C header's macros may hold C that the script never uses; a fault there waits for a use.
    if (Active() && !(definitionsOnly && line[0].text == "define")) {
        for (const Token& token : line) {
            ThrowIfInvalid(token);
        }
    }
    if (line[0].kind != TokenKind::Identifier) {
        if (Active()) {
            throw CompileError(line[0].where,
                               "invalid preprocessor directive " + Describe(line[0]));
        }
        return;
    }
    const std::string& name = line[0].text;
    if ((name == "else" || name == "elif" || name == "endif") &&
        conditionals.size() == enclosingConditionals) {
        throw CompileError(line[0].where, "#" + name + " without #if");
    }
    Directive(line, file);
}

void Preprocessor::Directive(const std::vector<Token>& line, const std::filesystem::path& file) {
    const std::string& name = line[0].text;
    if (name == "if" || name == "ifdef" || name == "ifndef" || name == "elif" || name == "else" ||
        name == "endif") {
        ConditionalDirective(line);
        return;
    }
    if (!Active()) {
        return;
    }
    if (name == "include") {
        Include(line, file);
    } else if (name == "define") {
        Define(line);
    } else if (name == "undef") {
        if (line.size() < 2 || line[1].kind != TokenKind::Identifier) {
            throw CompileError(line[0].where, "expected a macro name after #undef");
        }
        ExpectNothingAfter(line, 2);
        macros.erase(line[1].text);
        functionMacros.erase(line[1].text);
    } else if (name == "pragma") {
        Pragma(line);
    } else if (name == "error") {
        Error(line);
    } else {
        throw CompileError(line[0].where, "unknown preprocessor directive #" + name);
    }
}

void Preprocessor::ConditionalDirective(const std::vector<Token>& line) {
    const std::string& name = line[0].text;
    if (name == "if" || name == "ifdef" || name == "ifndef") {
        const bool parentActive = Active();
        bool kept = false;
        if (name == "if") {
            kept = parentActive && Condition(line);
        } else {
            if (line.size() < 2 || line[1].kind != TokenKind::Identifier) {
                throw CompileError(line[0].where, "expected a macro name after #" + name);
            }
            ExpectNothingAfter(line, 2);
            kept = parentActive && IsDefined(line[1].text) == (name == "ifdef");
        }
        // Inside a skipped branch every branch is skipped: mark this one taken.
        conditionals.push_back({line[0].where, kept, parentActive, false, kept || !parentActive});
        return;
    }
    if (name == "endif") {
        ExpectNothingAfter(line, 1);
        conditionals.pop_back();
        return;
    }
    struct Conditional& innermost = conditionals.back();
    if (innermost.seenElse) {
        throw CompileError(line[0].where, "#" + name + " after #else");
    }
    if (name == "else") {
        ExpectNothingAfter(line, 1);
        innermost.seenElse = true;
        innermost.active = !innermost.taken;
    } else {
        innermost.active = !innermost.taken && Condition(line);
    }
    innermost.taken = innermost.taken || innermost.active;
}

// The value of an #if or #elif line: `defined` answered first, then macros expanded.
bool Preprocessor::Condition(const std::vector<Token>& line) {
    std::vector<Token> expression;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i].kind == TokenKind::Identifier && line[i].text == "defined") {
            const bool parenthesized = i + 1 < line.size() && line[i + 1].IsPunctuator('(');
            const std::size_t nameAt = i + (parenthesized ? 2 : 1);
            if (nameAt >= line.size() || line[nameAt].kind != TokenKind::Identifier ||
                (parenthesized &&
                 (nameAt + 1 >= line.size() || !line[nameAt + 1].IsPunctuator(')')))) {
                throw CompileError(line[i].where, "expected a macro name after defined");
            }
            expression.push_back(NumberToken(IsDefined(line[nameAt].text) ? 1 : 0, line[i].where));
            i = nameAt + (parenthesized ? 1 : 0);
            continue;
        }
        std::set<std::string> expanding;
        Emit(line[i], expanding, expression);
    }
    return EvaluateCondition(expression, line[0]) != 0;
}

void Preprocessor::Pragma(const std::vector<Token>& line) {
    if (line.size() < 2 || line[1].kind != TokenKind::Identifier || line[1].text != "code_page") {
        return; // other pragmas belong to other compilers
    }
    if (line.size() != 5 || !line[2].IsPunctuator('(') || !line[4].IsPunctuator(')')) {
        throw CompileError(line[0].where,
                           "expected #pragma code_page(number) or code_page(DEFAULT)");
    }
    const Token& page = line[3];
    const bool accepted =
        (page.kind == TokenKind::Identifier && page.text == "DEFAULT") ||
        (page.kind == TokenKind::Number && (page.number == 1252 || page.number == 65001));
    if (!accepted) {
        throw CompileError(page.where, "code page " + page.text +
                                           " is not supported; use 1252, 65001 (UTF-8) or DEFAULT");
    }
    // A byte-order mark already told the encoding, and the text is Windows-1252 by now.
    if (!encodingMarked) {
        utf8Strings = page.kind == TokenKind::Number && page.number == 65001;
    }
}

void Preprocessor::Error(const std::vector<Token>& line) {
    throw CompileError(line[0].where, "#error " + Spelling(line, 1));
}

void Preprocessor::Include(const std::vector<Token>& line, const std::filesystem::path& file) {
    if (line.size() < 2 || line[1].kind != TokenKind::HeaderName) {
        throw CompileError(line[0].where, "expected \"file\" or <file> after #include");
    }
    ExpectNothingAfter(line, 2);
    const Token& header = line[1];
    if (!header.quotedHeader && IsSystemHeader(header.text)) {
        DefineSystemSymbols();
        return;
    }
    if (includeDepth >= kMaximumIncludeDepth) {
        throw CompileError(header.where, "#include nested more than " +
                                             std::to_string(kMaximumIncludeDepth) +
                                             " deep; does a file include itself?");
    }
    // "file" is looked for beside the including file first; <file> only in the directories.
    std::vector<std::filesystem::path> candidates;
    if (header.quotedHeader) {
        candidates.push_back(file.parent_path() / header.text);
    }
    for (const auto& directory : includeDirectories) {
        candidates.push_back(directory / header.text);
    }
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            ++includeDepth;
            ProcessFile(candidate, header.where);
            --includeDepth;
            return;
        }
    }
    // Visual Studio's scripts include "afxres.h", which only the platform's include path has.
    if (IsSystemHeader(header.text)) {
        DefineSystemSymbols();
        return;
    }
    const std::string named =
        header.quotedHeader ? "\"" + header.text + "\"" : "<" + header.text + ">";
    throw CompileError(header.where, "cannot find include file " + named);
}

void Preprocessor::Define(const std::vector<Token>& line) {
    if (line.size() < 2 || line[1].kind != TokenKind::Identifier) {
        throw CompileError(line[0].where, "expected a macro name after #define");
    }
    const std::string& name = line[1].text;
    if (line.size() > 2 && line[2].IsPunctuator('(') && !line[2].spaceBefore) {
        // C headers are full of these; a script that uses one gets the error there.
        macros.erase(name);
        functionMacros.insert(name);
        return;
    }
    functionMacros.erase(name);
    macros[name] = std::vector<Token>(line.begin() + 2, line.end());
}

// The symbols of <windows.h> that scripts use; a script's own definitions stay.
void Preprocessor::DefineSystemSymbols() {
    for (const SystemSymbol& symbol : SystemHeaderSymbols()) {
        if (IsDefined(symbol.name)) {
            continue;
        }
        const auto value = static_cast<std::int32_t>(symbol.value);
        if (value >= 0) {
            macros[symbol.name] = {NumberToken(symbol.value, {})};
        } else {
            macros[symbol.name] = {
                PunctuatorToken("("), PunctuatorToken("-"),
                NumberToken(static_cast<std::uint32_t>(-static_cast<std::int64_t>(value)), {}),
                PunctuatorToken(")")};
        }
    }
}

bool Preprocessor::IsDefined(const std::string& name) const {
    return macros.count(name) != 0 || functionMacros.count(name) != 0;
}

void Preprocessor::Emit(const Token& token, std::set<std::string>& expanding,
                        std::vector<Token>& into) {
    if (token.kind == TokenKind::Identifier && expanding.count(token.text) == 0) {
        if (functionMacros.count(token.text) != 0) {
            throw CompileError(token.where,
                               "macro '" + token.text + "' takes arguments; that is not supported");
        }
        const auto macro = macros.find(token.text);
        if (macro != macros.end()) {
            const NestingLevel level(expansionDepth, token.where, "macro expansion");
            expanding.insert(token.text);
            for (Token replacement : macro->second) {
                replacement.where = token.where;
                ThrowIfInvalid(replacement);
                Emit(replacement, expanding, into);
            }
            expanding.erase(token.text);
            return;
        }
    }
    into.push_back(token);
}

} // namespace rc
