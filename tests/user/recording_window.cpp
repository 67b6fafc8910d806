#include "recording_window.h"

#include <win32_test.h>

std::vector<LoggedMessage> RecordingWindowTest::log;
MessageHandler RecordingWindowTest::handler;

void RecordingWindowTest::SetUp() {
    win32test::ResetPlatform();
    log.clear();
    handler = nullptr;
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &RecordingProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = recordingClassName;
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
}

void RecordingWindowTest::TearDown() {
    handler = nullptr;
    win32test::ResetPlatform();
}

LRESULT CALLBACK RecordingWindowTest::RecordingProcedure(HWND window, UINT message, WPARAM wParam,
                                                         LPARAM lParam) {
    const LoggedMessage entry{window, message, wParam, lParam};
    log.push_back(entry);
    if (handler) {
        // A copy: the handler may replace itself.
        const MessageHandler current = handler;
        if (const auto answer = current(entry)) {
            return *answer;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND RecordingWindowTest::CreateRecordingWindow(DWORD style, HWND parent, RECT placement,
                                                LPVOID parameter) {
    return CreateWindowExA(0, recordingClassName, "Recording", style, placement.left, placement.top,
                           placement.right - placement.left, placement.bottom - placement.top,
                           parent, nullptr, GetModuleHandleA(nullptr), parameter);
}

std::vector<UINT> RecordingWindowTest::MessagesOf(HWND window) const {
    std::vector<UINT> messages;
    for (const LoggedMessage& entry : log) {
        if (window == nullptr || entry.window == window) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

std::vector<LoggedMessage> RecordingWindowTest::Logged(UINT message) const {
    std::vector<LoggedMessage> matching;
    for (const LoggedMessage& entry : log) {
        if (entry.message == message) {
            matching.push_back(entry);
        }
    }
    return matching;
}

void RecordingWindowTest::ClearLog() {
    log.clear();
}

std::vector<MSG> RecordingWindowTest::Drain(UINT removeFlags) {
    std::vector<MSG> taken;
    MSG message{};
    while (taken.size() < 100 && PeekMessageA(&message, nullptr, 0, 0, removeFlags)) {
        taken.push_back(message);
        if (message.message == WM_PAINT) {
            ValidateRect(message.hwnd, nullptr);
        }
    }
    return taken;
}

std::vector<UINT> RecordingWindowTest::Kinds(const std::vector<MSG>& messages) {
    std::vector<UINT> kinds;
    for (const MSG& message : messages) {
        kinds.push_back(message.message);
    }
    return kinds;
}

std::vector<MSG> RecordingWindowTest::DispatchQueued() {
    constexpr std::size_t mostTaken = 100; // a loop that posts to itself still ends
    std::vector<MSG> taken;
    MSG message{};
    while (taken.size() < mostTaken && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_PAINT) {
            ValidateRect(message.hwnd, nullptr);
            continue;
        }
        taken.push_back(message);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return taken;
}
