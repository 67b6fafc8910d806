// tessivane-rc: compiles a resource script into the C++ table the Win32 layer loads resources
// from.
//
//   tessivane-rc [-I directory]... -o table.cpp [--depfile table.d] script.rc
//
// Errors go to stderr as "file:line: error: message"; the exit status is then 1 (2 for a wrong
// command line) and the output files are left as they were.
#include "dependency_file.h"
#include "resource_compiler.h"
#include "table_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kCompileFailed = 1;
constexpr int kUsageError = 2;

struct Options {
    std::vector<std::filesystem::path> includeDirectories;
    std::filesystem::path output;
    std::optional<std::filesystem::path> dependencyFile;
    std::filesystem::path script;
};

void PrintUsage() {
    std::cerr << "usage: tessivane-rc [-I directory]... -o table.cpp [--depfile table.d] "
                 "script.rc\n";
}

std::optional<Options> ParseCommandLine(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "-I" && hasValue) {
            options.includeDirectories.emplace_back(argv[++i]);
        } else if (argument.size() > 2 && argument.compare(0, 2, "-I") == 0) {
            options.includeDirectories.emplace_back(argument.substr(2));
        } else if (argument == "-o" && hasValue) {
            options.output = argv[++i];
        } else if (argument == "--depfile" && hasValue) {
            options.dependencyFile = argv[++i];
        } else if (!argument.empty() && argument[0] != '-' && options.script.empty()) {
            options.script = argument;
        } else {
            std::cerr << "tessivane-rc: unexpected argument '" << argument << "'\n";
            return std::nullopt;
        }
    }
    if (options.script.empty() || options.output.empty()) {
        return std::nullopt;
    }
    return options;
}

// Writes beside the target and renames, so that a failed write never leaves half a file.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << content;
        stream.close();
        if (!stream) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write '" + file.string() + "'");
        }
    }
    std::filesystem::rename(temporary, file);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseCommandLine(argc, argv);
    if (!options) {
        PrintUsage();
        return kUsageError;
    }
    try {
        const rc::CompiledScript compiled =
            rc::CompileScript(options->script, options->includeDirectories);
        WriteFileAtomically(
            options->output,
            rc::WriteResourceTable(compiled.resources, options->script.filename().string()));
        if (options->dependencyFile) {
            WriteFileAtomically(*options->dependencyFile,
                                rc::DependencyRule(options->output, compiled.inputs));
        }
    } catch (const rc::CompileError& error) {
        std::cerr << error.what() << "\n";
        return kCompileFailed;
    } catch (const std::exception& error) {
        std::cerr << "tessivane-rc: " << error.what() << "\n";
        return kCompileFailed;
    }
    return 0;
}
