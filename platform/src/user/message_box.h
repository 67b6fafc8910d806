// MessageBoxA and its modal loop, and the observer through which the testing library sees every
// box as it opens, on any driver.
#ifndef TESSIVANE_PLATFORM_MESSAGE_BOX_H
#define TESSIVANE_PLATFORM_MESSAGE_BOX_H

#include <windows.h>

#include <string>

namespace win32::internal {

struct MessageBoxShown {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Called on the calling thread as each box opens, before the display shows it.
using MessageBoxObserver = void (*)(const MessageBoxShown& box);

// Null: nobody watches.
void ObserveMessageBoxes(MessageBoxObserver observer);

} // namespace win32::internal

#endif
