#include "common/lack_of_memory.h"
#include "user/message_queue.h"
#include "user/native_events.h"
#include "user/update_region.h"
#include "user/window_table.h"

namespace win32::internal {
namespace {

// The thread's own messages only, as Win32 spells it for GetMessageA and PeekMessageA.
const HWND threadMessagesOnly = reinterpret_cast<HWND>(-1);

// Called on every pump of a frame loop: walks the table without copying it.
bool TakePaintMessage(const MessageQueue& queue, const MessageFilter& filter, MSG& message) {
    for (HWND window : WindowsInCreationOrder()) {
        const auto record = LookUpWindow(window);
        if (record && record->queue.get() == &queue && NeedsPaint(*record) &&
            filter.Accepts(window, WM_PAINT)) {
            message = MSG{window, WM_PAINT, 0, 0, MessageTime(), POINT{0, 0}};
            return true;
        }
    }
    return false;
}

// Posted messages first, then the quit request (whatever the filter), then WM_PAINT.
bool TakeNextMessage(const MessageFilter& filter, bool remove, MSG& message) {
    const auto queue = CurrentThreadQueue();
    return queue->TakePosted(filter, remove, message) || queue->TakeQuit(remove, message) ||
           TakePaintMessage(*queue, filter, message);
}

bool FilterWindowIsValid(HWND window) {
    return window == nullptr || window == threadMessagesOnly || ValidWindow(window) != nullptr;
}

} // namespace

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) try {
    if (window == nullptr) {
        CurrentThreadQueue()->Post(nullptr, message, wParam, lParam);
        return TRUE;
    }
    const WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    record->queue->Post(window, message, wParam, lParam);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

void WINAPI PostQuitMessage(int exitCode) try { CurrentThreadQueue()->RequestQuit(exitCode); }
WIN32_FAIL_ON_LACK_OF_MEMORY()

BOOL WINAPI PeekMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax,
                         UINT removeFlags) try {
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!FilterWindowIsValid(window)) {
        return FALSE;
    }
    PumpNativeEvents(false);
    const MessageFilter filter{window, filterMin, filterMax};
    return TakeNextMessage(filter, (removeFlags & PM_REMOVE) != 0, *message) ? TRUE : FALSE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

// Returns -1, as Win32 does, for a bad window or a missing MSG.
BOOL WINAPI GetMessageA(LPMSG message, HWND window, UINT filterMin, UINT filterMax) try {
    if (message == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (!FilterWindowIsValid(window)) {
        return -1;
    }
    const MessageFilter filter{window, filterMin, filterMax};
    PumpNativeEvents(false);
    while (!TakeNextMessage(filter, true, *message)) {
        PumpNativeEvents(true);
        if (!FilterWindowIsValid(window)) {
            return -1;
        }
    }
    return message->message == WM_QUIT ? FALSE : TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(-1)
