// The message queue of one thread: messages sent from other threads, posted messages in FIFO
// order, the quit request and the thread's timers. Paint messages are not queued; the retrieval
// functions make them from the windows' update regions.
#ifndef TESSIVANE_PLATFORM_MESSAGE_QUEUE_H
#define TESSIVANE_PLATFORM_MESSAGE_QUEUE_H

#include "user/message_filter.h"
#include "user/sent_message.h"
#include "user/thread_timers.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace win32::internal {

class MessageQueue {
public:
    // The queue belongs to the thread that makes it.
    MessageQueue();

    DWORD ThreadId() const { return threadId_; }
    bool OwnedByCallingThread() const { return owner_ == std::this_thread::get_id(); }

    // Safe from any thread; a post from another thread wakes the owner's wait.
    void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The oldest posted message that the filter accepts, removed when `remove` is set.
    bool TakePosted(const MessageFilter& filter, bool remove, MSG& message);

    void RequestQuit(int exitCode);
    // WM_QUIT when a quit was requested; taking it with `remove` ends the request.
    bool TakeQuit(bool remove, MSG& message);

    // From another thread: false when the owning thread has ended.
    bool PushSent(std::shared_ptr<SentMessage> sent);
    bool HasSent() const { return hasSent_.load(std::memory_order_acquire); }
    // The oldest message sent from another thread, or null.
    std::shared_ptr<SentMessage> TakeSent();

    // QS_* bits of the posted messages, the sent ones and the quit request that are there.
    DWORD QueuedKinds();
    // Counts posts, sends and quit requests, so a waiter can tell that something arrived.
    std::uint64_t Arrivals() const { return arrivals_.load(std::memory_order_acquire); }

    // The owning thread's timers; only that thread touches them.
    ThreadTimers& Timers() { return timers_; }

    // Messages posted to a window that is going away are never delivered.
    void DiscardMessagesFor(HWND window);
    void Clear();
    // The owning thread ends: messages sent to it are answered with 0, and later sends fail.
    void End();

private:
    void NoteArrival();

    std::thread::id owner_;
    DWORD threadId_;
    std::mutex mutex_;
    std::deque<MSG> posted_;
    std::deque<std::shared_ptr<SentMessage>> sent_;
    std::atomic<bool> hasSent_{false};
    std::atomic<std::uint64_t> arrivals_{0};
    bool quitRequested_ = false;
    int quitCode_ = 0;
    bool ended_ = false;
    ThreadTimers timers_;
};

// The calling thread's queue, made on first use.
std::shared_ptr<MessageQueue> CurrentThreadQueue();
// The queue of a thread that has made one and still runs, or null.
std::shared_ptr<MessageQueue> QueueOfThread(DWORD threadId);

// Answers a message sent from another thread and wakes its sender.
void ReplyToSender(SentMessage& sent, LRESULT result);

// Milliseconds of the monotonic clock, for MSG::time. Deliberately not GetTickCount, which a
// test may script as a sequence of readings.
DWORD MessageTime();

} // namespace win32::internal

#endif
