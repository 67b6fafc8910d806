// The program's own resource script compiles into every resource the program carries.
#include "resource_compiler.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

const std::filesystem::path kResources = std::filesystem::path(TESSIVANE_SOURCE_DIR) / "resources";

class ProgramScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        compiled = new rc::CompiledScript(rc::CompileScript(kResources / "Tessivane.rc", {}));
    }
    static void TearDownTestSuite() {
        delete compiled;
        compiled = nullptr;
    }
    static const rc::ResourceScript& Script() { return compiled->resources; }

    static rc::CompiledScript* compiled;
};

rc::CompiledScript* ProgramScriptTest::compiled = nullptr;

TEST_F(ProgramScriptTest, MenuHasFileExitAndHelpAbout) {
    ASSERT_EQ(Script().menus.size(), 1u);
    const auto& menu = Script().menus[0];
    EXPECT_EQ(menu.name, rc::NameOrOrdinal::Ordinal(109));
    ASSERT_EQ(menu.items.size(), 2u);
    const std::pair<const char*, const char*> popups[] = {{"&File", "E&xit"},
                                                          {"&Help", "&About ..."}};
    const std::uint16_t commands[] = {32771, 104};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(menu.items[i].text, popups[i].first);
        EXPECT_EQ(menu.items[i].flags, static_cast<std::uint32_t>(MF_POPUP));
        ASSERT_EQ(menu.items[i].children.size(), 1u);
        EXPECT_EQ(menu.items[i].children[0].text, popups[i].second);
        EXPECT_EQ(menu.items[i].children[0].id, commands[i]);
        EXPECT_EQ(menu.items[i].children[0].flags, static_cast<std::uint32_t>(MF_STRING));
    }
}

TEST_F(ProgramScriptTest, AcceleratorsAreAltQuestionMarkAndAltSlash) {
    ASSERT_EQ(Script().accelerators.size(), 1u);
    const auto& table = Script().accelerators[0];
    EXPECT_EQ(table.name, rc::NameOrOrdinal::Ordinal(109));
    ASSERT_EQ(table.entries.size(), 2u);
    EXPECT_EQ(table.entries[0].key, '?');
    EXPECT_EQ(table.entries[1].key, '/');
    for (const auto& entry : table.entries) {
        EXPECT_EQ(entry.flags, FALT);
        EXPECT_EQ(entry.command, 104);
    }
}

TEST_F(ProgramScriptTest, StringsAreTheNameInMixedCaseAndCapitals) {
    ASSERT_EQ(Script().strings.size(), 2u);
    EXPECT_EQ(Script().strings[0].id, 103);
    EXPECT_EQ(Script().strings[0].text, "Tessivane");
    EXPECT_EQ(Script().strings[1].id, 109);
    EXPECT_EQ(Script().strings[1].text, "TESSIVANE");
}

TEST_F(ProgramScriptTest, AboutDialogHasCaptionIconTwoLinesAndOk) {
    ASSERT_EQ(Script().dialogs.size(), 1u);
    const auto& dialog = Script().dialogs[0];
    EXPECT_EQ(dialog.name, rc::NameOrOrdinal::Ordinal(103));
    EXPECT_TRUE(dialog.extended);
    EXPECT_EQ(dialog.caption, "About Tessivane");
    EXPECT_EQ(dialog.style & WS_CAPTION, static_cast<std::uint32_t>(WS_CAPTION));
    ASSERT_EQ(dialog.controls.size(), 4u);
    EXPECT_EQ(dialog.controls[0].style & SS_ICON, static_cast<std::uint32_t>(SS_ICON));
    EXPECT_EQ(dialog.controls[0].text, rc::NameOrOrdinal::Ordinal(108));
    for (std::size_t i = 1; i <= 2; ++i) {
        EXPECT_EQ(dialog.controls[i].className, "Static");
        EXPECT_FALSE(dialog.controls[i].text.isOrdinal);
        EXPECT_FALSE(dialog.controls[i].text.text.empty());
    }
    const auto& ok = dialog.controls[3];
    EXPECT_EQ(ok.className, "Button");
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(ok.text, rc::NameOrOrdinal::Text("OK"));
    EXPECT_EQ(ok.style & 0xF, static_cast<std::uint32_t>(BS_DEFPUSHBUTTON));
}

TEST_F(ProgramScriptTest, IconsAreEmbeddedWholeByNumberAndByName) {
    ASSERT_EQ(Script().icons.size(), 2u);
    EXPECT_EQ(Script().icons[0].name, rc::NameOrOrdinal::Ordinal(108));
    EXPECT_EQ(Script().icons[1].name, rc::NameOrOrdinal::Text("SMALL"));
    for (const auto& icon : Script().icons) {
        std::ifstream file(icon.file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                               std::istreambuf_iterator<char>()};
        EXPECT_FALSE(bytes.empty());
        EXPECT_EQ(icon.bytes, bytes) << icon.fileName;
    }
}

TEST_F(ProgramScriptTest, DependsOnItsHeaderAndIcons) {
    std::vector<std::string> names;
    for (const auto& input : compiled->inputs) {
        names.push_back(input.filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Tessivane.ico", "Tessivane.rc", "resource.h",
                                               "small.ico"}));
}

} // namespace
