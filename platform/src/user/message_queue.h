// The message queue of one thread: posted messages in FIFO order, then the quit request. Paint
// messages are not queued; the retrieval functions make them from the windows' update regions.
#ifndef TESSIVANE_PLATFORM_MESSAGE_QUEUE_H
#define TESSIVANE_PLATFORM_MESSAGE_QUEUE_H

#include <windows.h>

#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace win32::internal {

// Which messages a GetMessageA/PeekMessageA call asks for.
struct MessageFilter {
    HWND window = nullptr; // null: every window of the thread and the thread's own messages
    UINT first = 0;        // first and last both 0: every message
    UINT last = 0;

    bool Accepts(HWND target, UINT message) const;
};

class MessageQueue {
public:
    // The queue belongs to the thread that makes it.
    MessageQueue();

    // Safe from any thread; a post from another thread wakes a waiting pump.
    void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The oldest posted message that the filter accepts, removed when `remove` is set.
    bool TakePosted(const MessageFilter& filter, bool remove, MSG& message);

    void RequestQuit(int exitCode);
    // WM_QUIT when a quit was requested; taking it with `remove` ends the request.
    bool TakeQuit(bool remove, MSG& message);

    // Messages posted to a window that is going away are never delivered.
    void DiscardMessagesFor(HWND window);
    void Clear();

private:
    std::thread::id owner_;
    std::mutex mutex_;
    std::deque<MSG> posted_;
    bool quitRequested_ = false;
    int quitCode_ = 0;
};

// The calling thread's queue, made on first use.
std::shared_ptr<MessageQueue> CurrentThreadQueue();

// Milliseconds of the monotonic clock, for MSG::time. Deliberately not GetTickCount, which a
// test may script as a sequence of readings.
DWORD MessageTime();

} // namespace win32::internal

#endif
