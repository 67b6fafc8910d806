#include "display/gtk/first_draw_hold.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using win32::display::gtk::FirstDrawHold;

// What happens to a window mapped after a present, one letter a step: M mapped (the draw held),
// P presented, H hidden or closed, w a pump starts that waits, n one that does not.
struct HoldCase {
    const char* name;
    std::string steps;
    // The same steps with D where the held draw is let go and . elsewhere.
    std::string drawn;
};

std::ostream& operator<<(std::ostream& out, const HoldCase& test) {
    return out << test.name;
}

class FirstDrawHoldTest : public testing::TestWithParam<HoldCase> {};

TEST_P(FirstDrawHoldTest, LetsTheDrawGoOnceTheProgramHasItsFrame) {
    const HoldCase& test = GetParam();
    ASSERT_EQ(test.steps.size(), test.drawn.size());
    FirstDrawHold hold;
    std::string drawn;
    for (const char step : test.steps) {
        bool drawsNow = false;
        switch (step) {
        case 'M':
            hold.Hold();
            break;
        case 'P':
        case 'H':
            drawsNow = hold.Release();
            break;
        case 'w':
            drawsNow = hold.PumpStarts(true) && hold.Release();
            break;
        case 'n':
            drawsNow = hold.PumpStarts(false) && hold.Release();
            break;
        default:
            FAIL() << "unknown step " << step;
        }
        drawn += drawsNow ? 'D' : '.';
    }
    EXPECT_EQ(drawn, test.drawn);
    EXPECT_FALSE(hold.Held() && drawn.find('D') != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FirstDrawHoldTest,
    testing::Values(
        // The demo: the two pumps that find and take its next paint, whose present is its first
        // real frame; later presents find nothing held.
        HoldCase{"UntilTheNextPresent", "MnnPnP", "...D.."},
        HoldCase{"ProgramWaitsForMessages", "Mnw", "..D"},
        HoldCase{"ProgramPollsWithoutPresenting", "Mnnnnnnnnnnn", ".........D.."},
        HoldCase{"HiddenWhileHeld", "MnHnP", "..D.."}, HoldCase{"NeverHeld", "PnwH", "...."},
        HoldCase{"MappedAgainCountsAnew", "MnnnnnnnnMnnnnnnnnn", "..................D"}),
    [](const testing::TestParamInfo<HoldCase>& param) { return param.param.name; });

} // namespace
