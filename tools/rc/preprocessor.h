// The C preprocessor subset of resource scripts: #include "file" (searched next to the including
// file, then in the include directories) and #include <file> (a system header the compiler knows,
// else searched in the include directories), object-like #define and
// #undef, #ifdef, #ifndef, #else and #endif; #pragma is ignored. The result is the script's
// tokens with every directive removed and every macro expanded.
#ifndef TESSIVANE_RC_PREPROCESSOR_H
#define TESSIVANE_RC_PREPROCESSOR_H

#include "token.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace rc {

class Preprocessor {
public:
    explicit Preprocessor(std::vector<std::filesystem::path> includeDirectories);

    std::vector<Token> Run(const std::filesystem::path& script);

    // Every file read, the script first: what the output depends on.
    const std::vector<std::filesystem::path>& FilesRead() const { return filesRead; }

private:
    struct Conditional {
        SourceLocation where;
        bool active;       // this branch's tokens are kept
        bool parentActive; // the enclosing branch's tokens are kept
        bool seenElse;
    };

    std::vector<std::filesystem::path> includeDirectories;
    std::vector<std::filesystem::path> filesRead;
    std::map<std::string, std::vector<Token>> macros;
    std::vector<Token> output;
    std::vector<Conditional> conditionals;
    int includeDepth = 0;
    // Macros being expanded, each inside the one before.
    int expansionDepth = 0;

    void ProcessFile(const std::filesystem::path& file, const SourceLocation& includedFrom);
    void DirectiveLine(const std::vector<Token>& line, const std::filesystem::path& file,
                       std::size_t enclosingConditionals);
    void Directive(const std::vector<Token>& line, const std::filesystem::path& file);
    void Include(const std::vector<Token>& line, const std::filesystem::path& file);
    void Define(const std::vector<Token>& line);
    void Emit(const Token& token, std::set<std::string>& expanding);
    bool Active() const;
};

} // namespace rc

#endif
