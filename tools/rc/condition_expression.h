// The value of the expression of an #if or #elif line, with C's operators, precedence and
// short-circuits. The tokens come with macros expanded and `defined` already replaced; an
// identifier left over counts as 0, as in C. Arithmetic is 64-bit signed and wraps.
#ifndef TESSIVANE_RC_CONDITION_EXPRESSION_H
#define TESSIVANE_RC_CONDITION_EXPRESSION_H

#include "token.h"

#include <cstdint>
#include <vector>

namespace rc {

// Throws CompileError for a malformed expression, or for a division by zero or a shift out of
// range on the side that is evaluated. `directive` is where the line starts.
std::int64_t EvaluateCondition(const std::vector<Token>& tokens, const Token& directive);

} // namespace rc

#endif
