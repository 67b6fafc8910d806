// The scribble pad driven with injected pointer events: a drag draws along its path, and a
// move with no button held draws nothing.
#include "ExampleRun.h"

#include <gtest/gtest.h>

extern "C" int WINAPI scribble_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

std::uint32_t Pixel(const win32test::PresentedSurface& frame, int x, int y) {
    return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

void Move(ExampleRun& run, POINT point) {
    run.Then([point](HWND window) { win32test::InjectPointerMove(window, point); });
}

void Button(ExampleRun& run, POINT point, bool down) {
    run.Then([point, down](HWND window) {
        win32test::InjectPointerButton(window, point, win32test::MouseButton::Left, down);
    });
}

TEST(ScribbleExample, DrawsAlongTheDraggedPathOnly) {
    win32test::ResetPlatform();
    {
        ExampleRun run("Scribble");
        Move(run, {100, 100}); // no button: nothing drawn
        Button(run, {20, 20}, true);
        Move(run, {60, 20});
        Move(run, {60, 60});
        Button(run, {60, 60}, false);
        Move(run, {150, 150}); // released: nothing drawn
        EXPECT_EQ(run.Run(scribble_WinMain), 0);
        ASSERT_TRUE(run.WindowFound());
        const auto& frame = run.LastFrame();
        ASSERT_GE(frame.width, 160);
        ASSERT_GE(frame.height, 160);
        for (int x = 20; x <= 60; ++x) {
            EXPECT_EQ(Pixel(frame, x, 20), black) << x;
        }
        for (int y = 20; y <= 60; ++y) {
            EXPECT_EQ(Pixel(frame, 60, y), black) << y;
        }
        // Off the path: untouched.
        for (const POINT point : {POINT{19, 20}, POINT{40, 21}, POINT{61, 40}, POINT{60, 61},
                                  POINT{100, 100}, POINT{150, 150}, POINT{80, 80}}) {
            EXPECT_EQ(Pixel(frame, point.x, point.y), white) << point.x << ", " << point.y;
        }
    }
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    win32test::ResetPlatform();
}

} // namespace
