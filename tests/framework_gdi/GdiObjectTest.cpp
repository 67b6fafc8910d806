// GdiObject: one owned graphics object, replaced by Set and deleted at the end.
#include "GdiObject.h"

#include "HolderTest.h"

namespace {

class GdiObjectTest : public HolderTest {};

TEST_F(GdiObjectTest, StartsEmptyAndDeletesWhatItHolds) {
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    {
        GdiObject holder;
        EXPECT_EQ(holder.GetHandle(), nullptr);
        holder.Set(font);
        EXPECT_EQ(holder.GetHandle(), font);
        EXPECT_EQ(win32test::LiveGdiObjectCount(), 1);
    }
    EXPECT_EQ(GetObjectType(font), 0u) << "the destructor deleted the font";
}

TEST_F(GdiObjectTest, SetDeletesTheObjectItReplaces) {
    GdiObject holder;
    HBRUSH first = CreateSolidBrush(RGB(1, 2, 3));
    HBRUSH second = CreateSolidBrush(RGB(4, 5, 6));
    holder.Set(first);
    holder.Set(second);
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_EQ(holder.GetHandle(), second);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 1);
}

TEST_F(GdiObjectTest, SetWithNullEmptiesTheHolder) {
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    {
        GdiObject holder;
        holder.Set(pen);
        holder.Set(nullptr);
        EXPECT_EQ(holder.GetHandle(), nullptr);
        EXPECT_EQ(GetObjectType(pen), 0u);
        // Anything created now must survive the holder's destruction.
        pen = CreatePen(PS_SOLID, 1, 0);
    }
    EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN)) << "an empty holder deletes nothing";
    DeleteObject(pen);
}

TEST_F(GdiObjectTest, AStockObjectHeldStaysUsable) {
    {
        GdiObject holder;
        holder.Set(GetStockObject(DEFAULT_GUI_FONT));
    }
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), static_cast<DWORD>(OBJ_FONT));
}

} // namespace
