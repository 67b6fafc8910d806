#include "CommandLine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace tessivane_export;

using Arguments = std::vector<std::string>;

TEST(CommandLineTest, PointsOptions) {
    const auto plain = std::get<PointsCommand>(ParseCommandLine({"points"}));
    EXPECT_FALSE(plain.set.has_value());
    EXPECT_EQ(plain.format, PointsFormat::Text);

    const auto chosen =
        std::get<PointsCommand>(ParseCommandLine({"points", "--set", "Random", "--format", "CSV"}));
    EXPECT_EQ(chosen.set, PointSetId::Random);
    EXPECT_EQ(chosen.format, PointsFormat::Csv);

    const auto attached =
        std::get<PointsCommand>(ParseCommandLine({"points", "--format=Text", "--set=ORDERED"}));
    EXPECT_EQ(attached.set, PointSetId::Ordered);
    EXPECT_EQ(attached.format, PointsFormat::Text);
}

TEST(CommandLineTest, PointSetNamesRoundTrip) {
    for (PointSetId set : {PointSetId::Hammersley, PointSetId::Stratified, PointSetId::Random,
                           PointSetId::Ordered}) {
        const auto parsed =
            std::get<PointsCommand>(ParseCommandLine({"points", "--set", PointSetName(set)}));
        EXPECT_EQ(parsed.set, set) << PointSetName(set);
    }
}

TEST(CommandLineTest, FrameStretchValues) {
    struct Case {
        const char* given;
        float stretch;
    };
    const Case cases[] = {
        {"0", 0.0f},
        {"100", 100.0f},
        {"50", 50.0f},
        {"12.5", 12.5f},
        {"1e2", 100.0f},
        // The demo's stretch is a float: the nearest one is taken.
        {"0.1", 0.1f},
    };
    for (const Case& c : cases) {
        const auto frame =
            std::get<FrameCommand>(ParseCommandLine({"frame", "--stretch", c.given, "-o", "a"}));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(frame.stretch),
                  std::bit_cast<std::uint32_t>(c.stretch))
            << c.given;
        EXPECT_EQ(frame.output, "a");
    }
}

TEST(CommandLineTest, OutputSpellings) {
    for (const Arguments& arguments : {Arguments{"frame", "-o", "x.png", "--stretch", "5"},
                                       Arguments{"frame", "--output", "x.png", "--stretch", "5"},
                                       Arguments{"frame", "--stretch=5", "--output=x.png"}}) {
        EXPECT_EQ(std::get<FrameCommand>(ParseCommandLine(arguments)).output, "x.png");
    }
}

TEST(CommandLineTest, AnimationFramesPerSecond) {
    EXPECT_EQ(
        std::get<AnimationCommand>(ParseCommandLine({"animation", "-o", "a.gif"})).framesPerSecond,
        defaultFramesPerSecond);
    for (int fps : {1, 7, 30, 50}) {
        const auto animation = std::get<AnimationCommand>(
            ParseCommandLine({"animation", "--fps", std::to_string(fps), "-o", "a.gif"}));
        EXPECT_EQ(animation.framesPerSecond, fps);
        EXPECT_EQ(animation.output, "a.gif");
    }
}

TEST(CommandLineTest, HelpForTheToolAndEachCommand) {
    struct Case {
        Arguments arguments;
        const char* usage;
    };
    const Case cases[] = {
        {{"--help"}, "Usage: tessivane-export COMMAND"},
        {{"-h"}, "Usage: tessivane-export COMMAND"},
        {{"points", "--help"}, "Usage: tessivane-export points"},
        {{"frame", "-h"}, "Usage: tessivane-export frame"},
        // Help wins over options that are still missing.
        {{"animation", "--fps", "5", "--help"}, "Usage: tessivane-export animation"},
    };
    for (const Case& c : cases) {
        const auto help = std::get<HelpCommand>(ParseCommandLine(c.arguments));
        EXPECT_EQ(help.text.rfind(c.usage, 0), 0u) << help.text;
    }
}

TEST(CommandLineTest, Errors) {
    struct Case {
        Arguments arguments;
        const char* subcommand; // whose --help the message points to
        const char* message;
    };
    const Case cases[] = {
        {{}, "", "a command is missing"},
        {{"draw"}, "", "unknown command 'draw'"},
        {{"points", "--bogus"}, "points", "unknown option '--bogus'"},
        {{"points", "-o", "x"}, "points", "unknown option '-o'"},
        {{"points", "--set"}, "points", "option '--set' needs a value"},
        {{"points", "--set", "fancy"}, "points", "not 'fancy'"},
        {{"points", "--format", "json"}, "points", "--format must be text or csv, not 'json'"},
        {{"points", "extra"}, "points", "unexpected argument 'extra'"},
        {{"points", "--set", "random", "--set", "ordered"}, "points", "'--set' is given twice"},
        {{"frame", "--stretch", "101", "-o", "a"}, "frame", "from 0 to 100, not '101'"},
        {{"frame", "--stretch", "100.001", "-o", "a"}, "frame", "not '100.001'"},
        {{"frame", "--stretch", "-0.5", "-o", "a"}, "frame", "not '-0.5'"},
        {{"frame", "--stretch", "nan", "-o", "a"}, "frame", "not 'nan'"},
        {{"frame", "--stretch", "inf", "-o", "a"}, "frame", "not 'inf'"},
        {{"frame", "--stretch", "50x", "-o", "a"}, "frame", "not '50x'"},
        {{"frame", "--stretch", "", "-o", "a"}, "frame", "not ''"},
        {{"frame", "--stretch", " 5", "-o", "a"}, "frame", "not ' 5'"},
        {{"frame", "-o", "a.png"}, "frame", "frame needs --stretch"},
        {{"frame", "--stretch", "5"}, "frame", "frame needs -o"},
        {{"frame", "--stretch", "5", "-o", ""}, "frame", "--output needs a file name"},
        {{"frame", "--stretch", "5", "-o"}, "frame", "option '--output' needs a value"},
        {{"frame", "-x"}, "frame", "unknown option '-x'"},
        {{"animation"}, "animation", "animation needs -o"},
        {{"animation", "--fps", "0", "-o", "a"}, "animation", "from 1 to 50, not '0'"},
        {{"animation", "--fps", "51", "-o", "a"}, "animation", "not '51'"},
        {{"animation", "--fps", "100", "-o", "a"}, "animation", "not '100'"},
        {{"animation", "--fps", "2.5", "-o", "a"}, "animation", "not '2.5'"},
        {{"animation", "--fps", "99999999999", "-o", "a"}, "animation", "not '99999999999'"},
        {{"animation", "--fps=", "-o", "a"}, "animation", "not ''"},
        {{"animation", "-o", "a", "--output", "b"}, "animation", "is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        try {
            ParseCommandLine(c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.Subcommand(), c.subcommand);
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
