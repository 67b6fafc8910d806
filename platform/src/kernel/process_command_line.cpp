// GetCommandLineA: the program name and its arguments as one Win32 command line, the same
// arguments that WinMain receives after the name.
#include "common/lack_of_memory.h"
#include "entry/command_line.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ProcessArguments() {
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    std::string::size_type start = 0;
    while (start < all.size()) {
        const std::string::size_type end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        start = end == std::string::npos ? all.size() : end + 1;
    }
    return arguments;
}

std::string BuildProcessCommandLine() {
    const std::vector<std::string> arguments = ProcessArguments();
    if (arguments.empty()) {
        return {};
    }
    // A program name is never split at a backslash or quote, only at blanks, so quoting it is
    // enough when it holds one.
    const std::string& program = arguments.front();
    std::string line =
        program.find_first_of(" \t") == std::string::npos ? program : '"' + program + '"';
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.c_str());
    }
    const std::string rest =
        win32::internal::BuildCommandLine(static_cast<int>(pointers.size()), pointers.data());
    if (!rest.empty()) {
        line += ' ' + rest;
    }
    return line;
}

} // namespace

LPSTR WINAPI GetCommandLineA(void) try {
    // Built once; Win32 hands out the same buffer for the life of the process.
    static std::string commandLine = BuildProcessCommandLine();
    return commandLine.data();
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
