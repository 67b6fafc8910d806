#include "user/window_destruction.h"

#include "common/lack_of_memory.h"
#include "user/input_state.h"
#include "user/message_dispatch.h"
#include "user/message_queue.h"
#include "user/native_window_mirror.h"
#include "user/window_menu.h"
#include "user/window_table.h"

#include <algorithm>

namespace win32::internal {
namespace {

// Everything after the last message: the window leaves its parent, the table and the display.
void ReleaseWindow(HWND window) {
    const auto record = LookUpWindow(window);
    if (!record) {
        return;
    }
    if (const auto parent = LookUpWindow(record->parent)) {
        std::erase(parent->children, window);
    }
    if (record->queue) {
        record->queue->DiscardMessagesFor(window);
        record->queue->Timers().KillAllOf(window);
    }
    MirrorRemoved(*record);
    if (record->IsTopLevel()) {
        DestroyMenuOfWindow(*record);
    }
    for (HWND other : AllWindows()) {
        const auto owned = LookUpWindow(other);
        if (owned && owned->owner == window) {
            owned->owner = nullptr;
        }
    }
    RemoveWindow(window);
}

// WM_DESTROY goes to a window before its children, WM_NCDESTROY after them.
void DestroyTree(HWND window) {
    const auto record = LookUpWindow(window);
    if (!record) {
        return;
    }
    record->destroying = true;
    SendToWindow(window, WM_DESTROY);
    for (HWND child : std::vector<HWND>(record->children)) {
        const auto childRecord = LookUpWindow(child);
        if (childRecord && !childRecord->destroying) {
            DestroyTree(child);
        }
    }
    SendToWindow(window, WM_NCDESTROY);
    ReleaseWindow(window);
}

} // namespace

void DestroyRefusedWindow(HWND window) {
    if (const auto record = LookUpWindow(window)) {
        record->destroying = true;
        SendToWindow(window, WM_NCDESTROY);
        ReleaseWindow(window);
    }
}

void DropAllWindows() {
    for (HWND window : AllWindows()) {
        if (const auto record = LookUpWindow(window)) {
            MirrorRemoved(*record);
        }
    }
    ClearWindowTable();
}

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI DestroyWindow(HWND window) try {
    WindowRecord* record = ValidWindow(window);
    if (record == nullptr) {
        return FALSE;
    }
    if (record->destroying) {
        // Already on its way out; the first call finishes the job.
        return TRUE;
    }
    const auto keep = LookUpWindow(window);
    keep->destroying = true;

    // Owned windows go first, completely.
    for (HWND other : AllWindows()) {
        const auto owned = LookUpWindow(other);
        if (owned && owned->owner == window && !owned->destroying) {
            DestroyWindow(other);
        }
    }
    if ((keep->style & WS_VISIBLE) != 0) {
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    GiveUpInputState(window);
    DestroyTree(window);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI IsWindow(HWND window) {
    return LookUpWindow(window) ? TRUE : FALSE;
}
