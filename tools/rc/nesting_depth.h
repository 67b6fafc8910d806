// How deep a script may nest what the compiler reads recursively: included files, popups inside
// menus, BLOCKs inside VERSIONINFO, parentheses and unary operators inside expressions (of
// resource statements and of #if), macros expanding into macros. Past the limit the script gets
// an error at the place instead of overflowing the compiler's stack.
#ifndef TESSIVANE_RC_NESTING_DEPTH_H
#define TESSIVANE_RC_NESTING_DEPTH_H

#include "compile_error.h"

#include <string>

namespace rc {

constexpr int kMaximumNestingDepth = 256;
// Files including files: a deeper chain is almost always a file that includes itself.
constexpr int kMaximumIncludeDepth = 32;

// One level more of `depth` for its lifetime. Throws CompileError at `where` when that level is
// past the limit; `what` names what is nested ("POPUP", "expression").
class NestingLevel {
public:
    NestingLevel(int& depth, const SourceLocation& where, const char* what) : depth_(depth) {
        if (depth_ >= kMaximumNestingDepth) {
            throw CompileError(where, std::string(what) + " nested too deep (more than " +
                                          std::to_string(kMaximumNestingDepth) + " levels)");
        }
        ++depth_;
    }
    ~NestingLevel() { --depth_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& depth_;
};

} // namespace rc

#endif
