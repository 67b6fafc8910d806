// Writes the frame the demo shows during its first pause (stretch 0), composed by the demo's
// own code on the headless display, as a PPM file for the screenshot comparison.
//
//   tessivane-e2e-expected-frame OUTPUT.ppm
#include "portable_pixmap.h"

#include <win32_test.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

namespace {

// The window is painted once before the first frame is composed, then with the frame.
constexpr int presentsUntilFirstFrame = 2;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    setenv("TESSIVANE_DRIVER", "headless", 1);
    // A clock that never moves holds the animation in its first pause, at stretch 0.
    win32test::SetPerformanceCounter([] { return std::int64_t{0}; });
    win32test::PresentedSurface frame;
    win32test::SetPumpHook([&frame] {
        const HWND window = GetActiveWindow();
        if (frame.pixels.empty() && window != nullptr &&
            win32test::PresentCount(window) >= presentsUntilFirstFrame) {
            frame = win32test::ReadPresentedSurface(window);
            win32test::InjectClose(window);
        }
    });
    char noArguments[] = "";
    const int result = WinMain(GetModuleHandleA(nullptr), nullptr, noArguments, SW_SHOWDEFAULT);
    if (result != 0 || frame.pixels.empty()) {
        std::fprintf(stderr, "%s: the demo ended with %d before showing its first frame\n", argv[0],
                     result);
        return 1;
    }
    const e2e::Pixmap pixmap{frame.width, frame.height, frame.pixels};
    if (!e2e::WritePixmap(argv[1], pixmap)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
