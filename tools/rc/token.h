// One token of a resource script, as the lexer reads it and the preprocessor passes it on.
#ifndef TESSIVANE_RC_TOKEN_H
#define TESSIVANE_RC_TOKEN_H

#include "compile_error.h"

#include <cstdint>
#include <string>

namespace rc {

enum class TokenKind {
    Identifier,
    Number,
    String,     // text holds the bytes after escapes were decoded
    HeaderName, // the file of an #include; quotedHeader tells "file" from <file>
    Punctuator, // text holds the one character
    Invalid,    // text holds why; an error only where the token is not skipped by #ifdef
};

struct Token {
    TokenKind kind = TokenKind::Punctuator;
    std::string text;
    std::uint32_t number = 0;
    SourceLocation where;
    bool startsLine = false;
    bool spaceBefore = false;
    bool quotedHeader = false;

    bool IsPunctuator(char c) const {
        return kind == TokenKind::Punctuator && text.size() == 1 && text[0] == c;
    }
};

// How a token reads in an error message.
std::string Describe(const Token& token);

} // namespace rc

#endif
