#include "entry/run_win_main.h"

#include "entry/command_line.h"

#include <windows.h>

#include <string>

namespace win32::internal {

int RunWinMain(int argumentCount, char** arguments) {
    std::string commandLine = BuildCommandLine(argumentCount, arguments);
    return WinMain(GetModuleHandleA(nullptr), nullptr, commandLine.data(), SW_SHOWDEFAULT);
}

} // namespace win32::internal
