// Menu: loads a menu of the program's own resources, reports a failed load, destroys the menu.
#include "Menu.h"

#include "HolderTest.h"

namespace {

class MenuTest : public HolderTest {};

TEST_F(MenuTest, LoadsTheProgramsMenuAndDestroysIt) {
    {
        const Menu menu(109);
        ASSERT_NE(menu.GetHandle(), nullptr);
        EXPECT_EQ(GetMenuItemCount(menu.GetHandle()), 2);
        EXPECT_EQ(win32test::LiveMenuCount(), 3) << "the bar and its two pop-ups";
        EXPECT_TRUE(win32test::MessageBoxes().empty());
    }
    EXPECT_EQ(win32test::LiveMenuCount(), 0);
}

TEST_F(MenuTest, AFailedLoadIsReportedAndLeavesTheHolderEmpty) {
    struct FailureCase {
        const char* name;
        int resource;
        bool injected;
    };
    for (const FailureCase failure :
         {FailureCase{"no such menu", 4242, false}, FailureCase{"injected", 109, true}}) {
        SCOPED_TRACE(failure.name);
        win32test::ResetPlatform();
        if (failure.injected) {
            win32test::InjectFailure(win32test::Fault::LoadMenuA, ERROR_NOT_ENOUGH_MEMORY, 0, 1);
        }
        {
            const Menu menu(failure.resource);
            EXPECT_EQ(menu.GetHandle(), nullptr);
        }
        EXPECT_EQ(ReportedLines(), (std::vector<int>{2637}));
        const auto boxes = win32test::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("\nVesko.h\n"), std::string::npos);
        if (failure.injected) {
            EXPECT_NE(boxes[0].text.find("Number 8\n"), std::string::npos);
        }
        EXPECT_EQ(win32test::LiveMenuCount(), 0);
    }
}

} // namespace
