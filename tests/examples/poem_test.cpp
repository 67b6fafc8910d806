// The poem example with its Visual Studio script: the window shows the poem and its version,
// the script's menu and accelerators work, and the check mode tells its resources from a file
// that differs from them.
#include "ExampleRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

extern "C" int WINAPI poem_WinMain(HINSTANCE, HINSTANCE, LPSTR, int);

namespace {

const std::string poemFile = TESSIVANE_SOURCE_DIR "/examples/poem/poem.txt";

int Brightness(std::uint32_t pixel) {
    return static_cast<int>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
}

bool IsInk(std::uint32_t pixel) {
    return Brightness(pixel) < 200;
}

std::uint32_t At(const win32test::PresentedSurface& frame, int x, int y) {
    return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

// Runs of rows with ink in them, from the top: lines of text, or a few of them where one's
// descenders touch the next one's capitals.
int BandsOfInk(const win32test::PresentedSurface& frame, int top, int bottom) {
    int bands = 0;
    bool previousRowHasInk = false;
    for (int y = top; y < bottom; ++y) {
        bool rowHasInk = false;
        for (int x = 0; x < frame.width && !rowHasInk; ++x) {
            rowHasInk = IsInk(At(frame, x, y));
        }
        bands += rowHasInk && !previousRowHasInk ? 1 : 0;
        previousRowHasInk = rowHasInk;
    }
    return bands;
}

// The brightness of the darkest pixel of a part of the frame: 255 where nothing is drawn.
int Darkest(const win32test::PresentedSurface& frame, int left, int top, int right, int bottom) {
    int darkest = 255;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            darkest = std::min(darkest, Brightness(At(frame, x, y)));
        }
    }
    return darkest;
}

std::string MenuText(HMENU menu, UINT position) {
    char text[64] = {};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(PoemExample, ShowsThePoemWithItsVersionAndTellsTheVersionOnF1) {
    win32test::ResetPlatform();
    {
        ExampleRun run("Poem");
        run.Then([](HWND window) {
            const HMENU menu = GetMenu(window);
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(MenuText(menu, 0), "&File");
            EXPECT_EQ(MenuText(menu, 1), "&Help");
            win32test::InjectKey(window, VK_F1, false);
        });
        EXPECT_EQ(run.Run(poem_WinMain), 0);
        ASSERT_TRUE(run.WindowFound());
        const auto& frame = run.LastFrame();
        const int versionTop = frame.height * 7 / 8;
        // The poem in black from the top left, line under line, and nothing of it in the last
        // eighth of the window, where the version stands in grey at the right.
        EXPECT_LT(Darkest(frame, 0, 0, frame.width / 2, frame.height / 4), 60);
        EXPECT_GE(BandsOfInk(frame, 0, versionTop), 4);
        EXPECT_EQ(Darkest(frame, 0, versionTop, frame.width / 2, frame.height), 255);
        const int version = Darkest(frame, frame.width / 2, versionTop, frame.width, frame.height);
        EXPECT_GT(version, 60);
        EXPECT_LT(version, 200);
    }
    const auto boxes = win32test::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Poem");
    EXPECT_EQ(boxes[0].text, "Version 1.2.0.7");
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    win32test::ResetPlatform();
}

TEST(PoemExample, ControlQEndsTheProgram) {
    win32test::ResetPlatform();
    ExampleRun run("Poem");
    run.Then([](HWND window) {
        win32test::InjectKeyDown(window, VK_CONTROL);
        win32test::InjectKey(window, 'Q', false);
    });
    EXPECT_EQ(run.Run(poem_WinMain), 0);
    EXPECT_EQ(win32test::LiveWindowCount(), 0);
    EXPECT_TRUE(win32test::MessageBoxes().empty());
    win32test::ResetPlatform();
}

// Where the check's file comes from: the shipped poem, a file the test writes, or nowhere.
enum class CheckFile { Shipped, Written, Missing };

struct CheckCase {
    const char* name;
    CheckFile file;
    std::string contents; // of a written file
    int exitCode;
};

void PrintTo(const CheckCase& check, std::ostream* out) {
    *out << check.name;
}

class PoemCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PoemCheck, ComparesTheResourcesWithThePoemsFile) {
    win32test::ResetPlatform();
    const CheckCase& check = GetParam();
    std::string file = poemFile;
    if (check.file == CheckFile::Written) {
        file = ::testing::TempDir() + "poem_check_" + check.name + ".txt";
        std::ofstream(file, std::ios::binary) << check.contents;
    } else if (check.file == CheckFile::Missing) {
        file = "/nonexistent/poem.txt";
    }
    const std::string commandLine = "/check " + file;
    {
        ExampleRun run("no window");
        EXPECT_EQ(run.Run(poem_WinMain, commandLine.c_str()), check.exitCode);
        EXPECT_FALSE(run.WindowFound());
    }
    // A failed check says why.
    EXPECT_EQ(win32test::MessageBoxes().size(), check.exitCode == 0 ? 0u : 1u);
    if (check.file == CheckFile::Written) {
        std::remove(file.c_str());
    }
    win32test::ResetPlatform();
}

std::string ShippedPoem() {
    std::ifstream in(poemFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

INSTANTIATE_TEST_SUITE_P(
    Files, PoemCheck,
    ::testing::Values(CheckCase{"shipped", CheckFile::Shipped, "", 0},
                      // One byte short, and one byte changed: the size and the bytes count.
                      CheckCase{"shorter", CheckFile::Written,
                                ShippedPoem().substr(0, ShippedPoem().size() - 1), 1},
                      CheckCase{"changed", CheckFile::Written, "B" + ShippedPoem().substr(1), 1},
                      CheckCase{"missing", CheckFile::Missing, "", 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
