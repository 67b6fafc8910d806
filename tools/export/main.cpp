// tessivane-export: the demo's point sets, a frame or one cycle of its animation, as files.
#include "ExportCommands.h"
#include "TemporaryFileCleanup.h"

#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    tessivane_tools::HandleSignalsForTemporaryFiles();
    // The demo draws through our Win32 layer, which must not look for a desktop here. This comes
    // before the first platform call, which chooses the display driver once for the process.
    // An empty value means unset, to the layer as to this tool.
    const char* driver = std::getenv("TESSIVANE_DRIVER");
    if (driver == nullptr || driver[0] == '\0') {
        setenv("TESSIVANE_DRIVER", "headless", 1);
    }
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return tessivane_export::RunExport(arguments);
}
