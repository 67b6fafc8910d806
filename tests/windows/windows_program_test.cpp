// tessivane.exe as the two Windows presets build it (tools/test builds them first): a GUI
// program for its machine that imports nothing but the system libraries and the C runtime, every
// Win32 function that demo/ and framework/ call among those imports, and the resources of the
// script as the platform's resource compiler wrote them.
#include "pe_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct WindowsBuild {
    const char* preset;
    const char* program;
    std::uint16_t machine;
    std::uint16_t optionalHeaderMagic;
};

// Names the build in test output.
void PrintTo(const WindowsBuild& build, std::ostream* out) {
    *out << build.preset;
}

const WindowsBuild windowsBuilds[] = {
    {"windows-x64", TESSIVANE_SOURCE_DIR "/build-windows-x64/bin/tessivane.exe", pe::machineAmd64,
     pe::optionalHeaderPe32Plus},
    {"windows-x86", TESSIVANE_SOURCE_DIR "/build-windows-x86/bin/tessivane.exe", pe::machineI386,
     pe::optionalHeaderPe32},
};

const std::set<std::string> systemLibraries = {"kernel32.dll", "user32.dll", "gdi32.dll",
                                               "comctl32.dll", "winmm.dll"};

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// msvcrt, or the universal C runtime and its API sets, whichever the toolchain links.
bool IsCRuntime(const std::string& library) {
    return library == "msvcrt.dll" || library == "ucrtbase.dll" ||
           library.starts_with("api-ms-win-crt-");
}

std::vector<std::string> CalledWin32Functions() {
    std::ifstream list(TESSIVANE_WIN32_CALLS_FILE);
    std::vector<std::string> names;
    for (std::string name; std::getline(list, name);) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

// On 32-bit Win32 the pointer-sized window-long functions are the 32-bit ones.
std::string ImportedName(const std::string& function, std::uint16_t machine) {
    const std::string pointerSized = "LongPtrA";
    if (machine == pe::machineI386 && function.ends_with(pointerSized)) {
        return function.substr(0, function.size() - pointerSized.size()) + "LongA";
    }
    return function;
}

// Reads little-endian fields and the ASCII text of UTF-16 strings out of resource data.
class ResourceReader {
public:
    explicit ResourceReader(std::vector<std::uint8_t> bytes) : data(std::move(bytes)) {}

    std::uint16_t Word() {
        if (data.size() - position < 2) {
            throw std::runtime_error("resource data ends early");
        }
        const auto value = static_cast<std::uint16_t>(data[position] | data[position + 1] << 8);
        position += 2;
        return value;
    }
    std::uint32_t Dword() {
        const std::uint16_t low = Word();
        return low | static_cast<std::uint32_t>(Word()) << 16;
    }
    // A null-terminated UTF-16 string.
    std::string Text() {
        std::string text;
        for (std::uint16_t c = Word(); c != 0; c = Word()) {
            text.push_back(static_cast<char>(c));
        }
        return text;
    }
    // A UTF-16 string of `length` characters.
    std::string Text(std::uint16_t length) {
        std::string text;
        for (std::uint16_t i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(Word()));
        }
        return text;
    }
    bool AtEnd() const { return position == data.size(); }

private:
    std::vector<std::uint8_t> data;
    std::size_t position = 0;
};

// The items of one menu level, up to the one marked last, each pop-up followed by its own.
void ReadMenuItems(ResourceReader& reader, std::vector<std::string>& entries) {
    constexpr std::uint16_t popup = 0x0010;
    constexpr std::uint16_t last = 0x0080;
    for (;;) {
        const std::uint16_t options = reader.Word();
        if ((options & popup) != 0) {
            entries.push_back("popup " + reader.Text());
            ReadMenuItems(reader, entries);
        } else {
            const std::uint16_t id = reader.Word();
            entries.push_back(reader.Text() + " " + std::to_string(id));
        }
        if ((options & last) != 0) {
            return;
        }
    }
}

pe::ResourceName Number(std::uint32_t id) {
    return pe::ResourceName{id, {}};
}

pe::ResourceName Named(const char* text) {
    return pe::ResourceName{0, text};
}

class WindowsProgramTest : public ::testing::TestWithParam<WindowsBuild> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(GetParam().program)) {
            GTEST_SKIP() << GetParam().program << " is not built; build the " << GetParam().preset
                         << " preset first (tools/test does)";
        }
        image.emplace(pe::PeImage::Read(GetParam().program));
    }

    std::vector<std::uint8_t> Resource(std::uint32_t type, const pe::ResourceName& name) {
        const auto data = image->ResourceData(type, name);
        if (!data) {
            ADD_FAILURE() << "no resource " << name.text << name.id << " of type " << type;
            return {};
        }
        return *data;
    }

    // The images of an icon group, in the group's order.
    std::vector<std::vector<std::uint8_t>> GroupImages(const pe::ResourceName& group) {
        ResourceReader reader(Resource(pe::resourceGroupIcon, group));
        EXPECT_EQ(reader.Word(), 0);
        EXPECT_EQ(reader.Word(), 1); // icons, not cursors
        const std::uint16_t count = reader.Word();
        std::vector<std::vector<std::uint8_t>> images;
        for (std::uint16_t i = 0; i < count; ++i) {
            for (int skipped = 0; skipped < 4; ++skipped) { // size, colours, planes, bit count
                reader.Word();
            }
            const std::uint32_t size = reader.Dword();
            const std::uint16_t id = reader.Word();
            images.push_back(Resource(pe::resourceIcon, Number(id)));
            EXPECT_EQ(images.back().size(), size) << "icon image " << id;
        }
        return images;
    }

    std::optional<pe::PeImage> image;
};

// The images of an icon file, in the file's order.
std::vector<std::vector<std::uint8_t>> IconFileImages(const std::string& name) {
    std::ifstream file(std::string(TESSIVANE_SOURCE_DIR "/resources/") + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    ResourceReader reader(bytes);
    reader.Word();
    reader.Word();
    const std::uint16_t count = reader.Word();
    std::vector<std::vector<std::uint8_t>> images;
    for (std::uint16_t i = 0; i < count; ++i) {
        for (int skipped = 0; skipped < 4; ++skipped) {
            reader.Word();
        }
        const std::uint32_t size = reader.Dword();
        const std::uint32_t offset = reader.Dword();
        EXPECT_LE(std::size_t{offset} + size, bytes.size()) << name;
        images.emplace_back(bytes.begin() + offset, bytes.begin() + offset + size);
    }
    return images;
}

TEST_P(WindowsProgramTest, IsAGuiProgramForItsMachine) {
    EXPECT_EQ(image->Machine(), GetParam().machine);
    EXPECT_EQ(image->OptionalHeaderMagic(), GetParam().optionalHeaderMagic);
    EXPECT_EQ(image->Subsystem(), pe::subsystemWindowsGui);
}

TEST_P(WindowsProgramTest, ImportsOnlyTheSystemLibrariesAndTheCRuntime) {
    const auto imports = image->Imports();
    bool importsCRuntime = false;
    for (const auto& [library, functions] : imports) {
        const std::string name = Lowercase(library);
        EXPECT_TRUE(systemLibraries.contains(name) || IsCRuntime(name)) << library;
        importsCRuntime = importsCRuntime || IsCRuntime(name);
    }
    EXPECT_TRUE(importsCRuntime);
}

TEST_P(WindowsProgramTest, ImportsEveryWin32FunctionThatDemoAndFrameworkCall) {
    const std::vector<std::string> called = CalledWin32Functions();
    // The list comes from the Linux build's objects; a few calls that the program cannot do
    // without show that it was made.
    for (const char* function :
         {"CreateWindowExA", "BitBlt", "InitCommonControlsEx", "timeGetTime"}) {
        EXPECT_NE(std::find(called.begin(), called.end(), function), called.end()) << function;
    }

    std::set<std::string> systemImports;
    for (const auto& [library, functions] : image->Imports()) {
        if (systemLibraries.contains(Lowercase(library))) {
            systemImports.insert(functions.begin(), functions.end());
        }
    }
    for (const std::string& function : called) {
        EXPECT_TRUE(systemImports.contains(ImportedName(function, GetParam().machine)))
            << function << " is not imported from a system library";
    }
}

TEST_P(WindowsProgramTest, CarriesEveryResourceOfTheScript) {
    const std::vector<pe::ResourceName> menus = image->ResourceNames(pe::resourceMenu);
    const std::vector<pe::ResourceName> tables = image->ResourceNames(pe::resourceAccelerators);
    const std::vector<pe::ResourceName> dialogs = image->ResourceNames(pe::resourceDialog);
    const std::vector<pe::ResourceName> strings = image->ResourceNames(pe::resourceString);
    EXPECT_EQ(menus, std::vector{Number(109)});
    EXPECT_EQ(tables, std::vector{Number(109)});
    EXPECT_EQ(dialogs, std::vector{Number(103)});
    // Strings 96 to 111 form block 7.
    EXPECT_EQ(strings, std::vector{Number(7)});
    // Named groups come first: the program's icon, then the small one; then 108.
    EXPECT_EQ(image->ResourceNames(pe::resourceGroupIcon),
              (std::vector{Named("APPICON"), Named("SMALL"), Number(108)}));
}

TEST_P(WindowsProgramTest, MenuHasTheFileAndHelpEntries) {
    ResourceReader reader(Resource(pe::resourceMenu, Number(109)));
    EXPECT_EQ(reader.Dword(), 0u); // version 0, no header extension
    std::vector<std::string> entries;
    ReadMenuItems(reader, entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"popup &File", "E&xit 32771", "popup &Help",
                                                 "&About ... 104"}));
    EXPECT_TRUE(reader.AtEnd());
}

TEST_P(WindowsProgramTest, AcceleratorsOpenAboutWithAltAndTheQuestionMarkKey) {
    constexpr std::uint16_t alt = 0x10;
    constexpr std::uint16_t last = 0x80;
    ResourceReader reader(Resource(pe::resourceAccelerators, Number(109)));
    std::vector<std::vector<std::uint16_t>> entries;
    while (!reader.AtEnd()) {
        const std::uint16_t flags = reader.Word();
        const std::uint16_t key = reader.Word();
        const std::uint16_t command = reader.Word();
        reader.Word(); // padding
        entries.push_back({flags, key, command});
    }
    EXPECT_EQ(entries,
              (std::vector<std::vector<std::uint16_t>>{{alt, '?', 104}, {alt | last, '/', 104}}));
}

TEST_P(WindowsProgramTest, DialogIsTheAboutBox) {
    ResourceReader reader(Resource(pe::resourceDialog, Number(103)));
    EXPECT_EQ(reader.Word(), 1); // an extended template
    EXPECT_EQ(reader.Word(), 0xFFFF);
    reader.Dword(); // help context
    reader.Dword(); // extended style
    const std::uint32_t style = reader.Dword();
    constexpr std::uint32_t modalFrameCaptionPopup = 0x00000080 | 0x00C00000 | 0x80000000;
    EXPECT_EQ(style & modalFrameCaptionPopup, modalFrameCaptionPopup);
    EXPECT_EQ(reader.Word(), 4); // icon, two texts and the OK button
    std::vector<std::uint16_t> geometry;
    for (int i = 0; i < 4; ++i) {
        geometry.push_back(reader.Word());
    }
    EXPECT_EQ(geometry, (std::vector<std::uint16_t>{0, 0, 196, 62}));
    EXPECT_EQ(reader.Word(), 0); // no menu
    EXPECT_EQ(reader.Word(), 0); // the dialog class
    EXPECT_EQ(reader.Text(), "About Tessivane");
}

TEST_P(WindowsProgramTest, StringTableHoldsTheTitleAndTheClassName) {
    ResourceReader reader(Resource(pe::resourceString, Number(7)));
    std::vector<std::string> block;
    for (int i = 0; i < 16; ++i) {
        block.push_back(reader.Text(reader.Word()));
    }
    std::vector<std::string> expected(16);
    expected[103 - 96] = "Tessivane";
    expected[109 - 96] = "TESSIVANE";
    EXPECT_EQ(block, expected);
}

TEST_P(WindowsProgramTest, IconsAreTheImagesOfTheIconFiles) {
    const auto application = IconFileImages("Tessivane.ico");
    ASSERT_EQ(application.size(), 4u); // 16, 32, 48 and 256 pixels
    EXPECT_EQ(GroupImages(Number(108)), application);
    EXPECT_EQ(GroupImages(Named("SMALL")), IconFileImages("small.ico"));
    // The shell shows a program file's first icon group: the whole application icon.
    EXPECT_EQ(GroupImages(image->ResourceNames(pe::resourceGroupIcon).front()), application);
}

INSTANTIATE_TEST_SUITE_P(Presets, WindowsProgramTest, ::testing::ValuesIn(windowsBuilds),
                         [](const ::testing::TestParamInfo<WindowsBuild>& build) {
                             return std::string(build.param.preset).substr(8); // x64, x86
                         });

} // namespace
