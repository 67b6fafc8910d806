// DeviceContext: holds a context without owning it; Delete is the one way it deletes one.
#include "DeviceContext.h"

#include "HolderTest.h"

namespace {

class DeviceContextTest : public HolderTest {};

TEST_F(DeviceContextTest, DestructionReleasesNothing) {
    HDC memory = CreateCompatibleDC(nullptr);
    { const DeviceContext holder(memory); }
    EXPECT_EQ(GetObjectType(memory), static_cast<DWORD>(OBJ_MEMDC));
    HDC screen = GetDC(nullptr);
    { const DeviceContext holder(screen); }
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1) << "still there to be given back";
    DeleteDC(memory);
}

TEST_F(DeviceContextTest, APaintContextHeldIsStillGivenBackByEndPaint) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PaintedWindow";
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
    HWND window = CreateWindowExA(0, "PaintedWindow", "", WS_SYSMENU, 0, 0, 50, 50, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    InvalidateRect(window, nullptr, FALSE);
    PAINTSTRUCT paint{};
    {
        const DeviceContext holder(BeginPaint(window, &paint));
        EXPECT_EQ(holder.GetHandle(), paint.hdc);
    }
    EXPECT_EQ(GetObjectType(paint.hdc), static_cast<DWORD>(OBJ_DC));
    EXPECT_TRUE(EndPaint(window, &paint));
    EXPECT_EQ(GetObjectType(paint.hdc), 0u);
    DestroyWindow(window);
}

TEST_F(DeviceContextTest, DeleteDeletesTheContextAndHoldsNone) {
    HDC memory = CreateCompatibleDC(nullptr);
    DeviceContext holder(memory);
    EXPECT_EQ(holder.GetHandle(), memory);
    EXPECT_EQ(holder.Delete(), 1);
    EXPECT_EQ(holder.GetHandle(), nullptr);
    EXPECT_EQ(GetObjectType(memory), 0u);
    EXPECT_EQ(holder.Delete(), 1) << "nothing held, nothing to delete";
}

TEST_F(DeviceContextTest, AFailedDeleteStillLeavesTheHolderEmpty) {
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    DeviceContext holder(stale);
    EXPECT_EQ(holder.Delete(), 0);
    EXPECT_EQ(holder.GetHandle(), nullptr);
}

TEST_F(DeviceContextTest, DefaultsToNoContext) {
    DeviceContext holder;
    EXPECT_EQ(holder.GetHandle(), nullptr);
    EXPECT_EQ(holder.Delete(), 1);
}

} // namespace
