// Creation, binding and destruction: what a Window sees of its own window's life, whichever way
// that window ends, and the calls that Destroy makes in each state.
#include "Application.h"
#include "MessageLog.h"
#include "Window.h"
#include "WindowClass.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class WindowLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ASSERT_EQ(InitFramework(), 1);
    }
};

constexpr DWORD popupStyle = WS_POPUP;

// Records the calls that Destroy makes through the virtual operations.
class ObservedWindow : public LoggingWindow {
public:
    BOOL IsWindow() override {
        calls.push_back("IsWindow");
        return LoggingWindow::IsWindow();
    }
    LONG SetWindowLong(int index, LONG value) override {
        calls.push_back("SetWindowLong " + std::to_string(index) + " " + std::to_string(value));
        return LoggingWindow::SetWindowLong(index, value);
    }
    std::vector<std::string> calls;
};

bool ReceivedFor(const LoggingWindow& window, HWND hwnd) {
    for (const ReceivedMessage& m : window.received) {
        if (m.hwnd == hwnd) {
            return true;
        }
    }
    return false;
}

TEST_F(WindowLifecycleTest, CreateBindsAtWmCreateWhileHandleIsStillNull) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "bound", nullptr, nullptr), 1);
    ASSERT_NE(window.handle, nullptr);

    // Nothing before WM_CREATE reaches the object; WM_CREATE comes first, for the new window,
    // while the object's own handle is still null.
    ASSERT_FALSE(window.received.empty());
    const ReceivedMessage& first = window.received.front();
    EXPECT_EQ(first.message, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(first.hwnd, window.handle);
    EXPECT_EQ(first.handleDuringCall, nullptr);
    EXPECT_FALSE(window.Received(WM_NCCREATE));
    EXPECT_FALSE(window.Received(WM_GETMINMAXINFO));

    const CREATESTRUCTA& creation = window.creation;
    EXPECT_EQ(creation.lpCreateParams, static_cast<Window*>(&window));
    EXPECT_EQ(creation.x, 0);
    EXPECT_EQ(creation.y, 0);
    EXPECT_EQ(creation.cx, 100);
    EXPECT_EQ(creation.cy, 100);
    EXPECT_EQ(creation.hwndParent, nullptr);
    EXPECT_EQ(creation.hInstance, ::GetModuleHandleA(nullptr));
    EXPECT_EQ(window.creationTitle, "bound");
    // No class name means the default class.
    EXPECT_EQ(window.creationClass, "_VeWndCls");

    // The binding is the whole pointer, not its low half.
    EXPECT_EQ(::GetWindowLongPtrA(window.handle, GWLP_USERDATA),
              reinterpret_cast<LONG_PTR>(static_cast<Window*>(&window)));

    window.received.clear();
    EXPECT_EQ(window.SendMessage(WM_APP, 1, 2), 0);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].handleDuringCall, window.handle);
}

TEST_F(WindowLifecycleTest, CreateOfAChildPassesTheParentsHandle) {
    Window parent;
    LoggingWindow child;
    ASSERT_EQ(parent.Create(WS_OVERLAPPED, 0, nullptr, "parent", nullptr, nullptr), 1);
    ASSERT_EQ(child.Create(WS_CHILD, 0, "_VeWndCls", "child", &parent, nullptr), 1);
    EXPECT_EQ(::GetParent(child.handle), parent.handle);
    EXPECT_EQ(child.creation.hwndParent, parent.handle);
    EXPECT_EQ(child.creationClass, "_VeWndCls");
}

// Each way a bound window can end; the object must see nothing of it. From a destruction of
// its own (Destroy, the destructor) it sees no message at all, not even the hiding of a visible
// window.
struct Ending {
    const char* name;
    bool ownDestruction;
    std::function<void(std::unique_ptr<LoggingWindow>&, Window& parent)> end;
};

TEST_F(WindowLifecycleTest, ABoundObjectNeverSeesItsWindowsDestruction) {
    const Ending endings[] = {
        {"Destroy", true, [](auto& window, Window&) { window->Destroy(); }},
        {"destructor", true, [](auto& window, Window&) { window.reset(); }},
        {"DestroyWindow", false, [](auto& window, Window&) { ::DestroyWindow(window->handle); }},
        {"WM_CLOSE to the default handler", false,
         [](auto& window, Window&) { window->SendMessage(WM_CLOSE, 0, 0); }},
        {"parent destroyed", false, [](auto&, Window& parent) { parent.Destroy(); }},
    };
    for (const Ending& ending : endings) {
        Window parent;
        ASSERT_EQ(parent.Create(WS_OVERLAPPED | WS_VISIBLE, 0, nullptr, "parent", nullptr, nullptr),
                  1);
        auto window = std::make_unique<LoggingWindow>();
        std::vector<UINT> seen;
        window->onMessage = [&seen](HWND, UINT message, WPARAM, LPARAM) {
            seen.push_back(message);
        };
        ASSERT_EQ(window->Create(WS_CHILD | WS_VISIBLE, 0, nullptr, "child", &parent, nullptr), 1);
        HWND hwnd = window->handle;
        seen.clear();

        ending.end(window, parent);

        EXPECT_FALSE(::IsWindow(hwnd)) << ending.name;
        if (ending.ownDestruction) {
            EXPECT_TRUE(seen.empty()) << ending.name << ": " << seen.front();
        }
        for (UINT message : seen) {
            EXPECT_NE(message, static_cast<UINT>(WM_DESTROY)) << ending.name;
            EXPECT_NE(message, static_cast<UINT>(WM_NCDESTROY)) << ending.name;
        }
        if (window) {
            // Ended by the platform: the object is Stale until something clears it.
            EXPECT_EQ(window->IsWindow(), FALSE) << ending.name;
            window->Destroy();
            EXPECT_EQ(window->handle, nullptr) << ending.name;
        }
    }
}

TEST_F(WindowLifecycleTest, DestroyMakesOnlyTheCallsItsStateNeeds) {
    // Empty: only IsWindow, with a null handle.
    {
        ObservedWindow window;
        window.Destroy();
        EXPECT_EQ(window.calls, (std::vector<std::string>{"IsWindow"}));
        EXPECT_EQ(window.handle, nullptr);
    }
    // Bound: unbind through SetWindowLong, then destroy; nothing of the destruction arrives.
    {
        ObservedWindow window;
        ASSERT_EQ(window.Create(popupStyle | WS_VISIBLE, 0, nullptr, "bound", nullptr, nullptr), 1);
        HWND hwnd = window.handle;
        window.calls.clear();
        window.received.clear();
        window.Destroy();
        EXPECT_EQ(window.calls, (std::vector<std::string>{"IsWindow", "SetWindowLong -21 0"}));
        EXPECT_TRUE(window.received.empty());
        EXPECT_FALSE(::IsWindow(hwnd));
        EXPECT_EQ(window.handle, nullptr);
    }
    // Stale: the window ended by itself; no unbinding and no second destruction.
    {
        ObservedWindow window;
        ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "stale", nullptr, nullptr), 1);
        const int liveBefore = win32test::LiveWindowCount();
        ASSERT_NE(::DestroyWindow(window.handle), 0);
        ASSERT_EQ(win32test::LiveWindowCount(), liveBefore - 1);
        Window bystander;
        ASSERT_EQ(bystander.Create(popupStyle, 0, nullptr, "bystander", nullptr, nullptr), 1);
        window.calls.clear();
        window.Destroy();
        EXPECT_EQ(window.calls, (std::vector<std::string>{"IsWindow"}));
        EXPECT_EQ(window.handle, nullptr);
        EXPECT_TRUE(::IsWindow(bystander.handle));
    }
}

TEST_F(WindowLifecycleTest, CreateOnABoundObjectReplacesItsWindowSilently) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "old", nullptr, nullptr), 1);
    HWND old = window.handle;
    window.received.clear();

    ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "new", nullptr, nullptr), 1);
    EXPECT_FALSE(::IsWindow(old));
    EXPECT_FALSE(ReceivedFor(window, old));
    ASSERT_NE(window.handle, nullptr);
    EXPECT_NE(window.handle, old);
    EXPECT_EQ(win32test::LiveWindowCount(), 1);

    window.received.clear();
    window.PostMessage(WM_APP, 0, 0);
    MSG message{};
    ASSERT_NE(::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE), 0);
    ::DispatchMessageA(&message);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].hwnd, window.handle);
}

TEST_F(WindowLifecycleTest, CreateOnAStaleObjectCreatesAFreshWindow) {
    Window window;
    ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "first", nullptr, nullptr), 1);
    window.SendMessage(WM_CLOSE, 0, 0);
    ASSERT_EQ(window.IsWindow(), FALSE);
    ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "second", nullptr, nullptr), 1);
    EXPECT_NE(window.IsWindow(), FALSE);
    EXPECT_EQ(win32test::LiveWindowCount(), 1);
}

TEST_F(WindowLifecycleTest, FailedCreateShowsOneErrorBoxAndLeavesTheObjectEmpty) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* className;
        const char* numberLine;
    };
    const Case cases[] = {
        {"platform failure",
         [] {
             win32test::InjectFailure(win32test::Fault::CreateWindowExA, ERROR_NOT_ENOUGH_MEMORY);
         },
         nullptr, "Number 8\n"},
        {"unknown class", [] {}, "NoSuchClass", "Number 1407\n"},
    };
    for (const Case& test : cases) {
        win32test::ResetPlatform();
        ASSERT_EQ(InitFramework(), 1);
        LoggingWindow window;
        ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "old", nullptr, nullptr), 1);
        HWND old = window.handle;
        window.received.clear();
        test.arrange();

        EXPECT_EQ(window.Create(popupStyle, 0, test.className, "t", nullptr, nullptr), 0)
            << test.name;
        EXPECT_EQ(window.handle, nullptr) << test.name;
        EXPECT_FALSE(::IsWindow(old)) << test.name;
        EXPECT_TRUE(window.received.empty()) << test.name;

        const auto boxes = win32test::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << test.name;
        EXPECT_EQ(boxes[0].caption, "Vesko Framework Error") << test.name;
        EXPECT_NE(boxes[0].text.find(test.numberLine), std::string::npos) << boxes[0].text;
        const std::string position = "Occured in file\nVesko.h\nLine 3674";
        EXPECT_NE(boxes[0].text.find(position), std::string::npos) << boxes[0].text;
    }
}

// Refuses its creation from WM_CREATE.
class RefusingWindow : public LoggingWindow {
public:
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        LoggingWindow::HandleMessage(hwnd, message, wParam, lParam);
        return message == WM_CREATE ? -1 : 0;
    }
};

TEST_F(WindowLifecycleTest, AWindowRefusingWmCreateFailsCreateWithoutSeeingItsDestruction) {
    RefusingWindow window;
    EXPECT_EQ(window.Create(popupStyle, 0, nullptr, "refused", nullptr, nullptr), 0);
    EXPECT_EQ(window.handle, nullptr);
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_TRUE(window.Received(WM_CREATE));
    EXPECT_FALSE(window.Received(WM_DESTROY));
    EXPECT_FALSE(window.Received(WM_NCDESTROY));
    EXPECT_EQ(win32test::MessageBoxes().size(), 1u);
}

TEST_F(WindowLifecycleTest, AWindowWithoutItsOwnHandlerBehavesAsTheDefaultHandler) {
    Window framework;
    ASSERT_EQ(framework.Create(popupStyle, 0, nullptr, "same text", nullptr, nullptr), 1);
    HWND plain = ::CreateWindowExA(0, "_VeWndCls", "same text", popupStyle, 0, 0, 100, 100, nullptr,
                                   nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(plain, nullptr);
    // Created without a creation parameter, the plain window is never bound.
    EXPECT_EQ(::GetWindowLongPtrA(plain, GWLP_USERDATA), 0);

    struct Probe {
        UINT message;
        WPARAM wParam;
    };
    const Probe probes[] = {{WM_GETTEXTLENGTH, 0}, {WM_NCACTIVATE, 1}, {WM_APP, 0}, {WM_USER, 3}};
    for (const Probe& probe : probes) {
        EXPECT_EQ(framework.SendMessage(probe.message, probe.wParam, 0),
                  ::SendMessageA(plain, probe.message, probe.wParam, 0))
            << probe.message;
    }
    char text[16] = {};
    EXPECT_EQ(framework.SendMessage(WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 9);
    EXPECT_STREQ(text, "same text");

    // Both close through the default handler.
    framework.SendMessage(WM_CLOSE, 0, 0);
    ::SendMessageA(plain, WM_CLOSE, 0, 0);
    EXPECT_EQ(framework.IsWindow(), FALSE);
    EXPECT_FALSE(::IsWindow(plain));
}

TEST_F(WindowLifecycleTest, AHandMadeWmCreateWithoutCreationDataKeepsTheBinding) {
    LoggingWindow window;
    ASSERT_EQ(window.Create(popupStyle, 0, nullptr, "bound", nullptr, nullptr), 1);
    window.received.clear();
    window.SendMessage(WM_CREATE, 0, 0);
    EXPECT_EQ(::GetWindowLongPtrA(window.handle, GWLP_USERDATA),
              reinterpret_cast<LONG_PTR>(static_cast<Window*>(&window)));
    EXPECT_TRUE(window.Received(WM_CREATE));
}

// An application object with a window: the binding holds the Window part, which does not start
// at the object's own address.
class ApplicationWindow : public Application, public LoggingWindow {};

TEST_F(WindowLifecycleTest, TheBindingHoldsTheWindowPartOfAnObjectWithSeveralBases) {
    ApplicationWindow object;
    Window* windowPart = &object;
    ASSERT_NE(static_cast<void*>(windowPart), static_cast<void*>(&object));
    ASSERT_EQ(object.Create(popupStyle, 0, nullptr, "app", nullptr, nullptr), 1);
    EXPECT_EQ(::GetWindowLongPtrA(object.handle, GWLP_USERDATA),
              reinterpret_cast<LONG_PTR>(windowPart));
    object.received.clear();
    ::SendMessageA(object.handle, WM_APP, 5, 6);
    ASSERT_EQ(object.received.size(), 1u);
    EXPECT_EQ(object.received[0].wParam, 5u);
}

} // namespace
