// tessivane-export run as a program: what it writes, compared with what the demo composes and
// builds in this process, and how it fails.
#include "DemoCanvas.h"
#include "ExportTestFolder.h"
#include "GifDecoding.h"
#include "PointSets.h"
#include "StretchCycle.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>
#include <png.h>
#include <win32_test.h>

#include <bit>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

using namespace tessivane_export;
using export_test::ReadBytes;
using export_test::RunTool;
using export_test::TestFolder;
using export_test::ToolRun;

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

struct BuiltSets {
    std::map<std::string, PointSet> byName;
    std::vector<std::string> order{"hammersley", "stratified", "random", "ordered"};
};

const BuiltSets& Built() {
    static const BuiltSets built = [] {
        BuiltSets sets;
        BuildPointSets(sets.byName["hammersley"], sets.byName["stratified"], sets.byName["random"],
                       sets.byName["ordered"]);
        return sets;
    }();
    return built;
}

float ParseFloat(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: '" << text << "'";
    return value;
}

void ExpectSameBits(const PointSet& printed, const PointSet& built) {
    ASSERT_EQ(printed.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        ASSERT_EQ(Bits(printed[i].x), Bits(built[i].x)) << "point " << i;
        ASSERT_EQ(Bits(printed[i].y), Bits(built[i].y)) << "point " << i;
    }
}

// "x y" lines; a run of empty lines starts the next set.
std::vector<PointSet> ParseText(const std::string& text) {
    std::vector<PointSet> sets(1);
    std::istringstream lines(text);
    bool afterEmptyLine = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            afterEmptyLine = true;
            continue;
        }
        if (afterEmptyLine) {
            sets.emplace_back();
            afterEmptyLine = false;
        }
        const std::size_t space = line.find(' ');
        EXPECT_NE(space, std::string::npos) << line;
        sets.back().push_back(
            {ParseFloat(line.substr(0, space)), ParseFloat(line.substr(space + 1))});
    }
    return sets;
}

void ExpectToolSucceeded(const ToolRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    // Not on a terminal: no progress line either.
    EXPECT_EQ(run.errors, "");
}

TEST(ExportPointsTest, TextGivesEveryBitOfTheFourSetsBackInOrder) {
    const ToolRun run = RunTool({"points"});
    ExpectToolSucceeded(run);
    const std::vector<PointSet> printed = ParseText(run.output);
    ASSERT_EQ(printed.size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(Built().order[s]);
        ExpectSameBits(printed[s], Built().byName.at(Built().order[s]));
    }
    // Two empty lines between sets, none at the end.
    EXPECT_NE(run.output.find("\n\n\n"), std::string::npos);
    EXPECT_EQ(run.output.find("\n\n\n\n"), std::string::npos);
    EXPECT_NE(run.output.substr(run.output.size() - 2), "\n\n");
}

TEST(ExportPointsTest, OneSetAlone) {
    for (const std::string name : {"hammersley", "stratified", "random", "ordered"}) {
        SCOPED_TRACE(name);
        const ToolRun run = RunTool({"points", "--set", name});
        ExpectToolSucceeded(run);
        const std::vector<PointSet> printed = ParseText(run.output);
        ASSERT_EQ(printed.size(), 1u);
        ExpectSameBits(printed[0], Built().byName.at(name));
    }
}

TEST(ExportPointsTest, CsvGivesEveryBitBackWithSetAndIndex) {
    const ToolRun run = RunTool({"points", "--format", "csv"});
    ExpectToolSucceeded(run);
    std::istringstream lines(run.output);
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "set,index,x,y");

    std::map<std::string, PointSet> printed;
    std::vector<std::string> order;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            fields.push_back(cell);
        }
        ASSERT_EQ(fields.size(), 4u) << line;
        if (order.empty() || order.back() != fields[0]) {
            order.push_back(fields[0]);
        }
        PointSet& set = printed[fields[0]];
        EXPECT_EQ(fields[1], std::to_string(set.size())) << line;
        set.push_back({ParseFloat(fields[2]), ParseFloat(fields[3])});
    }
    EXPECT_EQ(order, Built().order);
    for (const std::string& name : Built().order) {
        SCOPED_TRACE(name);
        ExpectSameBits(printed[name], Built().byName.at(name));
    }
}

Image DecodePngFile(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        ADD_FAILURE() << "libpng cannot read " << path << ": " << png.message;
        return {};
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "libpng cannot read " << path << ": " << png.message;
        return {};
    }
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        image.pixels.push_back(
            static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]));
    }
    return image;
}

// Compares the tool's pictures with the demo's canvas composed here.
class ExportPicturesTest : public testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    Image Composed(float stretch) {
        if (!canvas_) {
            canvas_.emplace();
        }
        return canvas_->Compose(stretch);
    }

    TestFolder folder_;

private:
    std::optional<DemoCanvas> canvas_;
};

TEST_F(ExportPicturesTest, TheFrameIsTheCanvasComposedAtTheGivenStretch) {
    struct Case {
        const char* given;
        float stretch;
    };
    for (const Case& c :
         {Case{"0", 0.0f}, Case{"50", 50.0f}, Case{"100", 100.0f}, Case{"33.3", 33.3f}}) {
        SCOPED_TRACE(c.given);
        const std::string path = folder_ / "frame.png";
        ExpectToolSucceeded(RunTool({"frame", "--stretch", c.given, "-o", path}));
        const Image written = DecodePngFile(path);
        const Image composed = Composed(c.stretch);
        EXPECT_EQ(written.width, 785);
        EXPECT_EQ(written.height, 400);
        EXPECT_TRUE(written.pixels == composed.pixels);
    }
}

TEST_F(ExportPicturesTest, TheToolChoosesTheHeadlessDisplayItself) {
    export_test::ToolLimits noDisplay;
    noDisplay.withoutDisplay = true;
    const std::string path = folder_ / "frame.png";
    ExpectToolSucceeded(RunTool({"frame", "--stretch", "10", "-o", path}, noDisplay));
    EXPECT_TRUE(DecodePngFile(path).pixels == Composed(10.0f).pixels);
}

TEST_F(ExportPicturesTest, EveryAnimationFrameIsTheCanvasAtItsStretch) {
    const std::string path = folder_ / "cycle.gif";
    ExpectToolSucceeded(RunTool({"animation", "--fps", "8", "-o", path}));
    const auto gif = export_test::DecodeGif(ReadBytes(path));
    ASSERT_TRUE(gif.has_value());
    const std::vector<CycleFrame> cycle = PlanStretchCycle(8);
    ASSERT_EQ(gif->frames.size(), cycle.size());
    EXPECT_EQ(gif->loopCount, 0);
    EXPECT_EQ(gif->width, 785);
    EXPECT_EQ(gif->height, 400);
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i) + " at stretch " +
                     std::to_string(cycle[i].stretch));
        // 8 frames a second: 125 ms, shown as 12 or 13 hundredths.
        EXPECT_EQ(gif->delaysCentiseconds[i], cycle[i].delayCentiseconds);
        ASSERT_TRUE(gif->frames[i].pixels == Composed(cycle[i].stretch).pixels);
    }
}

TEST_F(ExportPicturesTest, OneCycleAtTwentyMillisecondsAFrameHas270Frames) {
    const std::string path = folder_ / "cycle.gif";
    ExpectToolSucceeded(RunTool({"animation", "--fps", "50", "-o", path}));
    const auto gif = export_test::DecodeGif(ReadBytes(path));
    ASSERT_TRUE(gif.has_value());
    ASSERT_EQ(gif->frames.size(), 270u);
    EXPECT_EQ(gif->loopCount, 0);
    for (int delay : gif->delaysCentiseconds) {
        ASSERT_EQ(delay, 2);
    }
    // The cycle starts at the square plots and reaches the widest on its 136th frame.
    EXPECT_TRUE(gif->frames.front().pixels == Composed(0.0f).pixels);
    EXPECT_TRUE(gif->frames[135].pixels == Composed(100.0f).pixels);
    EXPECT_FALSE(gif->frames[134].pixels == Composed(100.0f).pixels);
}

TEST(ExportHelpTest, TheToolAndEveryCommandHaveHelp) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"},
                                                      {"points", "--help"},
                                                      {"frame", "--help"},
                                                      {"animation", "-h"}}) {
        SCOPED_TRACE(arguments.front());
        const ToolRun run = RunTool(arguments);
        ExpectToolSucceeded(run);
        EXPECT_EQ(run.output.rfind("Usage: tessivane-export", 0), 0u) << run.output;
    }
}

TEST(ExportErrorsTest, WrongCommandLinesAndUnwritablePathsExitWithTwo) {
    const TestFolder folder;
    const std::string png = folder / "out.png";
    const std::string gif = folder / "out.gif";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{}, "a command is missing"},
        {{"explode"}, "unknown command 'explode'"},
        {{"frame", "--bogus", "1", "--stretch", "5", "-o", png}, "unknown option '--bogus'"},
        {{"frame", "--stretch", "100.5", "-o", png}, "--stretch must be a number from 0 to 100"},
        {{"frame", "--stretch", "-1", "-o", png}, "not '-1'"},
        {{"frame", "--stretch", "5"}, "frame needs -o"},
        {{"animation", "--fps", "0", "-o", gif}, "--fps must be a whole number from 1 to 50"},
        {{"animation", "--fps", "51", "-o", gif}, "not '51'"},
        {{"points", "--set", "nope"}, "not 'nope'"},
        {{"frame", "--stretch", "5", "-o", folder / "missing/out.png"},
         "cannot write '" + folder / "missing/out.png" + "': No such file or directory"},
        {{"frame", "--stretch", "5", "-o", folder.Path().string()}, "it is a folder"},
        {{"animation", "-o", "/proc/tessivane.gif"}, "cannot write '/proc/tessivane.gif'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors.rfind("tessivane-export: ", 0), 0u) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_TRUE(folder.Entries().empty());
    }
}

TEST(ExportErrorsTest, AFailedWriteLeavesNoHalfFileAndKeepsTheOldOne) {
    const TestFolder folder;
    export_test::ToolLimits tiny;
    tiny.fileSizeLimit = 4096;

    const ToolRun fresh = RunTool({"frame", "--stretch", "5", "-o", folder / "new.png"}, tiny);
    EXPECT_EQ(fresh.exitCode, 2);
    EXPECT_NE(fresh.errors.find("cannot write '" + folder / "new.png" + "': File too large"),
              std::string::npos)
        << fresh.errors;
    EXPECT_TRUE(folder.Entries().empty());

    const std::vector<std::uint8_t> old{'o', 'l', 'd'};
    export_test::WriteBytes(folder / "old.gif", old);
    const ToolRun replacing = RunTool({"animation", "--fps", "1", "-o", folder / "old.gif"}, tiny);
    EXPECT_EQ(replacing.exitCode, 2);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"old.gif"});
    EXPECT_EQ(ReadBytes(folder / "old.gif"), old);
}

// The tool's own temporary file is its first output; composing starts after it.
TEST(ExportErrorsTest, ASignalWhileComposingEndsTheToolAndKeepsTheOldFile) {
    const std::vector<std::uint8_t> old{'o', 'l', 'd'};
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE, SIGALRM}) {
        SCOPED_TRACE(strsignal(signalNumber));
        const TestFolder folder;
        export_test::WriteBytes(folder / "cycle.gif", old);
        export_test::ToolLimits interrupted;
        interrupted.signalOnceWriting = signalNumber;
        interrupted.watchedFolder = folder.Path().string();
        const ToolRun run =
            RunTool({"animation", "--fps", "50", "-o", folder / "cycle.gif"}, interrupted);
        EXPECT_EQ(run.signal, signalNumber) << "exit code " << run.exitCode;
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"cycle.gif"});
        EXPECT_EQ(ReadBytes(folder / "cycle.gif"), old);
    }
}

TEST(ExportErrorsTest, TheDisplayVariableIsReadAsTheLayerReadsIt) {
    const TestFolder folder;
    export_test::ToolLimits empty;
    empty.withoutDisplay = true;
    empty.environment = {{"TESSIVANE_DRIVER", ""}};
    const ToolRun unset = RunTool({"frame", "--stretch", "1", "-o", folder / "a.png"}, empty);
    EXPECT_EQ(unset.exitCode, 0) << unset.errors;

    export_test::ToolLimits unknown;
    unknown.environment = {{"TESSIVANE_DRIVER", "nope\x1b[2J"}};
    const ToolRun refused = RunTool({"frame", "--stretch", "1", "-o", folder / "b.png"}, unknown);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.errors.find("TESSIVANE_DRIVER='nope\\x1B[2J'"), std::string::npos)
        << refused.errors;
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"a.png"});
}

TEST(ExportErrorsTest, ControlCharactersInValuesAreShownAsCodes) {
    const TestFolder folder;
    const ToolRun run = RunTool({"frame", "--stretch", "5\x1b]0;owned\a\n", "-o", folder / "a"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("not '5\\x1B]0;owned\\x07\\n'"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find('\x1b'), std::string::npos);
}

TEST(ExportErrorsTest, AStandardOutputThatCannotBeWrittenIsAFailure) {
    export_test::ToolLimits full;
    full.outputPath = "/dev/full";
    const ToolRun run = RunTool({"points"}, full);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("cannot write to standard output: No space left on device"),
              std::string::npos)
        << run.errors;
}

} // namespace
