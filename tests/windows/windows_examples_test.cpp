// The examples as the two Windows presets build them (tools/test builds them first): each a
// program for its machine, a GUI program when it defines WinMain and a console program when it
// defines main, importing nothing but the system libraries and the C runtime.
#include "pe_image.h"
#include "system_imports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::uint16_t subsystemWindowsConsole = 3;

struct WindowsExample {
    std::string preset;
    std::string name;
    std::uint16_t machine;
    std::uint16_t subsystem;
};

void PrintTo(const WindowsExample& example, std::ostream* out) {
    *out << example.preset << "/" << example.name;
}

// TESSIVANE_WINDOWS_EXAMPLES lists the built examples as "name:gui" or "name:console", separated
// by spaces.
std::vector<WindowsExample> BuiltExamples() {
    std::vector<WindowsExample> examples;
    std::istringstream list(TESSIVANE_WINDOWS_EXAMPLES);
    for (std::string entry; list >> entry;) {
        const auto colon = entry.find(':');
        const std::string name = entry.substr(0, colon);
        const std::uint16_t subsystem = entry.substr(colon + 1) == "console"
                                            ? subsystemWindowsConsole
                                            : pe::subsystemWindowsGui;
        examples.push_back({"windows-x64", name, pe::machineAmd64, subsystem});
        examples.push_back({"windows-x86", name, pe::machineI386, subsystem});
    }
    return examples;
}

class WindowsExampleTest : public ::testing::TestWithParam<WindowsExample> {
protected:
    void SetUp() override {
        const std::string path = std::string(TESSIVANE_SOURCE_DIR "/build-") + GetParam().preset +
                                 "/bin/example_" + GetParam().name + ".exe";
        if (!std::filesystem::exists(path)) {
            GTEST_SKIP() << path << " is not built; build the " << GetParam().preset
                         << " preset first (tools/test does)";
        }
        image.emplace(pe::PeImage::Read(path));
    }

    std::optional<pe::PeImage> image;
};

TEST_P(WindowsExampleTest, IsAProgramOfItsKindForItsMachine) {
    EXPECT_EQ(image->Machine(), GetParam().machine);
    EXPECT_EQ(image->Subsystem(), GetParam().subsystem);
}

TEST_P(WindowsExampleTest, ImportsOnlyTheSystemLibrariesAndTheCRuntime) {
    EXPECT_EQ(pe::ForeignImports(*image), std::vector<std::string>{});
    EXPECT_TRUE(pe::ImportsCRuntime(*image));
}

INSTANTIATE_TEST_SUITE_P(Presets, WindowsExampleTest, ::testing::ValuesIn(BuiltExamples()),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.preset + "_" + testInfo.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
