// The #if language of the resource compiler: values, precedence, short-circuits, and what the
// preprocessor adds around it (defined, macros, #elif chains, C headers, system headers).
#include "condition_expression.h"
#include "lexer.h"
#include "resource_compiler.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

std::int64_t Evaluate(const std::string& expression) {
    rc::Token directive;
    directive.kind = rc::TokenKind::Identifier;
    directive.text = "if";
    return rc::EvaluateCondition(rc::Tokenize(expression, "test.rc"), directive);
}

struct ValueCase {
    const char* expression;
    std::int64_t value;
};

TEST(PreprocessorConditions, ExpressionsHaveCsValuesAndPrecedence) {
    const ValueCase cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},
        {"100 / 10 / 5", 2},
        {"17 % 5", 2},
        {"-7 / 2", -3},
        {"-7 % 2", -1},
        {"1 << 4 + 1", 32},
        {"-16 >> 2", -4},
        {"0xF0 >> 4", 15},
        {"1 < 2 == 1", 1},
        {"2 <= 2", 1},
        {"3 >= 4", 0},
        {"3 > 2 > 1", 0},
        {"1 != 2", 1},
        {"6 & 3", 2},
        {"6 ^ 3", 5},
        {"6 | 3", 7},
        {"1 | 2 ^ 3 & 4", 1 | (2 ^ (3 & 4))},
        {"0 || 2", 1},
        {"2 && 3", 1},
        {"1 || 0 && 0", 1},
        {"!0", 1},
        {"!5", 0},
        {"~0", -1},
        {"-(-3)", 3},
        {"+4", 4},
        {"- - 4", 4},
        {"0 ? 1 : 2", 2},
        {"1 ? 2 : 3 ? 4 : 5", 2},
        {"0 ? 2 : 0 ? 4 : 5", 5},
        {"'a'", 97},
        {"'\\n'", 10},
        {"'\\x41'", 65},
        {"'\\''", 39},
        {"10UL + 0x10L + 010u", 34},
        {"UNDEFINED_NAME", 0},
        {"UNDEFINED_NAME + 1", 1},
        // The side a short-circuit skips is not evaluated: no division by zero there.
        {"0 && 1 / 0", 0},
        {"1 || 1 % 0", 1},
        {"1 ? 2 : 1 / 0", 2},
        {"0 ? 1 / 0 : 3", 3},
        {"(0 && (1 / 0)) || 4", 1},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(Evaluate(c.expression), c.value);
    }
}

TEST(PreprocessorConditions, BrokenExpressionsFailAtThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"(1 + 2", "expected ')'"},
        {"1 +", "ends too soon"},
        {"1 2", "unexpected '2'"},
        {"* 3", "unexpected '*'"},
        {"1 ? 2", "expected ':'"},
        {"4 / 0", "division by zero"},
        {"4 % (1 - 1)", "remainder by zero"},
        {"0 || 1 && 1 / 0", "division by zero"},
        {"1 << 64", "out of range"},
        {"\"text\"", "unexpected string"},
        {")", "unexpected ')'"},
    };
    for (const auto& [expression, message] : cases) {
        SCOPED_TRACE(expression);
        try {
            Evaluate(expression);
            ADD_FAILURE() << "evaluated without an error";
        } catch (const rc::CompileError& error) {
            EXPECT_NE(error.Message().find(message), std::string::npos) << error.what();
            EXPECT_EQ(error.Where().line, 1);
        }
    }
}

// Compiles `script` and tells which of the strings 1 to 9 it kept.
std::vector<int> KeptStrings(const std::string& script,
                             const std::vector<std::pair<std::string, std::string>>& files = {}) {
    ScratchDirectory scratch;
    for (const auto& [name, content] : files) {
        scratch.Write(name, content);
    }
    const auto compiled = rc::CompileScript(scratch.Write("script.rc", script), {});
    std::vector<int> ids;
    for (const auto& entry : compiled.resources.strings) {
        ids.push_back(entry.id);
    }
    return ids;
}

std::string Keep(int id) {
    return "STRINGTABLE BEGIN " + std::to_string(id) + " \"s\" END\n";
}

struct BranchCase {
    const char* name;
    std::string script;
    std::vector<int> kept;
};

TEST(PreprocessorConditions, BranchesFollowDefinedMacrosAndElifChains) {
    const BranchCase cases[] = {
        {"DefinedWithAndWithoutParentheses",
         "#define A\n#if defined A && defined(A) && !defined B\n" + Keep(1) + "#endif\n",
         {1}},
        {"VisualStudioLanguageGuard",
         "#if !defined(AFX_RESOURCE_DLL) || defined(AFX_TARG_ENU)\n" + Keep(1) + "#endif\n",
         {1}},
        {"MacrosExpandBeforeEvaluation",
         "#define VERSION 3\n#define NEWER (VERSION >= 2)\n#if NEWER\n" + Keep(1) + "#endif\n",
         {1}},
        {"FirstTrueElifWins",
         "#if 0\n" + Keep(1) + "#elif 1\n" + Keep(2) + "#elif 1\n" + Keep(3) + "#else\n" + Keep(4) +
             "#endif\n",
         {2}},
        {"ElseAfterFalseElifs",
         "#if 0\n" + Keep(1) + "#elif 0\n" + Keep(2) + "#else\n" + Keep(3) + "#endif\n",
         {3}},
        {"SkippedBranchEvaluatesNothing",
         "#if 0\n#if 1 / 0\n" + Keep(1) + "#elif 1\n" + Keep(2) + "#else\n" + Keep(3) +
             "#endif\n#elif 1 / 1\n" + Keep(4) + "#endif\n",
         {4}},
        {"ElifAfterTakenBranchIsNotEvaluated",
         "#if 1\n" + Keep(1) + "#elif 1 / 0\n" + Keep(2) + "#endif\n",
         {1}},
        {"RcInvokedIsDefined", "#ifdef RC_INVOKED\n" + Keep(1) + "#endif\n", {1}},
        {"PragmasOtherThanCodePageAreIgnored",
         "#pragma once\n#pragma warning(disable: 4100)\n#pragma code_page(DEFAULT)\n"
         "#pragma code_page(1252)\n" +
             Keep(1),
         {1}},
        {"AfxresGivesIdcStaticAsMinusOne",
         "#include \"afxres.h\"\n#if IDC_STATIC == -1 && WS_CHILD != 0 && LANG_ENGLISH == 9\n" +
             Keep(1) + "#endif\n",
         {1}},
        // Through a Visual Studio project's targetver.h, and for a version resource.
        {"VersionHeadersGiveTheVersionConstants",
         "#include <SDKDDKVer.h>\n#include \"verrsrc.h\"\n#include <winver.h>\n"
         "#if VS_FF_DEBUG == 1 && VOS_NT_WINDOWS32 == 0x40004\n" +
             Keep(1) + "#endif\n",
         {1}},
        // The program's own header, with C that a script could not hold.
        {"CHeaderGivesOnlyItsDefinitions",
         "#include \"resource.h\"\n#if defined(MAX) && defined IDS_HELLO\n"
         "STRINGTABLE BEGIN IDS_HELLO \"s\" END\n#endif\n",
         {5}},
    };
    const std::pair<std::string, std::string> header{
        "resource.h", "#pragma once\n#include <windows.h>\ntypedef struct { int x[2]; } PAIR;\n"
                      "int Compute(int a, int *b);\nstatic const char *names[] = { \"a\", 'b' };\n"
                      "#define IDS_HELLO 5\n#define MAX(a, b) ((a) > (b) ? (a) : (b))\n"
                      "#define TABLE_END ];\n"};
    for (const BranchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeptStrings(c.script, {header}), c.kept);
    }
}

} // namespace
