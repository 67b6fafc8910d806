#include "token.h"

namespace rc {

std::string Describe(const Token& token) {
    switch (token.kind) {
    case TokenKind::String:
        return "string \"" + token.text + "\"";
    case TokenKind::HeaderName:
        return "file name '" + token.text + "'";
    default:
        return "'" + token.text + "'";
    }
}

} // namespace rc
