// Messages sent between threads: the sender waits, and meanwhile handles what other threads send
// to it, so two threads sending to each other cannot deadlock.
#ifndef TESSIVANE_PLATFORM_SENT_MESSAGES_H
#define TESSIVANE_PLATFORM_SENT_MESSAGES_H

#include "user/message_queue.h"

namespace win32::internal {

// Handles every message other threads have sent to the queue's thread, oldest first.
void HandleSentMessages(MessageQueue& queue);
// Sends to a window of another thread and waits for the answer; 0 when that thread has ended.
LRESULT SendToOtherThread(MessageQueue& target, HWND window, UINT message, WPARAM wParam,
                          LPARAM lParam);

} // namespace win32::internal

#endif
