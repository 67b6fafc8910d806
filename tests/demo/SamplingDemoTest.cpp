#include "ComposableDemo.h"
#include "resource.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>

namespace {

class SamplingDemoTest : public testing::Test {
protected:
    void SetUp() override {
        win32test::ResetPlatform();
        ASSERT_NE(InitFramework(), 0);
    }

    // Takes the thread's queued messages; true when a quit request was among them.
    static bool QuitWasPosted() {
        MSG msg;
        bool quit = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) != 0) {
            quit = quit || msg.message == WM_QUIT;
        }
        return quit;
    }
};

TEST_F(SamplingDemoTest, FreshObjectHoldsNothingYet) {
    const int liveObjects = win32test::LiveGdiObjectCount();
    {
        ComposableDemo demo;
        EXPECT_EQ(demo.handle, nullptr);
        EXPECT_EQ(demo.canvas.GetHandle(), nullptr);
        EXPECT_EQ(demo.labelFont.GetHandle(), nullptr);
        EXPECT_EQ(demo.canvasBits, nullptr);
        EXPECT_TRUE(demo.running);
        EXPECT_EQ(demo.stretch, -1.0f);
        EXPECT_EQ(demo.stretchSpeed, -70.0f);
        EXPECT_TRUE(demo.hammersleyPoints.empty());
        EXPECT_TRUE(demo.stratifiedPoints.empty());
        EXPECT_TRUE(demo.randomPoints.empty());
        EXPECT_TRUE(demo.orderedPoints.empty());
    }
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), liveObjects);
}

TEST_F(SamplingDemoTest, DestructionReleasesWindowCanvasAndFont) {
    const int liveObjects = win32test::LiveGdiObjectCount();
    {
        ComposableDemo demo;
        ASSERT_TRUE(demo.MakeFrameResources());
        EXPECT_EQ(win32test::LiveWindowCount(), 1);
        EXPECT_EQ(win32test::LiveGdiObjectCount(), liveObjects + 2);
    }
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), liveObjects);
}

TEST_F(SamplingDemoTest, DestroyingAfterThePlatformDestroyedTheWindow) {
    ComposableDemo demo;
    ASSERT_TRUE(demo.MakeFrameResources());
    HWND window = demo.handle;
    // The default handling of a close destroys the window behind the object's back.
    DefWindowProcA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
}

TEST_F(SamplingDemoTest, CloseAndExitEndTheRunWithoutDestroyingTheWindow) {
    struct Case {
        UINT msg;
        WPARAM wParam;
    };
    for (const Case c :
         {Case{WM_CLOSE, 0}, Case{WM_COMMAND, IDM_EXIT}, Case{WM_COMMAND, MAKEWPARAM(IDM_EXIT, 1)},
          Case{WM_COMMAND, MAKEWPARAM(IDM_EXIT, 0xFFFF)}}) {
        ComposableDemo demo;
        ASSERT_TRUE(demo.MakeFrameResources());
        EXPECT_EQ(demo.HandleMessage(demo.handle, c.msg, c.wParam, 0), 0);
        EXPECT_FALSE(demo.running) << c.msg << " " << c.wParam;
        EXPECT_TRUE(QuitWasPosted()) << c.msg << " " << c.wParam;
        EXPECT_TRUE(IsWindow(demo.handle)) << c.msg << " " << c.wParam;
    }
}

TEST_F(SamplingDemoTest, AboutShowsTheInformationBoxWhateverTheHighBits) {
    for (WPARAM wParam :
         {WPARAM{IDM_ABOUT}, MAKEWPARAM(IDM_ABOUT, 1), MAKEWPARAM(IDM_ABOUT, 0x8000)}) {
        win32test::ResetPlatform();
        ASSERT_NE(InitFramework(), 0);
        ComposableDemo demo;
        ASSERT_TRUE(demo.MakeFrameResources());
        EXPECT_EQ(demo.HandleMessage(demo.handle, WM_COMMAND, wParam, 0), 0);

        const auto boxes = win32test::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u) << wParam;
        EXPECT_EQ(boxes[0].owner, demo.handle);
        EXPECT_EQ(boxes[0].caption, "About");
        EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_ICONINFORMATION));
        // "Tessivane", an empty line and two credit lines.
        const std::string& text = boxes[0].text;
        EXPECT_EQ(text.rfind("Tessivane\n\n", 0), 0u) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
        EXPECT_NE(text.back(), '\n');
        EXPECT_EQ(text.find("\n\n", 11), std::string::npos) << text;
        EXPECT_TRUE(demo.running);
        EXPECT_FALSE(QuitWasPosted());
    }
}

TEST_F(SamplingDemoTest, OtherMessagesGoToTheDefaultHandler) {
    ComposableDemo demo;
    ASSERT_TRUE(demo.MakeFrameResources());
    struct Case {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
    };
    // Each of these has a result of its own from the default handler.
    for (const Case c :
         {Case{WM_COMMAND, 105, 0}, Case{WM_COMMAND, MAKEWPARAM(7, 104), 0},
          Case{WM_GETTEXTLENGTH, 0, 0}, Case{WM_NCHITTEST, 0, 0}, Case{WM_USER + 5, 1, 2}}) {
        EXPECT_EQ(demo.HandleMessage(demo.handle, c.msg, c.wParam, c.lParam),
                  DefWindowProcA(demo.handle, c.msg, c.wParam, c.lParam))
            << c.msg << " " << c.wParam;
    }
    EXPECT_TRUE(demo.running);
    EXPECT_FALSE(QuitWasPosted());
    EXPECT_TRUE(win32test::MessageBoxes().empty());
}

TEST_F(SamplingDemoTest, PaintReturnsOne) {
    ComposableDemo demo;
    ASSERT_TRUE(demo.MakeFrameResources());
    demo.stretch = 0.0f;
    demo.RenderFrame();
    EXPECT_EQ(demo.HandleMessage(demo.handle, WM_PAINT, 0, 0), 1);
}

TEST_F(SamplingDemoTest, MessageOfAnotherWindowIsTrapped) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto routeForeignMessage = [] {
        win32test::ResetPlatform();
        InitFramework();
        ComposableDemo demo;
        demo.MakeFrameResources();
        ComposableDemo other;
        other.MakeFrameResources();
        demo.HandleMessage(other.handle, WM_NULL, 0, 0);
        std::exit(0);
    };
    EXPECT_EXIT(routeForeignMessage(), testing::KilledBySignal(SIGTRAP), "");
}

TEST_F(SamplingDemoTest, AnyWindowIsAcceptedWhileTheHandleIsUnset) {
    ComposableDemo creating;
    ComposableDemo other;
    ASSERT_TRUE(other.MakeFrameResources());
    // As during creation: no handle yet, so the message is served.
    EXPECT_EQ(creating.HandleMessage(other.handle, WM_GETTEXTLENGTH, 0, 0),
              DefWindowProcA(other.handle, WM_GETTEXTLENGTH, 0, 0));
}

} // namespace
