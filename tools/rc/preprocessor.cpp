#include "preprocessor.h"

#include "input_file.h"
#include "lexer.h"
#include "nesting_depth.h"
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

} // namespace

Preprocessor::Preprocessor(std::vector<std::filesystem::path> includeDirectories_)
    : includeDirectories(std::move(includeDirectories_)) {}

std::vector<Token> Preprocessor::Run(const std::filesystem::path& script) {
    output.clear();
    ProcessFile(script, SourceLocation{});
    return std::move(output);
}

bool Preprocessor::Active() const {
    return conditionals.empty() || conditionals.back().active;
}

void Preprocessor::ProcessFile(const std::filesystem::path& file,
                               const SourceLocation& includedFrom) {
    const std::string text =
        ReadInputFile(file, includeDepth == 0 ? "script" : "include file", includedFrom);
    filesRead.push_back(file);
    const std::vector<Token> tokens = Tokenize(text, file.string());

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
        if (Active()) {
            ThrowIfInvalid(tokens[i]);
            std::set<std::string> expanding;
            Emit(tokens[i], expanding);
        }
        ++i;
    }
    if (conditionals.size() > enclosingConditionals) {
        throw CompileError(conditionals.back().where, "#ifdef or #ifndef without #endif");
    }
}

// The tokens after a '#' that starts a line. Skipped text only has its conditionals read.
void Preprocessor::DirectiveLine(const std::vector<Token>& line, const std::filesystem::path& file,
                                 std::size_t enclosingConditionals) {
    if (line.empty()) {
        return;
    }
    if (Active()) {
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
    if ((name == "else" || name == "endif") && conditionals.size() == enclosingConditionals) {
        throw CompileError(line[0].where, "#" + name + " without #ifdef or #ifndef");
    }
    Directive(line, file);
}

void Preprocessor::Directive(const std::vector<Token>& line, const std::filesystem::path& file) {
    const std::string& name = line[0].text;
    if (name == "ifdef" || name == "ifndef") {
        if (line.size() < 2 || line[1].kind != TokenKind::Identifier) {
            throw CompileError(line[0].where, "expected a macro name after #" + name);
        }
        ExpectNothingAfter(line, 2);
        const bool defined = macros.count(line[1].text) != 0;
        const bool parentActive = Active();
        conditionals.push_back(
            {line[0].where, parentActive && defined == (name == "ifdef"), parentActive, false});
        return;
    }
    if (name == "else") {
        ExpectNothingAfter(line, 1);
        Conditional& innermost = conditionals.back();
        if (innermost.seenElse) {
            throw CompileError(line[0].where, "#else after #else");
        }
        innermost.seenElse = true;
        innermost.active = innermost.parentActive && !innermost.active;
        return;
    }
    if (name == "endif") {
        ExpectNothingAfter(line, 1);
        conditionals.pop_back();
        return;
    }
    if (name == "if" || name == "elif") {
        throw CompileError(line[0].where, "#" + name + " is not supported; use #ifdef or #ifndef");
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
    } else if (name != "pragma") {
        throw CompileError(line[0].where, "unknown preprocessor directive #" + name);
    }
}

void Preprocessor::Include(const std::vector<Token>& line, const std::filesystem::path& file) {
    if (line.size() < 2 || line[1].kind != TokenKind::HeaderName) {
        throw CompileError(line[0].where, "expected \"file\" or <file> after #include");
    }
    ExpectNothingAfter(line, 2);
    const Token& header = line[1];
    if (!header.quotedHeader && IsSystemHeader(header.text)) {
        for (const SystemSymbol& symbol : SystemHeaderSymbols()) {
            Token value;
            value.kind = TokenKind::Number;
            value.number = symbol.value;
            value.text = std::to_string(symbol.value);
            macros.try_emplace(symbol.name, std::vector<Token>{value});
        }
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
    const std::string named =
        header.quotedHeader ? "\"" + header.text + "\"" : "<" + header.text + ">";
    throw CompileError(header.where, "cannot find include file " + named);
}

void Preprocessor::Define(const std::vector<Token>& line) {
    if (line.size() < 2 || line[1].kind != TokenKind::Identifier) {
        throw CompileError(line[0].where, "expected a macro name after #define");
    }
    if (line.size() > 2 && line[2].IsPunctuator('(') && !line[2].spaceBefore) {
        throw CompileError(line[1].where,
                           "macro '" + line[1].text + "' takes arguments; that is not supported");
    }
    macros[line[1].text] = std::vector<Token>(line.begin() + 2, line.end());
}

void Preprocessor::Emit(const Token& token, std::set<std::string>& expanding) {
    if (token.kind == TokenKind::Identifier) {
        const auto macro = macros.find(token.text);
        if (macro != macros.end() && expanding.count(token.text) == 0) {
            const NestingLevel level(expansionDepth, token.where, "macro expansion");
            expanding.insert(token.text);
            for (Token replacement : macro->second) {
                replacement.where = token.where;
                Emit(replacement, expanding);
            }
            expanding.erase(token.text);
            return;
        }
    }
    output.push_back(token);
}

} // namespace rc
