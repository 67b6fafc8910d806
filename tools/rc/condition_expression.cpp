#include "condition_expression.h"

#include "nesting_depth.h"

#include <array>
#include <limits>
#include <string_view>

namespace rc {
namespace {

// Binary operators by precedence, loosest first; the conditional operator and the unary ones
// sit outside this table.
constexpr std::array<std::array<std::string_view, 4>, 10> kBinaryLevels{{
    {"||"},
    {"&&"},
    {"|"},
    {"^"},
    {"&"},
    {"==", "!="},
    {"<", ">", "<=", ">="},
    {"<<", ">>"},
    {"+", "-"},
    {"*", "/", "%"},
}};

std::int64_t Wrap(std::uint64_t value) {
    return static_cast<std::int64_t>(value);
}

class ConditionParser {
public:
    ConditionParser(const std::vector<Token>& tokens_, const Token& directive_)
        : tokens(tokens_), directive(directive_) {}

    std::int64_t Run() {
        if (tokens.empty()) {
            throw CompileError(directive.where, "#" + directive.text + " without an expression");
        }
        const std::int64_t value = Conditional(true);
        if (pos < tokens.size()) {
            throw CompileError(tokens[pos].where, "unexpected " + Describe(tokens[pos]) + " in #" +
                                                      directive.text + " expression");
        }
        return value;
    }

private:
    const std::vector<Token>& tokens;
    const Token& directive;
    std::size_t pos = 0;
    int depth = 0;

    SourceLocation Here() const {
        return pos < tokens.size() ? tokens[pos].where : tokens.back().where;
    }

    bool Accept(std::string_view op) {
        if (pos < tokens.size() && tokens[pos].kind == TokenKind::Punctuator &&
            tokens[pos].text == op) {
            ++pos;
            return true;
        }
        return false;
    }

    // `evaluate` is false on the side a short-circuit skips: it is read but its faults are none.
    std::int64_t Conditional(bool evaluate) {
        const NestingLevel level(depth, Here(), "expression");
        const std::int64_t condition = Binary(0, evaluate);
        if (!Accept("?")) {
            return condition;
        }
        const std::int64_t whenTrue = Conditional(evaluate && condition != 0);
        if (!Accept(":")) {
            throw CompileError(Here(), "expected ':' in the ?: of #" + directive.text);
        }
        const std::int64_t whenFalse = Conditional(evaluate && condition == 0);
        return condition != 0 ? whenTrue : whenFalse;
    }

    std::int64_t Binary(std::size_t level, bool evaluate) {
        if (level == kBinaryLevels.size()) {
            return Unary(evaluate);
        }
        std::int64_t left = Binary(level + 1, evaluate);
        for (;;) {
            std::string_view op;
            for (std::string_view candidate : kBinaryLevels[level]) {
                if (!candidate.empty() && Accept(candidate)) {
                    op = candidate;
                    break;
                }
            }
            if (op.empty()) {
                return left;
            }
            const SourceLocation where = tokens[pos - 1].where;
            const bool evaluateRight = evaluate && (op == "&&"   ? left != 0
                                                    : op == "||" ? left == 0
                                                                 : true);
            const std::int64_t right = Binary(level + 1, evaluateRight);
            left = evaluate ? Apply(op, left, right, where) : 0;
        }
    }

    std::int64_t Apply(std::string_view op, std::int64_t left, std::int64_t right,
                       const SourceLocation& where) const {
        const auto l = static_cast<std::uint64_t>(left);
        const auto r = static_cast<std::uint64_t>(right);
        if (op == "||") {
            return left != 0 || right != 0;
        }
        if (op == "&&") {
            return left != 0 && right != 0;
        }
        if (op == "|") {
            return Wrap(l | r);
        }
        if (op == "^") {
            return Wrap(l ^ r);
        }
        if (op == "&") {
            return Wrap(l & r);
        }
        if (op == "==") {
            return left == right;
        }
        if (op == "!=") {
            return left != right;
        }
        if (op == "<") {
            return left < right;
        }
        if (op == ">") {
            return left > right;
        }
        if (op == "<=") {
            return left <= right;
        }
        if (op == ">=") {
            return left >= right;
        }
        if (op == "<<" || op == ">>") {
            if (right < 0 || right > 63) {
                throw CompileError(where, "shift by " + std::to_string(right) +
                                              " is out of range (0 to 63)");
            }
            if (op == "<<") {
                return Wrap(l << r);
            }
            // Arithmetic shift, as C compilers do for negative values.
            return left < 0 ? Wrap(~(~l >> r)) : Wrap(l >> r);
        }
        if (op == "+") {
            return Wrap(l + r);
        }
        if (op == "-") {
            return Wrap(l - r);
        }
        if (op == "*") {
            return Wrap(l * r);
        }
        if (right == 0) {
            throw CompileError(where, std::string(op == "/" ? "division" : "remainder") +
                                          " by zero in #" + directive.text);
        }
        if (left == std::numeric_limits<std::int64_t>::min() && right == -1) {
            return op == "/" ? left : 0;
        }
        return op == "/" ? left / right : left % right;
    }

    std::int64_t Unary(bool evaluate) {
        const NestingLevel level(depth, Here(), "expression");
        if (Accept("!")) {
            return Unary(evaluate) == 0;
        }
        if (Accept("~")) {
            return Wrap(~static_cast<std::uint64_t>(Unary(evaluate)));
        }
        if (Accept("-")) {
            return Wrap(0 - static_cast<std::uint64_t>(Unary(evaluate)));
        }
        if (Accept("+")) {
            return Unary(evaluate);
        }
        if (Accept("(")) {
            const std::int64_t value = Conditional(evaluate);
            if (!Accept(")")) {
                throw CompileError(Here(), "expected ')' in #" + directive.text + " expression");
            }
            return value;
        }
        if (pos >= tokens.size()) {
            throw CompileError(Here(), "#" + directive.text + " expression ends too soon");
        }
        const Token& token = tokens[pos];
        if (token.kind == TokenKind::Number) {
            ++pos;
            return token.number;
        }
        if (token.kind == TokenKind::Identifier) {
            ++pos;
            return 0;
        }
        throw CompileError(token.where, "unexpected " + Describe(token) + " in #" + directive.text +
                                            " expression");
    }
};

} // namespace

std::int64_t EvaluateCondition(const std::vector<Token>& tokens, const Token& directive) {
    return ConditionParser(tokens, directive).Run();
}

} // namespace rc
