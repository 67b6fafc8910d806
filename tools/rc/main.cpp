// tessivane-rc: compiles a resource script into the C++ table the Win32 layer loads resources
// from.
//
//   tessivane-rc [-I directory]... -o table.cpp [--depfile table.d] script.rc
//   tessivane-rc --help
//
// Errors go to stderr as "file:line: error: message"; the exit status is then 1 (2 for a wrong
// command line) and the output files are left as they were.
#include "AtomicFile.h"
#include "PrintableText.h"
#include "TemporaryFileCleanup.h"
#include "dependency_file.h"
#include "resource_compiler.h"
#include "table_writer.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using tessivane_tools::Printable;

constexpr int kCompileFailed = 1;
constexpr int kUsageError = 2;

struct Options {
    std::vector<std::filesystem::path> includeDirectories;
    std::filesystem::path output;
    std::optional<std::filesystem::path> dependencyFile;
    std::filesystem::path script;
};

void PrintUsage(std::ostream& out) {
    out << "usage: tessivane-rc [-I directory]... -o table.cpp [--depfile table.d] script.rc\n";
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
        } else if (argument == "-o" && hasValue && options.output.empty()) {
            options.output = argv[++i];
        } else if (argument == "--depfile" && hasValue && !options.dependencyFile) {
            options.dependencyFile = argv[++i];
        } else if (!argument.empty() && argument[0] != '-' && options.script.empty()) {
            options.script = argument;
        } else {
            std::cerr << "tessivane-rc: unexpected argument '" << Printable(argument) << "'\n";
            return std::nullopt;
        }
    }
    if (options.script.empty() || options.output.empty()) {
        return std::nullopt;
    }
    return options;
}

// The same file whatever the path says: symbolic links and hard links lead to one inode.
bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    struct stat a {};
    struct stat b {};
    return stat(first.c_str(), &a) == 0 && stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// An output that is one of the inputs would destroy what it was made from.
void RefuseOutputsThatAreInputs(const std::vector<std::filesystem::path>& outputs,
                                const std::vector<std::filesystem::path>& inputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const auto& input : inputs) {
            if (SameFile(outputs[i], input)) {
                throw std::runtime_error("cannot write '" + Printable(outputs[i].string()) +
                                         "': it is the input '" + Printable(input.string()) + "'");
            }
        }
        for (std::size_t j = i + 1; j < outputs.size(); ++j) {
            if (outputs[i] == outputs[j] || SameFile(outputs[i], outputs[j])) {
                throw std::runtime_error("cannot write '" + Printable(outputs[i].string()) +
                                         "' twice: it is named as the table and the depfile");
            }
        }
    }
}

void Compile(const Options& options) {
    const rc::CompiledScript compiled =
        rc::CompileScript(options.script, options.includeDirectories);
    std::vector<std::filesystem::path> outputs{options.output};
    if (options.dependencyFile) {
        outputs.push_back(*options.dependencyFile);
    }
    RefuseOutputsThatAreInputs(outputs, compiled.inputs);

    // Every output is written in full before any replaces its old file.
    tessivane_tools::AtomicFile table(options.output.string());
    table.Write(rc::WriteResourceTable(compiled.resources, options.script.filename().string()));
    std::optional<tessivane_tools::AtomicFile> dependencies;
    if (options.dependencyFile) {
        dependencies.emplace(options.dependencyFile->string());
        dependencies->Write(rc::DependencyRule(options.output, compiled.inputs));
    }
    table.Commit();
    if (dependencies) {
        dependencies->Commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    tessivane_tools::HandleSignalsForTemporaryFiles();
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        PrintUsage(std::cout);
        std::cout << "Compiles a resource script into a C++ table to link with the program; see "
                     "tessivane-rc(1).\n";
        return 0;
    }
    const std::optional<Options> options = ParseCommandLine(argc, argv);
    if (!options) {
        PrintUsage(std::cerr);
        return kUsageError;
    }
    try {
        Compile(*options);
    } catch (const rc::CompileError& error) {
        std::cerr << error.what() << "\n";
        return kCompileFailed;
    } catch (const std::exception& error) {
        std::cerr << "tessivane-rc: " << error.what() << "\n";
        return kCompileFailed;
    }
    return 0;
}
