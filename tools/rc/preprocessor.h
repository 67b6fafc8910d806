// The C preprocessor of resource scripts: #include "file" (searched next to the including file,
// then in the include directories, then among the system headers the compiler knows) and
// #include <file> (a known system header, else searched in the include directories); object-like
// #define and #undef; #if and #elif with C's expressions, #ifdef, #ifndef, #else and #endif;
// #error; #pragma code_page. RC_INVOKED is defined. A C header (.h or .c) that a script includes
// gives only its directives: its declarations are skipped, as resource compilers do. The result
// is the script's tokens with every directive removed and every macro expanded.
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
        bool taken; // some branch so far was kept, so later #elif and #else are not
    };

    std::vector<std::filesystem::path> includeDirectories;
    std::vector<std::filesystem::path> filesRead;
    std::map<std::string, std::vector<Token>> macros;
    // Macros with parameters, known to `defined` but not expandable.
    std::set<std::string> functionMacros;
    std::vector<Token> output;
    std::vector<Conditional> conditionals;
    int includeDepth = 0;
    // Macros being expanded, each inside the one before.
    int expansionDepth = 0;
    // The file being read is a C header: only its directives count.
    bool definitionsOnly = false;
    // The file's strings are UTF-8 (#pragma code_page(65001)), to be turned into Windows-1252.
    bool utf8Strings = false;
    // The file began with a byte-order mark, so its text was converted when read.
    bool encodingMarked = false;

    void ProcessFile(const std::filesystem::path& file, const SourceLocation& includedFrom);
    void DirectiveLine(const std::vector<Token>& line, const std::filesystem::path& file,
                       std::size_t enclosingConditionals);
    void Directive(const std::vector<Token>& line, const std::filesystem::path& file);
    void Include(const std::vector<Token>& line, const std::filesystem::path& file);
    void Define(const std::vector<Token>& line);
    void ConditionalDirective(const std::vector<Token>& line);
    bool Condition(const std::vector<Token>& line);
    void Pragma(const std::vector<Token>& line);
    void Error(const std::vector<Token>& line);
    void DefineSystemSymbols();
    bool IsDefined(const std::string& name) const;
    void Emit(const Token& token, std::set<std::string>& expanding, std::vector<Token>& into);
    bool Active() const;
};

} // namespace rc

#endif
