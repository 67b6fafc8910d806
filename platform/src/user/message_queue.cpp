#include "user/message_queue.h"

#include "kernel/kernel_object_table.h"
#include "kernel/threads.h"

#include <ctime>
#include <unordered_map>

namespace win32::internal {
namespace {

DWORD KindOfPosted(UINT message) {
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST) {
        return QS_KEY;
    }
    if (message == WM_MOUSEMOVE) {
        return QS_MOUSEMOVE;
    }
    if (message > WM_MOUSEMOVE && message <= WM_MOUSELAST) {
        return QS_MOUSEBUTTON;
    }
    return QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
}

// The queues of running threads by thread identifier, for PostThreadMessageA.
struct QueueRegistry {
    std::mutex mutex;
    std::unordered_map<DWORD, std::weak_ptr<MessageQueue>> queues;
};

// Never destroyed: threads that still run while the process exits may post.
QueueRegistry& Registry() {
    static QueueRegistry& registry = *new QueueRegistry;
    return registry;
}

// Holds the thread's queue; as the thread ends, the queue stops taking messages sent to it.
class QueueOwner {
public:
    QueueOwner() = default;
    QueueOwner(const QueueOwner&) = delete;
    QueueOwner& operator=(const QueueOwner&) = delete;
    ~QueueOwner() { Release(); }

    void Release() {
        if (!queue) {
            return;
        }
        queue->End();
        {
            QueueRegistry& registry = Registry();
            const std::lock_guard lock(registry.mutex);
            registry.queues.erase(queue->ThreadId());
        }
        queue.reset();
    }

    std::shared_ptr<MessageQueue> queue;
};

thread_local QueueOwner currentOwner;

// A layer thread's queue goes before its handle is signalled, so whoever waited for the thread
// finds no queue left to post to.
const ThreadEndHook queueRelease{[] { currentOwner.Release(); }};

} // namespace

MessageQueue::MessageQueue()
    : owner_(std::this_thread::get_id()), threadId_(GetCurrentThreadId()) {}

bool MessageFilter::Accepts(HWND target, UINT message) const {
    if (window == reinterpret_cast<HWND>(-1)) {
        if (target != nullptr) {
            return false;
        }
    } else if (window != nullptr && target != window) {
        return false;
    }
    if (first == 0 && last == 0) {
        return true;
    }
    return message >= first && message <= last;
}

void MessageQueue::NoteArrival() {
    arrivals_.fetch_add(1, std::memory_order_release);
    if (!OwnedByCallingThread()) {
        NotifyKernelWaiters();
    }
}

void MessageQueue::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(MSG{window, message, wParam, lParam, MessageTime(), POINT{0, 0}});
    }
    NoteArrival();
}

bool MessageQueue::TakePosted(const MessageFilter& filter, bool remove, MSG& message) {
    std::lock_guard lock(mutex_);
    for (auto entry = posted_.begin(); entry != posted_.end(); ++entry) {
        if (filter.Accepts(entry->hwnd, entry->message)) {
            message = *entry;
            if (remove) {
                posted_.erase(entry);
            }
            return true;
        }
    }
    return false;
}

void MessageQueue::RequestQuit(int exitCode) {
    {
        std::lock_guard lock(mutex_);
        quitRequested_ = true;
        quitCode_ = exitCode;
    }
    NoteArrival();
}

bool MessageQueue::TakeQuit(bool remove, MSG& message) {
    std::lock_guard lock(mutex_);
    if (!quitRequested_) {
        return false;
    }
    message =
        MSG{nullptr, WM_QUIT,       static_cast<WPARAM>(static_cast<std::intptr_t>(quitCode_)),
            0,       MessageTime(), POINT{0, 0}};
    if (remove) {
        quitRequested_ = false;
    }
    return true;
}

bool MessageQueue::PushSent(std::shared_ptr<SentMessage> sent) {
    {
        std::lock_guard lock(mutex_);
        if (ended_) {
            return false;
        }
        sent_.push_back(std::move(sent));
        hasSent_.store(true, std::memory_order_release);
    }
    NoteArrival();
    return true;
}

std::shared_ptr<SentMessage> MessageQueue::TakeSent() {
    std::lock_guard lock(mutex_);
    if (sent_.empty()) {
        return nullptr;
    }
    auto sent = std::move(sent_.front());
    sent_.pop_front();
    hasSent_.store(!sent_.empty(), std::memory_order_release);
    return sent;
}

DWORD MessageQueue::QueuedKinds() {
    std::lock_guard lock(mutex_);
    DWORD kinds = sent_.empty() ? 0 : QS_SENDMESSAGE;
    if (quitRequested_) {
        kinds |= QS_POSTMESSAGE | QS_ALLPOSTMESSAGE;
    }
    for (const MSG& entry : posted_) {
        kinds |= KindOfPosted(entry.message);
    }
    return kinds;
}

void MessageQueue::DiscardMessagesFor(HWND window) {
    std::lock_guard lock(mutex_);
    std::erase_if(posted_, [window](const MSG& entry) { return entry.hwnd == window; });
}

void MessageQueue::Clear() {
    {
        std::lock_guard lock(mutex_);
        posted_.clear();
        quitRequested_ = false;
        quitCode_ = 0;
    }
    timers_.Clear();
}

void MessageQueue::End() {
    std::deque<std::shared_ptr<SentMessage>> unanswered;
    {
        std::lock_guard lock(mutex_);
        ended_ = true;
        unanswered.swap(sent_);
        hasSent_.store(false, std::memory_order_release);
    }
    for (const auto& sent : unanswered) {
        ReplyToSender(*sent, 0);
    }
}

std::shared_ptr<MessageQueue> CurrentThreadQueue() {
    if (!currentOwner.queue) {
        currentOwner.queue = std::make_shared<MessageQueue>();
        QueueRegistry& registry = Registry();
        const std::lock_guard lock(registry.mutex);
        registry.queues[currentOwner.queue->ThreadId()] = currentOwner.queue;
    }
    return currentOwner.queue;
}

std::shared_ptr<MessageQueue> QueueOfThread(DWORD threadId) {
    QueueRegistry& registry = Registry();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.queues.find(threadId);
    return found != registry.queues.end() ? found->second.lock() : nullptr;
}

void ReplyToSender(SentMessage& sent, LRESULT result) {
    {
        const std::lock_guard lock(KernelLock());
        if (sent.replied) {
            return;
        }
        sent.result = result;
        sent.replied = true;
    }
    NotifyKernelWaiters();
}

DWORD MessageTime() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<DWORD>(milliseconds);
}

} // namespace win32::internal
