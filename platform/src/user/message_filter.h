// Which messages a GetMessageA/PeekMessageA call asks for.
#ifndef TESSIVANE_PLATFORM_MESSAGE_FILTER_H
#define TESSIVANE_PLATFORM_MESSAGE_FILTER_H

#include <windows.h>

namespace win32::internal {

struct MessageFilter {
    HWND window = nullptr; // null: every window of the thread and the thread's own messages
    UINT first = 0;        // first and last both 0: every message
    UINT last = 0;

    bool Accepts(HWND target, UINT message) const;
};

} // namespace win32::internal

#endif
