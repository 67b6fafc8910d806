#include <windows.h>

#include <cstdlib>

void WINAPI ExitProcess(UINT exitCode) {
    // exit runs the handlers registered with atexit and flushes the C streams, as the C runtime
    // does when a Win32 process ends this way.
    std::exit(static_cast<int>(exitCode));
}
