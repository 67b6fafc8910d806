// Device contexts and the handle table: default state, selection rules, deletion rules, and
// handles that name nothing.
#include "gdi_test_support.h"

#include <functional>

namespace {

using gdi_test::DibInfo;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;

class DeviceContextTest : public GdiTest {};

HBITMAP CreateSection(int width, int height) {
    const BITMAPINFO info = DibInfo(width, height, 24);
    void* bits = nullptr;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

TEST_F(DeviceContextTest, NewMemoryContextHasTheDefaultState) {
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    BITMAP bitmap{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(bitmap), &bitmap),
              static_cast<int>(sizeof(BITMAP)));
    EXPECT_EQ(bitmap.bmWidth, 1);
    EXPECT_EQ(bitmap.bmHeight, 1);
    EXPECT_EQ(bitmap.bmBitsPixel, 1);
    LOGPEN pen{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_PEN), sizeof(pen), &pen),
              static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(pen.lopnStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_EQ(pen.lopnColor, RGB(0, 0, 0));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 1) << "stock objects are not counted";
    EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(DeviceContextTest, AttributeSettersReturnThePreviousValue) {
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetTextColor(dc, RGB(4, 5, 6)), RGB(1, 2, 3));
    EXPECT_EQ(SetBkColor(dc, RGB(7, 8, 9)), RGB(255, 255, 255));
    EXPECT_EQ(GetBkColor(dc), RGB(7, 8, 9));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SetBkMode(dc, 3), 0); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetCurrentObject(dc, OBJ_DC), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    DeleteDC(dc);
}

TEST_F(DeviceContextTest, SelectObjectReturnsWhatItReplaced) {
    HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ stockBitmap = GetCurrentObject(dc, OBJ_BITMAP);
    HBITMAP bitmap = CreateSection(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
    EXPECT_EQ(SelectObject(dc, bitmap), stockBitmap);
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, bitmap), bitmap) << "selecting it again is allowed";
    // Restored in reverse order.
    EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(SelectObject(dc, stockBitmap), bitmap);
    DeleteDC(dc);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(DeviceContextTest, ABitmapIsSelectedIntoOneContextAtATime) {
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateSection(4, 4);
    const HGDIOBJ stockBitmap = SelectObject(first, bitmap);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SelectObject(second, bitmap), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetCurrentObject(second, OBJ_BITMAP), stockBitmap);
    // Once the first context lets it go, the second may take it.
    SelectObject(first, stockBitmap);
    EXPECT_EQ(SelectObject(second, bitmap), stockBitmap);
    // Deleting a context releases its bitmap too.
    DeleteDC(second);
    EXPECT_EQ(SelectObject(first, bitmap), stockBitmap);
    DeleteDC(first);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST_F(DeviceContextTest, SelectedObjectsCannotBeDeleted) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateSection(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    const HGDIOBJ stockBitmap = SelectObject(dc, bitmap);
    const HGDIOBJ stockPen = SelectObject(dc, pen);
    const HGDIOBJ stockFont = SelectObject(dc, font);
    for (HGDIOBJ selected :
         {static_cast<HGDIOBJ>(bitmap), static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(font)}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DeleteObject(selected)); }),
                  static_cast<DWORD>(ERROR_ACCESS_DENIED));
        EXPECT_NE(GetObjectType(selected), 0u) << "a refused delete leaves the object alive";
    }
    SelectObject(dc, stockFont);
    SelectObject(dc, stockPen);
    SelectObject(dc, stockBitmap);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(font));
    DeleteDC(dc);
}

TEST_F(DeviceContextTest, AnObjectSelectedIntoTwoContextsStaysUntilBothLetGo) {
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    SelectObject(first, brush);
    SelectObject(second, brush);
    SelectObject(first, GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(brush));
    DeleteDC(second);
    EXPECT_TRUE(DeleteObject(brush));
    DeleteDC(first);
}

TEST_F(DeviceContextTest, StockObjectsAreNeverDeleted) {
    const int stockIndices[] = {WHITE_BRUSH,       LTGRAY_BRUSH,
                                GRAY_BRUSH,        DKGRAY_BRUSH,
                                BLACK_BRUSH,       NULL_BRUSH,
                                WHITE_PEN,         BLACK_PEN,
                                NULL_PEN,          OEM_FIXED_FONT,
                                ANSI_FIXED_FONT,   ANSI_VAR_FONT,
                                SYSTEM_FONT,       DEVICE_DEFAULT_FONT,
                                SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT,
                                DC_BRUSH,          DC_PEN};
    for (const int index : stockIndices) {
        SCOPED_TRACE(index);
        HGDIOBJ object = GetStockObject(index);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(DeleteObject(object));
        EXPECT_EQ(GetStockObject(index), object);
        EXPECT_NE(GetObjectType(object), 0u);
    }
    LOGBRUSH brush{};
    GetObjectA(GetStockObject(GRAY_BRUSH), sizeof(brush), &brush);
    EXPECT_EQ(brush.lbColor, RGB(128, 128, 128));
    GetObjectA(GetStockObject(NULL_BRUSH), sizeof(brush), &brush);
    EXPECT_EQ(brush.lbStyle, static_cast<UINT>(BS_NULL));
    for (const int missing : {-1, 9, 15, 20, 1000}) {
        EXPECT_EQ(GetStockObject(missing), nullptr) << missing;
    }
    // Stock handles outlive a reset of the layer.
    const HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    win32test::ResetPlatform();
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), white);
    EXPECT_EQ(GetObjectType(white), static_cast<DWORD>(OBJ_BRUSH));
}

TEST_F(DeviceContextTest, StaleWrongAndNullHandlesAreRefused) {
    HDC deletedDc = CreateCompatibleDC(nullptr);
    DeleteDC(deletedDc);
    HPEN deletedPen = CreatePen(PS_SOLID, 1, 0);
    DeleteObject(deletedPen);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    // A slot reused by a new object does not revive the old handle.
    HBRUSH reuser = CreateSolidBrush(0);
    const HDC notADc = reinterpret_cast<HDC>(pen);
    const HDC madeUp = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0x1234));

    struct HandleCase {
        const char* name;
        std::function<bool()> failsWithoutEffect;
    };
    RECT rect{0, 0, 1, 1};
    SIZE size{};
    TEXTMETRICA metrics{};
    BITMAP bitmap{};
    for (const HDC bad : {static_cast<HDC>(nullptr), deletedDc, notADc, madeUp}) {
        const HandleCase cases[] = {
            {"DeleteDC", [&] { return !DeleteDC(bad); }},
            {"SelectObject",
             [&] { return SelectObject(bad, GetStockObject(BLACK_PEN)) == nullptr; }},
            {"GetCurrentObject", [&] { return GetCurrentObject(bad, OBJ_PEN) == nullptr; }},
            {"SetTextColor", [&] { return SetTextColor(bad, 0) == CLR_INVALID; }},
            {"SetBkColor", [&] { return SetBkColor(bad, 0) == CLR_INVALID; }},
            {"SetBkMode", [&] { return SetBkMode(bad, OPAQUE) == 0; }},
            {"FillRect",
             [&] {
                 return FillRect(bad, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))) == 0;
             }},
            {"Rectangle", [&] { return !Rectangle(bad, 0, 0, 1, 1); }},
            {"SetPixelV", [&] { return !SetPixelV(bad, 0, 0, 0); }},
            {"SetPixel", [&] { return SetPixel(bad, 0, 0, 0) == CLR_INVALID; }},
            {"GetPixel", [&] { return GetPixel(bad, 0, 0) == CLR_INVALID; }},
            {"MoveToEx", [&] { return !MoveToEx(bad, 0, 0, nullptr); }},
            {"LineTo", [&] { return !LineTo(bad, 1, 1); }},
            {"PatBlt", [&] { return !PatBlt(bad, 0, 0, 1, 1, BLACKNESS); }},
            {"BitBlt destination", [&] { return !BitBlt(bad, 0, 0, 1, 1, dc, 0, 0, SRCCOPY); }},
            {"BitBlt source", [&] { return !BitBlt(dc, 0, 0, 1, 1, bad, 0, 0, SRCCOPY); }},
            {"CreateCompatibleBitmap",
             [&] { return CreateCompatibleBitmap(bad, 1, 1) == nullptr; }},
            {"DrawTextA", [&] { return DrawTextA(bad, "a", 1, &rect, 0) == 0; }},
            {"TextOutA", [&] { return !TextOutA(bad, 0, 0, "a", 1); }},
            {"GetTextMetricsA", [&] { return !GetTextMetricsA(bad, &metrics); }},
            {"GetTextExtentPoint32A", [&] { return !GetTextExtentPoint32A(bad, "a", 1, &size); }},
        };
        for (const HandleCase& call : cases) {
            SCOPED_TRACE(call.name);
            EXPECT_EQ(ErrorOf([&] { EXPECT_TRUE(call.failsWithoutEffect()); }),
                      static_cast<DWORD>(ERROR_INVALID_HANDLE));
        }
        // A null reference means the screen; any other bad reference is refused.
        if (bad != nullptr) {
            EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CreateCompatibleDC(bad), nullptr); }),
                      static_cast<DWORD>(ERROR_INVALID_HANDLE));
        }
    }
    for (const HGDIOBJ bad : {static_cast<HGDIOBJ>(nullptr), static_cast<HGDIOBJ>(deletedPen),
                              static_cast<HGDIOBJ>(dc), static_cast<HGDIOBJ>(madeUp)}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DeleteObject(bad)); }),
                  static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetObjectA(bad, sizeof(bitmap), &bitmap), 0); }),
                  static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SelectObject(dc, bad), nullptr); }),
                  static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    EXPECT_EQ(GetObjectType(deletedPen), 0u);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    DeleteObject(reuser);
    DeleteObject(pen);
    DeleteDC(dc);
}

TEST_F(DeviceContextTest, ResetMakesEveryHandleStale) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
    SelectObject(dc, brush);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 2);
    win32test::ResetPlatform();
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 0);
    EXPECT_EQ(GetObjectType(dc), 0u);
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_FALSE(DeleteDC(dc));
}

TEST_F(DeviceContextTest, LiveCountFollowsCreationAndDeletion) {
    const int start = win32test::LiveGdiObjectCount();
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_DASH, 1, 0);
    HBRUSH brush = CreateSolidBrush(0);
    HFONT font = CreateFontA(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
    HBITMAP bitmap = CreateSection(2, 2);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), start + 5);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), start);
}

TEST_F(DeviceContextTest, PensKeepTheirDescription) {
    struct PenCase {
        int style;
        int width;
        UINT storedStyle;
        LONG storedWidth;
    };
    for (const PenCase pen : {PenCase{PS_SOLID, 0, PS_SOLID, 0}, PenCase{PS_DASH, 1, PS_DASH, 1},
                              PenCase{PS_DOT, 4, PS_SOLID, 4}, PenCase{PS_SOLID, -3, PS_SOLID, 0},
                              PenCase{PS_NULL, 1, PS_NULL, 1}}) {
        HPEN handle = CreatePen(pen.style, pen.width, RGB(9, 8, 7));
        ASSERT_NE(handle, nullptr);
        LOGPEN description{};
        ASSERT_EQ(GetObjectA(handle, sizeof(description), &description),
                  static_cast<int>(sizeof(LOGPEN)));
        EXPECT_EQ(description.lopnStyle, pen.storedStyle);
        EXPECT_EQ(description.lopnWidth.x, pen.storedWidth);
        EXPECT_EQ(description.lopnColor, RGB(9, 8, 7));
        DeleteObject(handle);
    }
    EXPECT_EQ(ErrorOf([] { EXPECT_EQ(CreatePen(42, 1, 0), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

} // namespace
