// Passes a device context where a window is expected. With STRICT (the default) the handle kinds
// are distinct types and this must not compile; with NO_STRICT every handle is a HANDLE and it
// must. The header check compiles it both ways and expects each outcome.
#include <windows.h>

int MeasureWindow(HDC dc) {
    RECT client;
    return GetClientRect(dc, &client);
}
