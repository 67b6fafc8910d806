// The process entry of every program built on the layer: Win32 programs start in WinMain.
#include "entry/command_line.h"

#include <windows.h>

#include <string>

int main(int argc, char** argv) {
    std::string commandLine = win32::internal::BuildCommandLine(argc, argv);
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
