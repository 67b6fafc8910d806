// Splits the text of one script or header file into tokens: identifiers, numbers, strings with
// their escapes decoded, punctuators and #include file names. Comments and line continuations
// are dropped; lines may end in LF, CR LF or CR; each token knows whether it starts a line, which
// is what directives need.
#ifndef TESSIVANE_RC_LEXER_H
#define TESSIVANE_RC_LEXER_H

#include "token.h"

#include <string>
#include <string_view>
#include <vector>

namespace rc {

std::vector<Token> Tokenize(std::string_view text, const std::string& fileName);

} // namespace rc

#endif
