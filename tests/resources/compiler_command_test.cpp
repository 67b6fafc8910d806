// tessivane-rc as the build runs it: its output files, its messages and its exit status.
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct CompilerRun {
    int status;
    std::string errors;
};

CompilerRun RunCompiler(const ScratchDirectory& scratch, const std::string& arguments) {
    const auto errors = scratch.Path() / "stderr.txt";
    const std::string command = std::string("'") + TESSIVANE_RC_COMMAND + "' " + arguments +
                                " 2> '" + errors.string() + "'";
    const int result = std::system(command.c_str());
    std::ifstream stream(errors);
    std::stringstream text;
    text << stream.rdbuf();
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, text.str()};
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

TEST(CompilerCommand, WritesTableAndDependencies) {
    ScratchDirectory scratch;
    scratch.Write("inc/ids.h", "#define IDS_HELLO 5\n");
    const auto script =
        scratch.Write("my script.rc", "#include \"ids.h\"\n"
                                      "STRINGTABLE BEGIN IDS_HELLO \"hello\" END\n");
    const auto output = scratch.Path() / "table.cpp";
    const auto depfile = scratch.Path() / "table.d";
    const CompilerRun run = RunCompiler(
        scratch, "-I '" + (scratch.Path() / "inc").string() + "' -o '" + output.string() +
                     "' --depfile '" + depfile.string() + "' '" + script.string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const std::string table = Read(output);
    EXPECT_NE(table.find("#include <win32_resources.h>"), std::string::npos);
    EXPECT_NE(table.find("{5, \"hello\"}"), std::string::npos);
    EXPECT_NE(table.find("RegisterModuleResources(table)"), std::string::npos);
    const std::string rule = Read(depfile);
    EXPECT_EQ(rule.rfind(output.string() + ":", 0), 0u) << rule;
    EXPECT_NE(rule.find("my\\ script.rc"), std::string::npos) << rule;
    EXPECT_NE(rule.find("ids.h"), std::string::npos) << rule;
}

TEST(CompilerCommand, FaultExitsWithOneAndKeepsOldOutput) {
    ScratchDirectory scratch;
    const auto script = scratch.Write("bad.rc", "1 MENU\nBEGIN\n  MENUITEM \"a\", NOPE\nEND\n");
    const auto output = scratch.Write("table.cpp", "previous");
    const CompilerRun run =
        RunCompiler(scratch, "-o '" + output.string() + "' '" + script.string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, script.string() + ":3: error: undefined symbol 'NOPE'\n");
    EXPECT_EQ(Read(output), "previous");
}

TEST(CompilerCommand, WrongCommandLineExitsWithTwo) {
    ScratchDirectory scratch;
    for (const char* arguments : {"", "only.rc", "-o out.cpp", "-o out.cpp a.rc b.rc", "--bogus"}) {
        SCOPED_TRACE(arguments);
        const CompilerRun run = RunCompiler(scratch, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find("usage: tessivane-rc"), std::string::npos) << run.errors;
    }
}

} // namespace
