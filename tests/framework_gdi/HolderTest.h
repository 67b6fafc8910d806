// The holders' tests start from a fresh layer and end with no GDI object alive.
#ifndef TESSIVANE_TESTS_FRAMEWORK_GDI_HOLDER_TEST_H
#define TESSIVANE_TESTS_FRAMEWORK_GDI_HOLDER_TEST_H

#include <win32_test.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class HolderTest : public ::testing::Test {
protected:
    void SetUp() override { win32test::ResetPlatform(); }
    void TearDown() override {
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 0) << "a GDI object was left alive";
    }

    // The line numbers that the error boxes shown so far name, in order.
    static std::vector<int> ReportedLines() {
        std::vector<int> lines;
        for (const win32test::MessageBoxRecord& box : win32test::MessageBoxes()) {
            const std::string::size_type at = box.text.rfind("\nLine ");
            lines.push_back(at == std::string::npos ? -1 : std::stoi(box.text.substr(at + 6)));
        }
        return lines;
    }
};

#endif
