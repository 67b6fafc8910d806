// Window properties by string and by atom, and subclassing through GWLP_WNDPROC.
#include "recording_window.h"

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class WindowPropertiesTest : public RecordingWindowTest {
protected:
    void SetUp() override {
        RecordingWindowTest::SetUp();
        window = CreateRecordingWindow();
    }

    static HANDLE Value(int n) { return reinterpret_cast<HANDLE>(static_cast<INT_PTR>(n)); }

    HWND window = nullptr;
};

TEST_F(WindowPropertiesTest, SetGetReplaceAndRemove) {
    ASSERT_TRUE(SetPropA(window, "Colour", Value(1)));
    ASSERT_TRUE(SetPropA(window, MAKEINTATOM(0xC123), Value(2)));
    EXPECT_EQ(GetPropA(window, "colour"), Value(1)) << "names compare without case";
    EXPECT_EQ(GetPropA(window, MAKEINTATOM(0xC123)), Value(2));
    EXPECT_EQ(GetPropA(window, "Missing"), nullptr);

    ASSERT_TRUE(SetPropA(window, "COLOUR", Value(3)));
    EXPECT_EQ(GetPropA(window, "Colour"), Value(3));
    EXPECT_EQ(RemovePropA(window, "Colour"), Value(3));
    EXPECT_EQ(GetPropA(window, "Colour"), nullptr);
    EXPECT_EQ(RemovePropA(window, "Colour"), nullptr);
    EXPECT_EQ(RemovePropA(window, MAKEINTATOM(0xC123)), Value(2));
}

TEST_F(WindowPropertiesTest, PropertiesGoWithTheWindow) {
    ASSERT_TRUE(SetPropA(window, "Kept", Value(7)));
    DestroyWindow(window);
    const HWND next = CreateRecordingWindow();
    EXPECT_EQ(GetPropA(next, "Kept"), nullptr);
    for (const HWND bad : {window, static_cast<HWND>(nullptr)}) {
        SetLastError(0);
        EXPECT_FALSE(SetPropA(bad, "Kept", Value(1)));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        SetLastError(0);
        EXPECT_EQ(GetPropA(bad, "Kept"), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    }
    SetLastError(0);
    EXPECT_FALSE(SetPropA(next, nullptr, Value(1)));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

using SeenProperties = std::vector<std::pair<std::string, HANDLE>>;

TEST_F(WindowPropertiesTest, EnumPropsVisitsEachPropertyAndAnswersMinusOneWithoutAny) {
    const auto stop = [](HWND, LPCSTR, HANDLE) -> BOOL { return FALSE; };
    EXPECT_EQ(EnumPropsA(window, stop), -1);
    ASSERT_TRUE(SetPropA(window, "One", Value(1)));
    ASSERT_TRUE(SetPropA(window, MAKEINTATOM(0xC200), Value(2)));
    // The callback has no parameter of its own: it writes into a static list.
    static SeenProperties seen;
    seen.clear();
    const auto record = [](HWND, LPCSTR name, HANDLE value) -> BOOL {
        seen.emplace_back(IS_INTRESOURCE(name)
                              ? "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name))
                              : std::string(name),
                          value);
        return TRUE;
    };
    EXPECT_EQ(EnumPropsA(window, record), TRUE);
    EXPECT_EQ(seen, (SeenProperties{{"One", Value(1)}, {"#" + std::to_string(0xC200), Value(2)}}));
    EXPECT_EQ(EnumPropsA(window, stop), FALSE);
}

// Subclassing: the new procedure sees the messages first and hands them on to the old one.
std::vector<std::string> calls;
WNDPROC previousProcedure = nullptr;

LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER) {
        calls.push_back("subclass");
    }
    const LRESULT result = CallWindowProcA(previousProcedure, window, message, wParam, lParam);
    return message == WM_USER ? result + 1 : result;
}

TEST_F(WindowPropertiesTest, SubclassedProcedureChainsToTheOldOne) {
    calls.clear();
    handler = [](const LoggedMessage& entry) -> std::optional<LRESULT> {
        if (entry.message == WM_USER) {
            calls.push_back("original");
            return 10;
        }
        return std::nullopt;
    };
    previousProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
    EXPECT_EQ(previousProcedure, &RecordingProcedure);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&Subclass));

    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 11);
    PostMessageA(window, WM_USER, 0, 0);
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&message);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"subclass", "original", "subclass", "original"}));

    // Putting the old procedure back ends the subclass.
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProcedure));
    calls.clear();
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"original"}));
}

} // namespace
