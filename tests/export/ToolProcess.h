// Runs the built tessivane-export as a child process and collects what it did.
#ifndef TESSIVANE_TEST_TOOL_PROCESS_H
#define TESSIVANE_TEST_TOOL_PROCESS_H

#include <string>
#include <utility>
#include <vector>

namespace export_test {

struct ToolRun {
    int exitCode = -1; // -1 when the tool did not exit normally
    int signal = 0;    // the signal that ended it, if one did
    std::string output;
    std::string errors;
};

struct ToolLimits {
    // The largest file the tool may write, in bytes (0: no limit); larger writes fail.
    long fileSizeLimit = 0;
    // Runs the tool with neither TESSIVANE_DRIVER nor a display in its environment.
    bool withoutDisplay = false;
    // Where standard output goes instead of being collected ("/dev/full": nowhere).
    std::string outputPath;
    // Variables set in the tool's environment, by name.
    std::vector<std::pair<std::string, std::string>> environment;
    // When not 0: the signal sent to the tool once a hidden (temporary) file appears in
    // `watchedFolder`, that is, once the tool has begun its output.
    int signalOnceWriting = 0;
    std::string watchedFolder;
};

// The path of a program built into the build tree's bin folder.
std::string BuiltProgram(const std::string& name);

ToolRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const ToolLimits& limits = {});

inline ToolRun RunTool(const std::vector<std::string>& arguments, const ToolLimits& limits = {}) {
    return RunProgram(BuiltProgram("tessivane-export"), arguments, limits);
}

} // namespace export_test

#endif
