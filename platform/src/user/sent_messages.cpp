#include "user/sent_messages.h"

#include "kernel/kernel_object_table.h"
#include "user/message_dispatch.h"

namespace win32::internal {
namespace {

// The message from another thread that the calling thread is handling, for InSendMessage and
// ReplyMessage.
thread_local SentMessage* handling = nullptr;

} // namespace

void HandleSentMessages(MessageQueue& queue) {
    while (queue.HasSent()) {
        const auto sent = queue.TakeSent();
        if (!sent) {
            return;
        }
        SentMessage* const outer = handling;
        handling = sent.get();
        const LRESULT result =
            SendToWindow(sent->window, sent->message, sent->wParam, sent->lParam);
        handling = outer;
        ReplyToSender(*sent, result);
    }
}

LRESULT SendToOtherThread(MessageQueue& target, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam) {
    auto sent = std::make_shared<SentMessage>();
    sent->window = window;
    sent->message = message;
    sent->wParam = wParam;
    sent->lParam = lParam;
    if (!target.PushSent(sent)) {
        return 0;
    }
    const auto own = CurrentThreadQueue();
    for (;;) {
        HandleSentMessages(*own);
        std::unique_lock lock(KernelLock());
        KernelCondition().wait(lock, [&] { return sent->replied || own->HasSent(); });
        if (sent->replied) {
            return sent->result;
        }
    }
}

} // namespace win32::internal

using namespace win32::internal;

BOOL WINAPI InSendMessage(void) {
    return handling != nullptr ? TRUE : FALSE;
}

BOOL WINAPI ReplyMessage(LRESULT result) {
    if (handling == nullptr) {
        return FALSE;
    }
    ReplyToSender(*handling, result);
    return TRUE;
}
