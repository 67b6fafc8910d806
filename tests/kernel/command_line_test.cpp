// The command line that main builds for WinMain, checked by splitting it again the way Win32
// programs split their command lines.
#include "entry/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The documented Win32 rules: spaces and tabs separate arguments outside quotes; 2n backslashes
// before a quote give n backslashes and the quote opens or closes; 2n+1 give n and a literal
// quote; backslashes before anything else are literal.
std::vector<std::string> SplitLikeWin32(const std::string& line) {
    std::vector<std::string> arguments;
    std::size_t position = 0;
    while (true) {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) {
            ++position;
        }
        if (position == line.size()) {
            return arguments;
        }
        std::string argument;
        bool quoted = false;
        while (position < line.size()) {
            const char character = line[position];
            if (!quoted && (character == ' ' || character == '\t')) {
                break;
            }
            if (character == '\\') {
                std::size_t backslashes = 0;
                while (position < line.size() && line[position] == '\\') {
                    ++backslashes;
                    ++position;
                }
                if (position < line.size() && line[position] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++position;
                    }
                } else {
                    argument.append(backslashes, '\\');
                }
                continue;
            }
            if (character == '"') {
                quoted = !quoted;
            } else {
                argument += character;
            }
            ++position;
        }
        arguments.push_back(argument);
    }
}

std::string Build(const std::vector<std::string>& arguments) {
    std::vector<const char*> argv{"tessivane"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    return win32::internal::BuildCommandLine(static_cast<int>(argv.size() - 1), argv.data());
}

TEST(CommandLine, ArgumentsAfterTheProgramNameJoinedAndQuotedWhereNeeded) {
    struct Case {
        std::vector<std::string> arguments;
        std::string line;
    };
    const Case cases[] = {
        {{}, ""},
        {{"-x"}, "-x"},
        {{"a", "b", "c"}, "a b c"},
        {{"two words"}, "\"two words\""},
        {{"tab\there"}, "\"tab\there\""},
        {{""}, "\"\""},
        {{"a", "", "b"}, "a \"\" b"},
        {{"say \"hi\""}, "\"say \\\"hi\\\"\""},
        {{"\""}, "\"\\\"\""},
        {{R"(C:\path\file)"}, R"(C:\path\file)"},
        {{R"(C:\my dir\)"}, R"("C:\my dir\\")"},
        {{R"(a\"b)"}, R"("a\\\"b")"},
        {{R"(\\server\share)"}, R"(\\server\share)"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Build(test.arguments), test.line);
    }
}

TEST(CommandLine, Win32SplittingGivesBackEveryArgument) {
    const std::vector<std::vector<std::string>> argumentLists = {
        {"plain", "two words", "", "tab\tand space"},
        {R"(trailing\)", R"(trailing two\\)", R"(quote\"inside)", R"(\\"\\)"},
        {"\"\"", "\"", "a\"b\"c", R"(x y\ z\\)"},
        {"ünïcödé bytes", "100%", "semi;colon", "new\nline"},
    };
    for (const auto& arguments : argumentLists) {
        EXPECT_EQ(SplitLikeWin32(Build(arguments)), arguments);
    }
}

TEST(CommandLine, NoArgumentsAtAllGiveAnEmptyLine) {
    EXPECT_EQ(win32::internal::BuildCommandLine(0, nullptr), "");
    const char* const onlyName[] = {"tessivane", nullptr};
    EXPECT_EQ(win32::internal::BuildCommandLine(1, onlyName), "");
}

} // namespace
