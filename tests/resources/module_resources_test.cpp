// The table the program registered: what the layer's loaders read, including the resources no
// Win32 call here loads (the About dialog template and the icon files).
#include <win32_resources.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> FileBytes(const char* name) {
    std::ifstream file(std::string(TESSIVANE_SOURCE_DIR) + "/resources/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(ModuleResources, ProgramTableIsRegisteredBeforeMain) {
    const win32res::ResourceTable* table = win32res::ModuleResources();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->menuCount, 1u);
    EXPECT_EQ(table->acceleratorCount, 1u);
    EXPECT_EQ(table->stringCount, 2u);
    EXPECT_EQ(table->dialogCount, 1u);
    EXPECT_EQ(table->iconCount, 2u);
}

TEST(ModuleResources, AboutDialogTemplateIsCarried) {
    const win32res::DialogResource& about = win32res::ModuleResources()->dialogs[0];
    EXPECT_EQ(about.name.ordinal, 103);
    EXPECT_EQ(about.name.text, nullptr);
    EXPECT_STREQ(about.caption, "About Tessivane");
    EXPECT_EQ(about.style & (WS_POPUP | WS_CAPTION | DS_MODALFRAME),
              static_cast<DWORD>(WS_POPUP | WS_CAPTION | DS_MODALFRAME));
    ASSERT_NE(about.font, nullptr);
    EXPECT_EQ(about.font->pointSize, 8);
    ASSERT_EQ(about.controlCount, 4u);
    EXPECT_STREQ(about.controls[0].className, "Static");
    EXPECT_EQ(about.controls[0].text.text, nullptr);
    EXPECT_EQ(about.controls[0].text.ordinal, 108);
    EXPECT_EQ(about.controls[0].id, -1);
    EXPECT_STREQ(about.controls[3].text.text, "OK");
    EXPECT_EQ(about.controls[3].id, IDOK);
}

TEST(ModuleResources, IconsAreTheIconFilesByteForByte) {
    const win32res::ResourceTable* table = win32res::ModuleResources();
    ASSERT_EQ(table->iconCount, 2u);
    const std::pair<const win32res::IconResource&, const char*> icons[] = {
        {table->icons[0], "Tessivane.ico"}, {table->icons[1], "small.ico"}};
    for (const auto& [icon, file] : icons) {
        SCOPED_TRACE(file);
        const std::vector<unsigned char> expected = FileBytes(file);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(std::vector<unsigned char>(icon.bytes, icon.bytes + icon.size), expected);
    }
    EXPECT_EQ(table->icons[0].name.ordinal, 108);
    EXPECT_STREQ(table->icons[1].name.text, "SMALL");
}

} // namespace
