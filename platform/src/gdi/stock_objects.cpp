#include "gdi/stock_objects.h"

#include "common/lack_of_memory.h"
#include "gdi/bitmap.h"
#include "gdi/font.h"
#include "gdi/handle_table.h"
#include "gdi/pen_and_brush.h"

#include <array>
#include <cstring>

namespace win32::gdi {

namespace {

constexpr int stockObjectCount = DC_PEN + 1;
constexpr int systemColourCount = 31;
constexpr BYTE oemCharset = 255;
constexpr COLORREF unsetColour = CLR_INVALID;

// The system colours of the default desktop scheme, by COLOR_xxx index; index 25 is unused.
constexpr std::array<COLORREF, systemColourCount> systemColours = {
    RGB(200, 200, 200),                   // scroll bar
    RGB(0, 0, 0),                         // desktop background
    RGB(153, 180, 209),                   // active caption
    RGB(191, 205, 219),                   // inactive caption
    RGB(240, 240, 240),                   // menu
    RGB(255, 255, 255),                   // window
    RGB(100, 100, 100),                   // window frame
    RGB(0, 0, 0),                         // menu text
    RGB(0, 0, 0),                         // window text
    RGB(0, 0, 0),                         // caption text
    RGB(180, 180, 180),                   // active border
    RGB(244, 247, 252),                   // inactive border
    RGB(171, 171, 171),                   // application workspace
    RGB(0, 120, 215),                     // highlight
    RGB(255, 255, 255),                   // highlight text
    RGB(240, 240, 240),                   // button face
    RGB(160, 160, 160),                   // button shadow
    RGB(109, 109, 109),                   // grey text
    RGB(0, 0, 0),                         // button text
    RGB(0, 0, 0),                         // inactive caption text
    RGB(255, 255, 255),                   // button highlight
    RGB(105, 105, 105),                   // 3-D dark shadow
    RGB(227, 227, 227),                   // 3-D light
    RGB(0, 0, 0),                         // tooltip text
    RGB(255, 255, 225),                   // tooltip background
    unsetColour,        RGB(0, 102, 204), // hot-tracked item
    RGB(185, 209, 234),                   // active caption gradient
    RGB(215, 228, 242),                   // inactive caption gradient
    RGB(51, 153, 255),                    // highlighted menu item
    RGB(240, 240, 240),                   // menu bar
};

struct StockHandles {
    std::array<HGDIOBJ, stockObjectCount> objects{};
    std::array<HGDIOBJ, systemColourCount> colourBrushes{};
    HGDIOBJ defaultBitmap = nullptr;
};

StockHandles stock;

HGDIOBJ AddBrush(ObjectTable& table, UINT style, COLORREF colour) {
    return table.InsertStock(std::make_unique<Brush>(LOGBRUSH{style, colour, 0}));
}

HGDIOBJ AddPen(ObjectTable& table, UINT style, COLORREF colour) {
    return table.InsertStock(std::make_unique<Pen>(LOGPEN{style, POINT{0, 0}, colour}));
}

HGDIOBJ AddFont(ObjectTable& table, const char* face, LONG height, LONG weight, BYTE charset,
                BYTE pitchAndFamily) {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = charset;
    font.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return table.InsertStock(std::make_unique<Font>(font));
}

} // namespace

void AddStockObjects(ObjectTable& table) {
    auto& objects = stock.objects;
    objects[WHITE_BRUSH] = AddBrush(table, BS_SOLID, RGB(255, 255, 255));
    objects[LTGRAY_BRUSH] = AddBrush(table, BS_SOLID, RGB(192, 192, 192));
    objects[GRAY_BRUSH] = AddBrush(table, BS_SOLID, RGB(128, 128, 128));
    objects[DKGRAY_BRUSH] = AddBrush(table, BS_SOLID, RGB(64, 64, 64));
    objects[BLACK_BRUSH] = AddBrush(table, BS_SOLID, RGB(0, 0, 0));
    objects[NULL_BRUSH] = AddBrush(table, BS_NULL, 0);
    objects[WHITE_PEN] = AddPen(table, PS_SOLID, RGB(255, 255, 255));
    objects[BLACK_PEN] = AddPen(table, PS_SOLID, RGB(0, 0, 0));
    objects[NULL_PEN] = AddPen(table, PS_NULL, 0);
    objects[DC_BRUSH] = AddBrush(table, BS_SOLID, RGB(255, 255, 255));
    table.Find<Brush>(objects[DC_BRUSH])->takesContextColour = true;
    objects[DC_PEN] = AddPen(table, PS_SOLID, RGB(0, 0, 0));
    table.Find<Pen>(objects[DC_PEN])->takesContextColour = true;
    const BYTE fixed = FIXED_PITCH | FF_MODERN;
    const BYTE variable = VARIABLE_PITCH | FF_SWISS;
    objects[OEM_FIXED_FONT] = AddFont(table, "Terminal", 12, FW_NORMAL, oemCharset, fixed);
    objects[ANSI_FIXED_FONT] = AddFont(table, "Courier", 12, FW_NORMAL, ANSI_CHARSET, fixed);
    objects[ANSI_VAR_FONT] = AddFont(table, "MS Sans Serif", 12, FW_NORMAL, ANSI_CHARSET, variable);
    objects[SYSTEM_FONT] = AddFont(table, "System", 16, FW_BOLD, ANSI_CHARSET, variable);
    objects[DEVICE_DEFAULT_FONT] = AddFont(table, "System", 16, FW_BOLD, ANSI_CHARSET, variable);
    objects[SYSTEM_FIXED_FONT] = AddFont(table, "Fixedsys", 15, FW_NORMAL, ANSI_CHARSET, fixed);
    objects[DEFAULT_GUI_FONT] =
        AddFont(table, "MS Shell Dlg", -11, FW_NORMAL, ANSI_CHARSET, variable);
    for (int index = 0; index < systemColourCount; ++index) {
        if (systemColours[index] != unsetColour) {
            stock.colourBrushes[index] = AddBrush(table, BS_SOLID, systemColours[index]);
        }
    }
    stock.defaultBitmap =
        table.InsertStock(Bitmap::Create(1, 1, 1, Bitmap::Layout::TopDown, false));
}

void ResetStockObjects() {
    for (HGDIOBJ handle : stock.objects) {
        if (Font* font = Objects().Find<Font>(handle)) {
            font->Unrealize();
        }
    }
}

HGDIOBJ StockObject(int index) {
    Objects();
    return index >= 0 && index < stockObjectCount ? stock.objects[index] : nullptr;
}

HBITMAP DefaultBitmap() {
    Objects();
    return static_cast<HBITMAP>(stock.defaultBitmap);
}

bool SystemColour(int index, COLORREF& colour) {
    if (index < 0 || index >= systemColourCount || systemColours[index] == unsetColour) {
        return false;
    }
    colour = systemColours[index];
    return true;
}

} // namespace win32::gdi

using namespace win32::gdi;

HGDIOBJ WINAPI GetStockObject(int index) try {
    HGDIOBJ object = StockObject(index);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
    }
    return object;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

DWORD WINAPI GetSysColor(int index) {
    COLORREF colour = 0;
    return SystemColour(index, colour) ? colour : 0;
}

HBRUSH WINAPI GetSysColorBrush(int index) try {
    Objects();
    COLORREF unused = 0;
    if (!SystemColour(index, unused)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return static_cast<HBRUSH>(stock.colourBrushes[index]);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
