#include "display/gtk/window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using win32::display::gtk::WindowPlacement;

// One thing that happens to a window's place: the program (or the layer applying a report)
// gives its rectangle, the desktop reports where the outer frame stands, or the window manager
// tells its frame (the window's size with it in `right` and `bottom`).
struct PlacementStep {
    enum Kind { Request, Report, Frame } kind;
    RECT rect;
    // "moved to X,Y" or "stays" for a request or a frame, "news" or "known" for a report.
    std::string outcome;
};

struct PlacementCase {
    const char* name;
    std::vector<PlacementStep> steps;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& test) {
    return out << test.name;
}

std::string MoveOutcome(const std::optional<POINT>& move) {
    return move ? "moved to " + std::to_string(move->x) + "," + std::to_string(move->y) : "stays";
}

class WindowPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, EndsCentredWhereTheProgramPlacedTheWindow) {
    WindowPlacement placement;
    std::vector<std::string> outcomes;
    std::vector<std::string> expected;
    for (const PlacementStep& step : GetParam().steps) {
        switch (step.kind) {
        case PlacementStep::Request:
            outcomes.push_back(MoveOutcome(placement.Requested(step.rect)));
            break;
        case PlacementStep::Report:
            outcomes.push_back(placement.Reported(POINT{step.rect.left, step.rect.top}) ? "news"
                                                                                        : "known");
            break;
        case PlacementStep::Frame:
            outcomes.push_back(
                MoveOutcome(placement.FrameAnnounced(SIZE{step.rect.right, step.rect.bottom})));
            EXPECT_TRUE(placement.FrameKnown());
            break;
        }
        expected.push_back(step.outcome);
    }
    EXPECT_EQ(outcomes, expected);
}

// The demo's window as the layer places it on a 1280 by 1004 work area with the default frame
// metrics (791 by 450), and the frame fluxbox and openbox draw (787 by 446).
constexpr RECT planned{245, 277, 1036, 727};
constexpr RECT announced{0, 0, 787, 446};
constexpr RECT atOrigin{0, 0, 791, 450};

PlacementStep Request(RECT rect, std::string outcome) {
    return PlacementStep{PlacementStep::Request, rect, std::move(outcome)};
}
PlacementStep Report(LONG x, LONG y, std::string outcome) {
    return PlacementStep{PlacementStep::Report, RECT{x, y, x, y}, std::move(outcome)};
}
PlacementStep Frame(RECT size, std::string outcome) {
    return PlacementStep{PlacementStep::Frame, size, std::move(outcome)};
}

INSTANTIATE_TEST_SUITE_P(
    Steps, WindowPlacementTest,
    testing::Values(
        PlacementCase{"FrameAsPlannedMovesNothing",
                      {Request(planned, "moved to 245,277"), Frame(atOrigin, "stays"),
                       Frame(announced, "stays")}},
        PlacementCase{"OtherFrameMovesOnceKeepingTheCentre",
                      {Request(planned, "moved to 245,277"), Frame(announced, "moved to 247,279"),
                       Frame(RECT{0, 0, 781, 440}, "stays")}},
        // openbox reports the frame it has just made at the top-left corner before it places
        // it; the layer applies that report before the frame is told.
        PlacementCase{"ReportAppliedBeforeTheFrameKeepsTheProgramsCentre",
                      {Request(planned, "moved to 245,277"), Report(0, 0, "news"),
                       Request(atOrigin, "stays"), Frame(announced, "moved to 247,279"),
                       Report(247, 279, "news"), Request(RECT{247, 279, 1038, 729}, "stays")}},
        // fluxbox reports the window where it was placed first, around the move to the frame.
        PlacementCase{"ReportsAroundTheMoveToTheFrameMoveNothing",
                      {Request(planned, "moved to 245,277"), Report(245, 276, "news"),
                       Frame(announced, "moved to 247,279"), Report(245, 277, "news"),
                       Request(planned, "stays"), Report(247, 279, "news"),
                       Report(247, 279, "known"), Request(RECT{247, 279, 1038, 729}, "stays")}},
        PlacementCase{"ReportOfTheRequestedPlaceIsNoNews",
                      {Request(planned, "moved to 245,277"), Report(245, 277, "known")}},
        PlacementCase{"ProgramMovesBeforeTheFrame",
                      {Request(planned, "moved to 245,277"),
                       Request(RECT{100, 100, 891, 550}, "moved to 100,100"),
                       Frame(announced, "moved to 102,102")}},
        PlacementCase{"ProgramResizesWhereTheDesktopPutTheWindow",
                      {Request(planned, "moved to 245,277"), Report(0, 0, "news"),
                       Request(atOrigin, "stays"), Request(RECT{0, 0, 801, 460}, "stays"),
                       Frame(announced, "moved to 7,7")}},
        // The program moves the window back; the window manager keeps it where it was.
        PlacementCase{"RefusedMoveIsNews",
                      {Request(planned, "moved to 245,277"), Report(10, 10, "news"),
                       Request(RECT{10, 10, 801, 460}, "stays"),
                       Request(planned, "moved to 245,277"), Report(10, 10, "news")}}),
    [](const testing::TestParamInfo<PlacementCase>& param) { return param.param.name; });

} // namespace
