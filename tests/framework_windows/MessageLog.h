// A Window for tests that records every message its HandleMessage receives, together with the
// object's handle at that moment.
#ifndef TESSIVANE_TESTS_MESSAGE_LOG_H
#define TESSIVANE_TESTS_MESSAGE_LOG_H

#include "Window.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct ReceivedMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    HWND handleDuringCall;
};

class LoggingWindow : public Window {
public:
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        received.push_back({hwnd, message, wParam, lParam, handle});
        if (message == WM_CREATE && lParam != 0) {
            // The creation data lives only as long as the call.
            const auto& data = *reinterpret_cast<const CREATESTRUCTA*>(lParam);
            creation = data;
            creationTitle = data.lpszName != nullptr ? data.lpszName : "";
            creationClass = data.lpszClass != nullptr ? data.lpszClass : "";
        }
        if (onMessage) {
            onMessage(hwnd, message, wParam, lParam);
        }
        return Window::HandleMessage(hwnd, message, wParam, lParam);
    }

    bool Received(UINT message) const {
        return std::any_of(received.begin(), received.end(),
                           [message](const ReceivedMessage& m) { return m.message == message; });
    }

    std::vector<ReceivedMessage> received;
    // What the last WM_CREATE carried.
    CREATESTRUCTA creation{};
    std::string creationTitle;
    std::string creationClass;
    // Runs inside HandleMessage, before the default handling.
    std::function<void(HWND, UINT, WPARAM, LPARAM)> onMessage;
};

#endif
