#include "lexer.h"

#include <cctype>
#include <cstdio>

namespace rc {
namespace {

constexpr std::uint64_t kLargestNumber = 0xFFFFFFFFu;

bool IsIdentifierStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string Printable(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isprint(byte) != 0) {
        return std::string("'") + c + "'";
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", byte);
    return std::string("byte ") + hex;
}

class Lexer {
public:
    Lexer(std::string_view text_, const std::string& fileName_)
        : text(text_), fileName(fileName_) {}

    std::vector<Token> Run() {
        while (SkipSpaceAndComments()) {
            const std::size_t tokenCount = tokens.size();
            Token invalid = Start(TokenKind::Invalid);
            try {
                LexToken();
                atLineStart = false;
                spaceBefore = false;
                if (IsIncludeDirective()) {
                    LexHeaderName();
                }
            } catch (const CompileError& error) {
                // Text that #ifdef skips need not be valid, so the fault waits in a token
                // and the line's remainder is dropped.
                tokens.resize(tokenCount);
                invalid.where = error.Where();
                invalid.text = error.Message();
                tokens.push_back(std::move(invalid));
                SkipRestOfLine();
                atLineStart = false;
                spaceBefore = false;
            }
        }
        return std::move(tokens);
    }

private:
    std::string_view text;
    std::string fileName;
    std::size_t pos = 0;
    int line = 1;
    bool atLineStart = true;
    bool spaceBefore = false;
    std::vector<Token> tokens;

    SourceLocation Here() const { return {fileName, line}; }

    char At(std::size_t offset) const {
        return pos + offset < text.size() ? text[pos + offset] : '\0';
    }

    bool AtEnd() const { return pos >= text.size(); }

    // Skips blanks, newlines, comments and backslash-newline; false at the end of the text.
    bool SkipSpaceAndComments() {
        while (!AtEnd()) {
            const char c = At(0);
            if (c == '\n') {
                ++line;
                ++pos;
                atLineStart = true;
                spaceBefore = true;
            } else if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
                ++pos;
                spaceBefore = true;
            } else if (c == '\\' && At(1) == '\n') {
                pos += 2;
                ++line;
                spaceBefore = true;
            } else if (c == '/' && At(1) == '/') {
                SkipRestOfLine();
            } else if (c == '/' && At(1) == '*') {
                SkipBlockComment();
            } else {
                return true;
            }
        }
        return false;
    }

    void SkipRestOfLine() {
        while (!AtEnd() && At(0) != '\n') {
            ++pos;
        }
    }

    void SkipBlockComment() {
        const SourceLocation start = Here();
        pos += 2;
        while (!(At(0) == '*' && At(1) == '/')) {
            if (AtEnd()) {
                throw CompileError(start, "unterminated comment");
            }
            if (At(0) == '\n') {
                ++line;
            }
            ++pos;
        }
        pos += 2;
        spaceBefore = true;
    }

    Token Start(TokenKind kind) const {
        Token token;
        token.kind = kind;
        token.where = Here();
        token.startsLine = atLineStart;
        token.spaceBefore = spaceBefore;
        return token;
    }

    void LexToken() {
        const char c = At(0);
        if (IsIdentifierStart(c)) {
            LexIdentifier();
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            LexNumber();
        } else if (c == '"') {
            LexString();
        } else if (c == '\'') {
            LexCharacterConstant();
        } else if (std::string_view(",|&+-~(){}#!*/%<>=^?:").find(c) != std::string_view::npos) {
            Token token = Start(TokenKind::Punctuator);
            const std::string_view pair = text.substr(pos, 2);
            const bool twoCharacters = pair == "<<" || pair == ">>" || pair == "<=" ||
                                       pair == ">=" || pair == "==" || pair == "!=" ||
                                       pair == "&&" || pair == "||";
            token.text = std::string(twoCharacters ? pair : pair.substr(0, 1));
            pos += token.text.size();
            tokens.push_back(std::move(token));
        } else {
            throw CompileError(Here(), "unexpected character " + Printable(c));
        }
    }

    void LexIdentifier() {
        Token token = Start(TokenKind::Identifier);
        const std::size_t begin = pos;
        while (IsIdentifierChar(At(0))) {
            ++pos;
        }
        token.text = std::string(text.substr(begin, pos - begin));
        tokens.push_back(std::move(token));
    }

    void LexNumber() {
        Token token = Start(TokenKind::Number);
        const std::size_t begin = pos;
        std::uint64_t value = 0;
        bool tooLarge = false;
        auto accumulate = [&](std::uint64_t base, int digit) {
            value = value * base + static_cast<std::uint64_t>(digit);
            tooLarge = tooLarge || value > kLargestNumber;
        };
        if (At(0) == '0' && (At(1) == 'x' || At(1) == 'X')) {
            pos += 2;
            if (HexDigitValue(At(0)) < 0) {
                throw CompileError(token.where, "hexadecimal number without digits");
            }
            while (HexDigitValue(At(0)) >= 0) {
                accumulate(16, HexDigitValue(At(0)));
                ++pos;
            }
        } else if (At(0) == '0') {
            while (At(0) >= '0' && At(0) <= '7') {
                accumulate(8, At(0) - '0');
                ++pos;
            }
        } else {
            while (std::isdigit(static_cast<unsigned char>(At(0))) != 0) {
                accumulate(10, At(0) - '0');
                ++pos;
            }
        }
        while (At(0) == 'l' || At(0) == 'L' || At(0) == 'u' || At(0) == 'U') {
            ++pos;
        }
        if (IsIdentifierChar(At(0))) {
            while (IsIdentifierChar(At(0))) {
                ++pos;
            }
            throw CompileError(token.where, "invalid number '" +
                                                std::string(text.substr(begin, pos - begin)) + "'");
        }
        if (tooLarge) {
            throw CompileError(token.where, "number '" +
                                                std::string(text.substr(begin, pos - begin)) +
                                                "' does not fit in 32 bits");
        }
        token.number = static_cast<std::uint32_t>(value);
        token.text = std::string(text.substr(begin, pos - begin));
        tokens.push_back(std::move(token));
    }

    void LexString() {
        Token token = Start(TokenKind::String);
        ++pos;
        for (;;) {
            if (AtEnd() || At(0) == '\n') {
                throw CompileError(token.where, "unterminated string");
            }
            const char c = At(0);
            if (c == '"') {
                if (At(1) != '"') {
                    ++pos;
                    break;
                }
                // Two quotes stand for one inside a string.
                token.text += '"';
                pos += 2;
            } else if (c == '\\') {
                token.text += LexEscape();
            } else {
                token.text += c;
                ++pos;
            }
        }
        tokens.push_back(std::move(token));
    }

    // 'a', '\n' or '\x41': a number, the character's byte.
    void LexCharacterConstant() {
        Token token = Start(TokenKind::Number);
        const std::size_t begin = pos;
        ++pos;
        if (AtEnd() || At(0) == '\n' || At(0) == '\'') {
            throw CompileError(token.where, "empty or unterminated character constant");
        }
        const char c = At(0) == '\\' ? LexEscape() : text[pos++];
        if (At(0) != '\'') {
            throw CompileError(token.where, "a character constant holds one character");
        }
        ++pos;
        token.number = static_cast<unsigned char>(c);
        token.text = std::string(text.substr(begin, pos - begin));
        tokens.push_back(std::move(token));
    }

    char LexEscape() {
        const SourceLocation where = Here();
        const char c = At(1);
        pos += 2;
        switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'r':
            return '\r';
        case 'a':
            return '\a';
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'v':
            return '\v';
        case '\\':
        case '"':
        case '\'':
        case '?':
            return c;
        case 'x':
        case 'X': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && HexDigitValue(At(0)) >= 0) {
                value = value * 16 + HexDigitValue(At(0));
                ++pos;
                ++digits;
            }
            if (digits == 0) {
                throw CompileError(where, "\\x escape without hexadecimal digits");
            }
            return static_cast<char>(value);
        }
        default:
            break;
        }
        if (c >= '0' && c <= '7') {
            int value = c - '0';
            for (int digits = 1; digits < 3 && At(0) >= '0' && At(0) <= '7'; ++digits) {
                value = value * 8 + (At(0) - '0');
                ++pos;
            }
            if (value > 0xFF) {
                throw CompileError(where, "octal escape is larger than one byte");
            }
            return static_cast<char>(value);
        }
        if (c == '\0' || c == '\n') {
            throw CompileError(where, "unterminated string");
        }
        throw CompileError(where, std::string("unknown escape sequence '\\") + c + "'");
    }

    // The word after a '#' that starts a line is "include".
    bool IsIncludeDirective() const {
        const std::size_t n = tokens.size();
        return n >= 2 && tokens[n - 1].kind == TokenKind::Identifier &&
               tokens[n - 1].text == "include" && tokens[n - 2].IsPunctuator('#') &&
               tokens[n - 2].startsLine && tokens[n - 2].where.line == tokens[n - 1].where.line;
    }

    // An #include names its file raw: "dir\file.h" holds no escapes and <file> is no expression.
    void LexHeaderName() {
        while (At(0) == ' ' || At(0) == '\t') {
            ++pos;
        }
        const char open = At(0);
        if (open != '"' && open != '<') {
            return;
        }
        const char close = open == '"' ? '"' : '>';
        Token token = Start(TokenKind::HeaderName);
        token.startsLine = false;
        token.quotedHeader = open == '"';
        ++pos;
        while (At(0) != close) {
            if (AtEnd() || At(0) == '\n') {
                throw CompileError(token.where, "unterminated file name after #include");
            }
            token.text += At(0) == '\\' ? '/' : At(0);
            ++pos;
        }
        ++pos;
        tokens.push_back(std::move(token));
    }
};

// Lines may end in LF, CR LF or a lone CR (old Mac editors); the lexer counts LFs only.
std::string WithNewlineLineEnds(std::string_view text) {
    std::string unified;
    unified.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            unified += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            unified += '\n';
        }
    }
    return unified;
}

} // namespace

std::vector<Token> Tokenize(std::string_view text, const std::string& fileName) {
    const std::string unified = WithNewlineLineEnds(text);
    return Lexer(unified, fileName).Run();
}

} // namespace rc
