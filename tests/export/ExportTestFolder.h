// A fresh, empty folder for one test case, removed with everything in it afterwards.
#ifndef TESSIVANE_TEST_EXPORT_TEST_FOLDER_H
#define TESSIVANE_TEST_EXPORT_TEST_FOLDER_H

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace export_test {

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // The names of the entries, hidden ones included.
    std::set<std::string> Entries() const;

private:
    std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace export_test

#endif
