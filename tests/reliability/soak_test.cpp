// The program composing 100,000 frames on the headless display: the count of live GDI objects
// stays the same from the first frame to the last, and resident memory grows by less than 1 MB
// once the first frames have warmed every cache.
#include "ScriptedProgramRun.h"

#include <win32_test.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace {

constexpr int framesToCompose = 100'000;
constexpr int warmUpFrames = 1'000;
constexpr std::int64_t allowedGrowth = 1 << 20;

std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    statm >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

class SoakTest : public testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override { win32test::ResetPlatform(); }
};

TEST_F(SoakTest, HundredThousandFramesKeepObjectsAndMemoryLevel) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer resident memory is the sanitizer's; LeakSanitizer "
                    "checks for leaks there";
#endif
    // Nearly every pass composes a frame: a pause is over by the next pass.
    ScriptedProgramRun run(ScriptedProgramRun::Clock{10, true});
    int objectsAtFirstFrame = -1;
    int fewestObjects = 0;
    int mostObjects = 0;
    std::int64_t residentAfterWarmUp = -1;
    std::int64_t residentAtEnd = -1;
    std::size_t sleepsAfterWarmUp = 0;
    bool closing = false;
    run.EveryPass([&](int, int frames, HWND window) {
        if (frames == 0 || closing) {
            return;
        }
        const int objects = win32test::LiveGdiObjectCount();
        if (objectsAtFirstFrame < 0) {
            objectsAtFirstFrame = fewestObjects = mostObjects = objects;
        }
        fewestObjects = std::min(fewestObjects, objects);
        mostObjects = std::max(mostObjects, objects);
        if (frames >= warmUpFrames && residentAfterWarmUp < 0) {
            residentAfterWarmUp = ResidentBytes();
            sleepsAfterWarmUp = win32test::SleepCalls().size();
        }
        if (frames >= framesToCompose) {
            residentAtEnd = ResidentBytes();
            closing = true;
            win32test::InjectClose(window);
        }
    });
    ASSERT_EQ(run.RunWinMain(), 0);
    ASSERT_GE(run.FramesComposed(), framesToCompose);

    EXPECT_GT(objectsAtFirstFrame, 0);
    EXPECT_EQ(fewestObjects, objectsAtFirstFrame);
    EXPECT_EQ(mostObjects, objectsAtFirstFrame);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);

    // The test interface's own record of Sleep calls grows by one entry a pass; that is not
    // the program's memory.
    const auto recordGrowth = static_cast<std::int64_t>(
        (win32test::SleepCalls().size() - sleepsAfterWarmUp) * sizeof(DWORD));
    ASSERT_GT(residentAfterWarmUp, 0);
    EXPECT_LT(residentAtEnd - residentAfterWarmUp - recordGrowth, allowedGrowth)
        << "after warm-up " << residentAfterWarmUp << " bytes, at the end " << residentAtEnd;
}

} // namespace
