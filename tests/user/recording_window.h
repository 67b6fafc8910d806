// A window class for tests whose procedure logs every message and lets a test answer some of
// them itself; everything else goes to DefWindowProcA.
#ifndef TESSIVANE_TESTS_RECORDING_WINDOW_H
#define TESSIVANE_TESTS_RECORDING_WINDOW_H

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

struct LoggedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Returns a result to answer the message, or nothing to pass it to DefWindowProcA.
using MessageHandler = std::function<std::optional<LRESULT>(const LoggedMessage&)>;

constexpr const char* recordingClassName = "RecordingWindow";

class RecordingWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam);

    // A top-level WS_SYSMENU window at (0, 0) of 100 by 100 unless told otherwise.
    HWND CreateRecordingWindow(DWORD style = WS_SYSMENU, HWND parent = nullptr,
                               RECT placement = RECT{0, 0, 100, 100}, LPVOID parameter = nullptr);

    // The messages `window` received, in order; all windows' with a null window.
    std::vector<UINT> MessagesOf(HWND window = nullptr) const;
    std::vector<LoggedMessage> Logged(UINT message) const;
    // Takes everything queued (without waiting), as a pump would; WM_PAINT is validated.
    static std::vector<MSG> Drain(UINT removeFlags = PM_REMOVE);
    static std::vector<UINT> Kinds(const std::vector<MSG>& messages);
    void ClearLog();
    // Takes everything queued, translating and dispatching it as a message loop does (paint
    // messages only validate); returns what was taken, paint messages left out.
    static std::vector<MSG> DispatchQueued();

    static std::vector<LoggedMessage> log;
    static MessageHandler handler;
};

#endif
