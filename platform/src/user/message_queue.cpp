#include "user/message_queue.h"

#include "common/wakeup.h"

#include <cstdint>
#include <ctime>

namespace win32::internal {

MessageQueue::MessageQueue() : owner_(std::this_thread::get_id()) {}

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

void MessageQueue::Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    {
        std::lock_guard lock(mutex_);
        posted_.push_back(MSG{window, message, wParam, lParam, MessageTime(), POINT{0, 0}});
    }
    if (owner_ != std::this_thread::get_id()) {
        Wake();
    }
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
    std::lock_guard lock(mutex_);
    quitRequested_ = true;
    quitCode_ = exitCode;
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

void MessageQueue::DiscardMessagesFor(HWND window) {
    std::lock_guard lock(mutex_);
    std::erase_if(posted_, [window](const MSG& entry) { return entry.hwnd == window; });
}

void MessageQueue::Clear() {
    std::lock_guard lock(mutex_);
    posted_.clear();
    quitRequested_ = false;
    quitCode_ = 0;
}

std::shared_ptr<MessageQueue> CurrentThreadQueue() {
    thread_local std::shared_ptr<MessageQueue> queue;
    if (!queue) {
        queue = std::make_shared<MessageQueue>();
    }
    return queue;
}

DWORD MessageTime() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                              static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<DWORD>(milliseconds);
}

} // namespace win32::internal
