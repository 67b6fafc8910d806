#include "compile_error.h"

namespace rc {
namespace {

std::string Describe(const SourceLocation& where, const std::string& message) {
    if (where.file.empty()) {
        return "error: " + message;
    }
    return where.file + ":" + std::to_string(where.line) + ": error: " + message;
}

} // namespace

CompileError::CompileError(const SourceLocation& where_, const std::string& message_)
    : std::runtime_error(Describe(where_, message_)), where(where_), message(message_) {}

} // namespace rc
