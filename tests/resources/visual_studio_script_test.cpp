// A resource script as Visual Studio writes it, compiled by the build, read back through the
// layer: its own resource types with FindResourceA and LoadResource, its strings and dialogs.
#include "resource.h"

#include <win32_resources.h>
#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class VisualStudioScriptTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }

    static std::string Bytes(HRSRC resource) {
        HGLOBAL loaded = LoadResource(nullptr, resource);
        EXPECT_NE(loaded, nullptr);
        const auto* bytes = static_cast<const char*>(LockResource(loaded));
        EXPECT_NE(bytes, nullptr);
        return std::string(bytes, SizeofResource(nullptr, resource));
    }
};

TEST_F(VisualStudioScriptTest, OwnTypeHoldsTheTextFileByteForByte) {
    HRSRC poem = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_POEM), "TEXT");
    ASSERT_NE(poem, nullptr);
    EXPECT_EQ(Bytes(poem), "Tyger Tyger, burning bright,\r\nIn the forests of the night;\r\n");
    // Type names compare without regard to case; "#101" names the ordinal.
    EXPECT_EQ(FindResourceA(GetModuleHandleA(nullptr), "#101", "text"), poem);
    EXPECT_FALSE(FreeResource(LoadResource(nullptr, poem)));
}

TEST_F(VisualStudioScriptTest, RcdataIsFoundByLanguage) {
    HRSRC english = FindResourceExA(nullptr, RT_RCDATA, MAKEINTRESOURCEA(IDR_TABLE),
                                    MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT));
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(Bytes(english), std::string("\x02\x01\x03\0\0\0ok\0", 9));
    HRSRC german =
        FindResourceExA(nullptr, RT_RCDATA, MAKEINTRESOURCEA(IDR_TABLE), MAKELANGID(0x07, 0x01));
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(Bytes(german), std::string("de\0", 3));
    // Without a language, FindResourceA takes the first.
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(IDR_TABLE), RT_RCDATA), english);
}

TEST_F(VisualStudioScriptTest, MissingResourcesSayWhatIsMissing) {
    struct Miss {
        LPCSTR type;
        LPCSTR name;
        WORD language;
        DWORD error;
    };
    const Miss misses[] = {
        {"POEMS", MAKEINTRESOURCEA(IDR_POEM), 0, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {RT_MANIFEST, MAKEINTRESOURCEA(1), 0, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {"TEXT", MAKEINTRESOURCEA(IDR_POEM + 50), 0, ERROR_RESOURCE_NAME_NOT_FOUND},
        {RT_RCDATA, MAKEINTRESOURCEA(IDR_TABLE), MAKELANGID(0x0C, 0x01),
         ERROR_RESOURCE_LANG_NOT_FOUND},
    };
    for (const Miss& miss : misses) {
        SetLastError(0);
        EXPECT_EQ(FindResourceExA(nullptr, miss.type, miss.name, miss.language), nullptr);
        EXPECT_EQ(GetLastError(), miss.error);
    }
    SetLastError(0);
    int notAResource = 0;
    EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(&notAResource)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
}

TEST_F(VisualStudioScriptTest, StringsAndDialogsOfTheScriptArePresent) {
    char text[64] = "";
    EXPECT_GT(LoadStringA(nullptr, IDS_GREETING, text, sizeof text), 0);
    EXPECT_STREQ(text, "Hello from a Visual Studio script");

    const win32res::ResourceTable* table = win32res::ModuleResources();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->dialogCount, 1u);
    const win32res::DialogResource& about = table->dialogs[0];
    ASSERT_EQ(about.controlCount, 3u);
    EXPECT_EQ(about.controls[0].id, -1); // IDC_STATIC
    EXPECT_STREQ(about.controls[1].className, "Edit");
    EXPECT_EQ(about.controls[1].id, IDC_NAME);
    EXPECT_EQ(about.controls[1].style & ES_AUTOHSCROLL, static_cast<DWORD>(ES_AUTOHSCROLL));
    EXPECT_EQ(about.controls[2].id, IDOK);
    // TEXTINCLUDE and DESIGNINFO blocks leave nothing behind.
    EXPECT_EQ(table->dataCount, 4u);
}

TEST_F(VisualStudioScriptTest, VersionResourceStartsWithItsFixedInfo) {
    HRSRC version = FindResourceA(nullptr, MAKEINTRESOURCEA(1), RT_VERSION);
    ASSERT_NE(version, nullptr);
    const std::string bytes = Bytes(version);
    ASSERT_GE(bytes.size(), 92u);
    // wLength, then the 52-byte VS_FIXEDFILEINFO after the key "VS_VERSION_INFO" and padding.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8),
              static_cast<int>(bytes.size()));
    EXPECT_EQ(bytes.substr(6, 4), std::string("V\0S\0", 4));
    EXPECT_EQ(bytes.substr(40, 4), "\xBD\x04\xEF\xFE");
    EXPECT_NE(bytes.find(std::string("E\0x\0a\0m\0p\0l\0e\0", 14)), std::string::npos);
}

} // namespace
