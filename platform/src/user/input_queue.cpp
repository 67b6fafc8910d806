#include "user/input_queue.h"

#include "common/reset.h"
#include "user/input_state.h"
#include "user/keyboard_state.h"
#include "user/message_dispatch.h"
#include "user/window_table.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace win32::internal {
namespace {

struct QueuedInput {
    std::uint64_t id;
    InputMessage input;
};

struct InputQueue {
    std::mutex mutex;
    std::deque<QueuedInput> entries;
    std::uint64_t nextId = 1;
};

InputQueue& Queue() {
    static InputQueue queue;
    return queue;
}

bool IsHitTestedMessage(UINT message) {
    return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK;
}

// What Win32 does with the hit-test code: client messages for the client area, the non-client
// family (WM_NCMOUSEMOVE, ...) with the code and the screen position for everything else.
void ApplyHitTest(InputMessage& input, LRESULT hit) {
    MSG& message = input.message;
    if (input.captured || hit == HTCLIENT) {
        return;
    }
    message.message = WM_NCMOUSEMOVE + (message.message - WM_MOUSEMOVE);
    message.wParam = static_cast<WPARAM>(hit);
    message.lParam = MAKELPARAM(static_cast<WORD>(message.pt.x), static_cast<WORD>(message.pt.y));
}

LRESULT HitTest(const InputMessage& input) {
    const MSG& message = input.message;
    const LRESULT hit =
        SendToWindow(message.hwnd, WM_NCHITTEST, 0,
                     MAKELPARAM(static_cast<WORD>(message.pt.x), static_cast<WORD>(message.pt.y)));
    // A captured pointer sets no cursor: the capturing window owns it.
    if (!input.captured && TakesInput(message.hwnd)) {
        SendToWindow(message.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(message.hwnd),
                     MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message.message)));
    }
    return hit;
}

// Finds the oldest acceptable entry; drops the ones nobody can take any more.
bool FindCandidate(const MessageFilter& filter, QueuedInput& found) {
    InputQueue& queue = Queue();
    const auto threadQueue = CurrentThreadQueue();
    std::lock_guard lock(queue.mutex);
    for (auto entry = queue.entries.begin(); entry != queue.entries.end();) {
        const MSG& message = entry->input.message;
        const auto record = LookUpWindow(message.hwnd);
        if (!record) {
            entry = queue.entries.erase(entry);
            continue;
        }
        if (record->queue != threadQueue || !filter.Accepts(message.hwnd, message.message)) {
            ++entry;
            continue;
        }
        if (record->destroying || (record->style & WS_DISABLED) != 0) {
            entry = queue.entries.erase(entry);
            continue;
        }
        found = *entry;
        return true;
    }
    return false;
}

// Stores what the hit test made of the entry; false when the entry is gone meanwhile.
bool UpdateEntry(const QueuedInput& updated) {
    InputQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    for (QueuedInput& entry : queue.entries) {
        if (entry.id == updated.id) {
            entry = updated;
            return true;
        }
    }
    return false;
}

void RemoveEntry(std::uint64_t id) {
    InputQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    for (auto entry = queue.entries.begin(); entry != queue.entries.end(); ++entry) {
        if (entry->id == id) {
            queue.entries.erase(entry);
            return;
        }
    }
}

void ClearInputQueue() {
    InputQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    queue.entries.clear();
}

const ResetHook resetInputQueue{ResetStage::Windows, &ClearInputQueue};

} // namespace

void QueueInput(const InputMessage& input) {
    InputQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    if (input.message.message == WM_MOUSEMOVE && !queue.entries.empty()) {
        QueuedInput& last = queue.entries.back();
        if (last.input.message.message == WM_MOUSEMOVE && !last.input.hitTested &&
            last.input.message.hwnd == input.message.hwnd &&
            last.input.captured == input.captured) {
            last.input = input;
            return;
        }
    }
    queue.entries.push_back(QueuedInput{queue.nextId++, input});
}

DWORD PendingInputKinds() {
    InputQueue& queue = Queue();
    const std::lock_guard guard(queue.mutex);
    DWORD kinds = 0;
    for (const QueuedInput& entry : queue.entries) {
        const UINT message = entry.input.message.message;
        if (message >= WM_KEYFIRST && message <= WM_KEYLAST) {
            kinds |= QS_KEY;
        } else if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) {
            kinds |= QS_MOUSEMOVE;
        } else {
            kinds |= QS_MOUSEBUTTON;
        }
    }
    return kinds;
}

bool TakeInput(const MessageFilter& filter, bool remove, MSG& message) {
    QueuedInput candidate{};
    while (FindCandidate(filter, candidate)) {
        InputMessage& input = candidate.input;
        if (!input.hitTested && IsHitTestedMessage(input.message.message)) {
            input.hitTested = true;
            ApplyHitTest(input, HitTest(input));
            if (!UpdateEntry(candidate) || !TakesInput(input.message.hwnd)) {
                RemoveEntry(candidate.id);
                continue;
            }
            // The hit test may have made a non-client message of it, which the filter may not
            // take; the entry stays for a later call.
            if (!filter.Accepts(input.message.hwnd, input.message.message)) {
                continue;
            }
        }
        message = input.message;
        if (remove) {
            RemoveEntry(candidate.id);
            if (input.changedKey != 0) {
                ChangeKeyState(KeyView::Thread, input.changedKey, input.keyDown);
            }
        }
        return true;
    }
    return false;
}

} // namespace win32::internal
