// A message sent to a window of another thread: the sender waits until the window's thread has
// handled it (or ReplyMessage answered early). `result` and `replied` are under the kernel lock.
#ifndef TESSIVANE_PLATFORM_SENT_MESSAGE_H
#define TESSIVANE_PLATFORM_SENT_MESSAGE_H

#include <windows.h>

namespace win32::internal {

struct SentMessage {
    HWND window = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
    bool replied = false;
};

} // namespace win32::internal

#endif
