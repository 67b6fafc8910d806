#include <windows.h>

#include <csignal>

void WINAPI DebugBreak(void) {
    // A debugger stops here; without one the default action ends the process with a core dump.
    std::raise(SIGTRAP);
}
