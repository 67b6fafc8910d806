// `cmake --install` into a fresh prefix gives a desktop program: both executables, the desktop
// entry, the icon in the sizes its folders name and the man pages; and the Win32 layer for other
// programs, with its resource compiler and CMake package, carrying nothing of the project's test
// interface.
#include "ExportTestFolder.h"
#include "ToolProcess.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;
using export_test::RunProgram;
using export_test::TestFolder;
using export_test::ToolRun;

class InstalledTreeTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new TestFolder;
        const ToolRun install =
            RunProgram(TESSIVANE_CMAKE_COMMAND,
                       {"--install", TESSIVANE_BINARY_DIR, "--prefix", prefix_->Path().string()});
        ASSERT_EQ(install.exitCode, 0) << install.output << install.errors;
    }
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }

    static fs::path Installed(const std::string& relative) { return prefix_->Path() / relative; }

    // Every installed file whose name ends in `extension`.
    static std::vector<fs::path> InstalledFiles(const std::string& extension) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(prefix_->Path())) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    static TestFolder* prefix_;
};

TestFolder* InstalledTreeTest::prefix_ = nullptr;

TEST_F(InstalledTreeTest, BothProgramsAreInstalledAndRun) {
    for (const char* program : {"bin/tessivane", "bin/tessivane-export"}) {
        const fs::file_status status = fs::status(Installed(program));
        ASSERT_TRUE(fs::is_regular_file(status)) << program;
        EXPECT_NE(status.permissions() & fs::perms::owner_exec, fs::perms::none) << program;
    }
    const ToolRun help = RunProgram(Installed("bin/tessivane-export").string(), {"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.errors;
    EXPECT_EQ(help.output.rfind("Usage: tessivane-export", 0), 0u);
}

// What a Win32 program of its own needs to build with its resource script: the resource compiler
// and the CMake package that runs it.
TEST_F(InstalledTreeTest, TheResourceCompilerAndTheCMakePackageAreInstalled) {
    const ToolRun help = RunProgram(Installed("bin/tessivane-rc").string(), {"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.errors;
    EXPECT_EQ(help.output.rfind("usage: tessivane-rc", 0), 0u) << help.output;
    std::vector<std::string> packageFiles;
    for (const fs::path& file : InstalledFiles(".cmake")) {
        if (file.parent_path().filename() == "TessivaneWin32") {
            packageFiles.push_back(file.filename().string());
        }
    }
    std::sort(packageFiles.begin(), packageFiles.end());
    EXPECT_EQ(packageFiles, (std::vector<std::string>{"TessivaneWin32Config.cmake",
                                                      "TessivaneWin32ConfigVersion.cmake"}));
}

TEST_F(InstalledTreeTest, TheDesktopEntryStartsTheProgramWithItsIcon) {
    std::ifstream file(Installed("share/applications/tessivane.desktop"));
    ASSERT_TRUE(file.is_open());
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "[Desktop Entry]");
    std::map<std::string, std::string> keys;
    while (std::getline(file, line)) {
        const std::size_t equals = line.find('=');
        ASSERT_NE(equals, std::string::npos) << line;
        EXPECT_TRUE(keys.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
            << "twice: " << line;
    }
    EXPECT_EQ(keys["Type"], "Application");
    EXPECT_EQ(keys["Name"], "Tessivane");
    EXPECT_EQ(keys["Exec"], "tessivane");
    EXPECT_EQ(keys["Icon"], "tessivane");
    EXPECT_EQ(keys["Terminal"], "false");
    EXPECT_FALSE(keys["Categories"].empty());
    EXPECT_EQ(keys["Categories"].back(), ';');
    // The entry names the program by the name it is installed under.
    EXPECT_TRUE(fs::exists(Installed("bin/" + keys["Exec"])));
}

TEST_F(InstalledTreeTest, TheIconHasTheSizeItsFolderNames) {
    int sizesFound = 0;
    for (const auto& entry : fs::directory_iterator(Installed("share/icons/hicolor"))) {
        const std::string folder = entry.path().filename().string();
        SCOPED_TRACE(folder);
        const fs::path icon = entry.path() / "apps" / "tessivane.png";
        ASSERT_TRUE(fs::exists(icon));
        png_image png{};
        png.version = PNG_IMAGE_VERSION;
        ASSERT_NE(png_image_begin_read_from_file(&png, icon.c_str()), 0) << png.message;
        EXPECT_EQ(folder, std::to_string(png.width) + "x" + std::to_string(png.height));
        png_image_free(&png);
        ++sizesFound;
    }
    EXPECT_GE(sizesFound, 1);
    EXPECT_TRUE(fs::exists(Installed("share/icons/hicolor/48x48/apps/tessivane.png")));
}

TEST_F(InstalledTreeTest, EveryManPageIsInstalled) {
    for (const char* page : {"tessivane", "tessivane-export", "tessivane-rc"}) {
        // Compressed, as Debian wants them; man reads them so.
        const fs::path installed = Installed(std::string("share/man/man1/") + page + ".1.gz");
        gzFile file = gzopen(installed.c_str(), "rb");
        ASSERT_NE(file, nullptr) << installed;
        char line[256] = {};
        const bool read = gzgets(file, line, sizeof line) != nullptr;
        gzclose(file);
        ASSERT_TRUE(read) << installed;
        std::string header(line);
        EXPECT_EQ(header.rfind(".TH ", 0), 0u) << header;
        EXPECT_EQ(header.find('@'), std::string::npos) << "unconfigured: " << header;
    }
}

std::string FileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(InstalledTreeTest, TheLayerInstallsNoTestHeader) {
    const std::vector<fs::path> headers = InstalledFiles(".h");
    EXPECT_TRUE(fs::exists(Installed("include/tessivane-win32/windows.h")));
    for (const fs::path& header : headers) {
        SCOPED_TRACE(header.string());
        EXPECT_NE(header.filename(), "win32_test.h");
        EXPECT_EQ(FileText(header).find("win32test"), std::string::npos);
    }
}

TEST_F(InstalledTreeTest, TheLayersLibrariesHoldNoTestInterface) {
    // Each library with a symbol its listing must show, so that an empty listing cannot pass.
    const std::map<std::string, std::string> expected{
        {"libtessivane-win32.a", "MessageBoxA"},
        {"libtessivane-win32-entry.a", " T main\n"},
    };
    const std::vector<fs::path> libraries = InstalledFiles(".a");
    ASSERT_EQ(libraries.size(), expected.size());
    for (const fs::path& library : libraries) {
        SCOPED_TRACE(library.string());
        const auto defines = expected.find(library.filename().string());
        ASSERT_NE(defines, expected.end());
        const ToolRun symbols = RunProgram(TESSIVANE_NM_COMMAND, {library.string()});
        ASSERT_EQ(symbols.exitCode, 0) << symbols.errors;
        EXPECT_NE(symbols.output.find(defines->second), std::string::npos);
        // Mangled names keep the namespace's name whole, defined and undefined symbols alike.
        EXPECT_EQ(symbols.output.find("win32test"), std::string::npos);
    }
}

} // namespace
