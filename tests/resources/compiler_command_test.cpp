// tessivane-rc as the build runs it: its output files, its messages and its exit status.
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct CompilerRun {
    int status;
    std::string errors;
};

// `limits` are shell commands run before the compiler, in its own process only.
CompilerRun RunCompiler(const ScratchDirectory& scratch, const std::string& arguments,
                        const std::string& limits = "") {
    const auto errors = scratch.Path() / "stderr.txt";
    const std::string command = "(" + limits + "exec '" + TESSIVANE_RC_COMMAND + "' " + arguments +
                                ") 2> '" + errors.string() + "'";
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

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Outputs that would destroy an input, and outputs that cannot be written: the run fails, every
// file is as it was and no temporary file is left.
TEST(CompilerCommand, RefusedOutputsChangeNothing) {
    ScratchDirectory scratch;
    const std::string script =
        "#include \"ids.h\"\nSTRINGTABLE { ID \"" + std::string(2000, 'a') + "\" }\n";
    const std::string header = "#define ID 1\n";
    struct Case {
        const char* name;
        std::string arguments; // where the folder's script.rc, ids.h and table.cpp are named
        const char* reason;
    };
    const auto folder = scratch.Path() / "case";
    const auto rc = Quoted(folder / "script.rc");
    const auto table = Quoted(folder / "table.cpp");
    const Case cases[] = {
        {"table over the script", "-o " + rc + " " + rc, "it is the input"},
        {"depfile over the script", "-o " + table + " --depfile " + rc + " " + rc,
         "it is the input"},
        {"table over an included header", "-o " + Quoted(folder / "ids.h") + " " + rc,
         "it is the input"},
        {"table through a link to the script", "-o " + Quoted(folder / "link.rc") + " " + rc,
         "it is the input"},
        {"table and depfile the same", "-o " + table + " --depfile " + table + " " + rc,
         "named as the table and the depfile"},
        {"table is a folder", "-o " + Quoted(folder / "sub") + " " + rc, "it is a folder"},
        {"depfile cannot be written",
         "-o " + table + " --depfile " + Quoted(folder / "missing/table.d") + " " + rc,
         "No such file or directory"},
        {"script is a folder", "-o " + table + " " + Quoted(folder / "sub"), "it is a folder"},
        {"size limit", "-o " + table + " " + rc, "File too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        scratch.Write("case/script.rc", script);
        scratch.Write("case/ids.h", header);
        scratch.Write("case/table.cpp", "previous");
        std::filesystem::create_directory(folder / "sub");
        std::filesystem::create_symlink("script.rc", folder / "link.rc");
        // The table is larger than the limit of 2 blocks of 512 bytes.
        const std::string limit = std::string(c.name) == "size limit" ? "ulimit -f 2; " : "";
        const CompilerRun run = RunCompiler(scratch, c.arguments, limit);
        EXPECT_EQ(run.status, 1) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
        EXPECT_EQ(Read(folder / "script.rc"), script);
        EXPECT_EQ(Read(folder / "ids.h"), header);
        EXPECT_EQ(Read(folder / "table.cpp"), "previous");
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        EXPECT_EQ(names,
                  (std::set<std::string>{"ids.h", "link.rc", "script.rc", "sub", "table.cpp"}));
        EXPECT_TRUE(std::filesystem::is_empty(folder / "sub"));
    }
}

TEST(CompilerCommand, WrongCommandLineExitsWithTwo) {
    ScratchDirectory scratch;
    for (const char* arguments :
         {"", "only.rc", "-o out.cpp", "-o out.cpp a.rc b.rc", "--bogus",
          "-o out.cpp -o other.cpp a.rc", "-o out.cpp --depfile a.d --depfile b.d a.rc"}) {
        SCOPED_TRACE(arguments);
        const CompilerRun run = RunCompiler(scratch, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find("usage: tessivane-rc"), std::string::npos) << run.errors;
    }
}

} // namespace
