// What the process entry does for a program that starts in WinMain.
#ifndef TESSIVANE_PLATFORM_RUN_WIN_MAIN_H
#define TESSIVANE_PLATFORM_RUN_WIN_MAIN_H

namespace win32::internal {

// Builds WinMain's command line from main's arguments and returns what WinMain returns.
int RunWinMain(int argumentCount, char** arguments);

} // namespace win32::internal

#endif
