// What kinds of messages wait in a thread's queue, as QS_* bits.
#ifndef TESSIVANE_PLATFORM_QUEUE_STATUS_H
#define TESSIVANE_PLATFORM_QUEUE_STATUS_H

#include "user/message_queue.h"

namespace win32::internal {

// For the owning thread: sent, posted and input messages, the quit request, windows to paint
// and due timers.
DWORD QueueStatus(MessageQueue& queue);

} // namespace win32::internal

#endif
