#include "display/gtk/map_deferral.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using win32::display::gtk::MapDeferral;

// What happens to a window, one letter a step: S shown with nothing presented, H hidden,
// P presented, w a pump starts that waits, n one that does not, e a pump ended.
struct DeferralCase {
    const char* name;
    std::string steps;
    // The same steps with M where the window is mapped and . elsewhere.
    std::string mapped;
};

std::ostream& operator<<(std::ostream& out, const DeferralCase& test) {
    return out << test.name;
}

class MapDeferralTest : public testing::TestWithParam<DeferralCase> {};

TEST_P(MapDeferralTest, MapsOnceTheProgramHasSomethingToShow) {
    const DeferralCase& test = GetParam();
    ASSERT_EQ(test.steps.size(), test.mapped.size());
    MapDeferral deferral;
    std::string mapped;
    for (const char step : test.steps) {
        bool mapsNow = false;
        switch (step) {
        case 'S':
            deferral.Defer();
            break;
        case 'H':
            deferral.Cancel();
            break;
        case 'P':
            deferral.Presented();
            break;
        case 'w':
            mapsNow = deferral.PumpStarts(true);
            break;
        case 'n':
            mapsNow = deferral.PumpStarts(false);
            break;
        case 'e':
            mapsNow = deferral.PumpEnded();
            break;
        default:
            FAIL() << "unknown step " << step;
        }
        mapped += mapsNow ? 'M' : '.';
    }
    EXPECT_EQ(mapped, test.mapped);
    EXPECT_FALSE(deferral.Deferred() && mapped.find('M') != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MapDeferralTest,
    testing::Values(
        // The demo: two pumps find its first paint, the pump after that paint maps the window,
        // and the paints that follow before the window manager answers are drawn by the map.
        DeferralCase{"AfterThePumpThatFollowsAPresent", "SnenePneP", ".......M."},
        DeferralCase{"PresentDuringAPump", "SnPe", "...M"},
        DeferralCase{"ProgramWaitsForMessages", "Sw", ".M"},
        DeferralCase{"ProgramWaitsAfterPresenting", "SPw", "..M"},
        DeferralCase{"ProgramPollsWithoutPresenting", "Snenenenenenenenene", "................M.."},
        DeferralCase{"HiddenBeforeMapping", "SHPnewe", "......."},
        DeferralCase{"NeverShown", "Pnewe", "....."},
        DeferralCase{"ShownAgainCountsAnew", "SneneneneneneneHSnenene", "......................."},
        DeferralCase{"PresentBeforeShowingCountsNot", "PSnene", "......"}),
    [](const testing::TestParamInfo<DeferralCase>& param) { return param.param.name; });

} // namespace
