// A plain top-level window that records the WM_COMMAND messages it receives.
#ifndef TESSIVANE_TESTS_RESOURCES_COMMAND_RECORDER_H
#define TESSIVANE_TESTS_RESOURCES_COMMAND_RECORDER_H

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

class CommandRecorder {
public:
    struct Command {
        WPARAM wParam;
        LPARAM lParam;
    };

    CommandRecorder() {
        commands().clear();
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "CommandRecorder";
        EXPECT_NE(RegisterClassExA(&windowClass), 0);
        window = CreateWindowExA(0, "CommandRecorder", "recorder", WS_SYSMENU, 0, 0, 200, 100,
                                 nullptr, nullptr, windowClass.hInstance, nullptr);
        EXPECT_NE(window, nullptr);
    }

    HWND Window() const { return window; }
    static std::vector<Command>& commands() {
        static std::vector<Command> received;
        return received;
    }

private:
    HWND window = nullptr;

    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_COMMAND) {
            commands().push_back({wParam, lParam});
            return 0;
        }
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
};

#endif
