// Where in a script something was written, and the error that names that place.
#ifndef TESSIVANE_RC_COMPILE_ERROR_H
#define TESSIVANE_RC_COMPILE_ERROR_H

#include <stdexcept>
#include <string>

namespace rc {

struct SourceLocation {
    std::string file;
    int line = 0;
};

// what() reads "file:line: error: message", the form editors and build tools jump to.
class CompileError : public std::runtime_error {
public:
    CompileError(const SourceLocation& where, const std::string& message);

    const SourceLocation& Where() const { return where; }
    const std::string& Message() const { return message; }

private:
    SourceLocation where;
    std::string message;
};

} // namespace rc

#endif
