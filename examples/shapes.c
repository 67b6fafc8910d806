/* A page of every shape GDI draws, each in a cell of a grid, with a row of pens (styles and
 * widths), a row of hatch brushes and a row of binary raster operations over a striped ground. */
#include <windows.h>

#define CELL 90
#define MARGIN 10

/* The bounds of cell (column, row), less the margin. */
static RECT Cell(int column, int row) {
    RECT cell;
    cell.left = column * CELL + MARGIN;
    cell.top = row * CELL + MARGIN;
    cell.right = (column + 1) * CELL - MARGIN;
    cell.bottom = (row + 1) * CELL - MARGIN;
    return cell;
}

static void DrawShapes(HDC dc) {
    RECT r;
    POINT star[5];
    POINT curve[4];
    HBRUSH fill = CreateSolidBrush(RGB(250, 210, 80));
    HGDIOBJ originalBrush = SelectObject(dc, fill);

    r = Cell(0, 0);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    r = Cell(1, 0);
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
    r = Cell(2, 0);
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 24, 24);
    r = Cell(3, 0);
    star[0].x = (r.left + r.right) / 2, star[0].y = r.top;
    star[1].x = r.right, star[1].y = r.bottom;
    star[2].x = r.left, star[2].y = r.top + (r.bottom - r.top) / 3;
    star[3].x = r.right, star[3].y = r.top + (r.bottom - r.top) / 3;
    star[4].x = r.left, star[4].y = r.bottom;
    SetPolyFillMode(dc, ALTERNATE);
    Polygon(dc, star, 5);

    r = Cell(0, 1);
    Pie(dc, r.left, r.top, r.right, r.bottom, r.right, r.top, r.right, r.bottom);
    r = Cell(1, 1);
    Chord(dc, r.left, r.top, r.right, r.bottom, r.right, r.top, r.left, r.bottom);
    r = Cell(2, 1);
    Arc(dc, r.left, r.top, r.right, r.bottom, r.right, (r.top + r.bottom) / 2, r.left,
        (r.top + r.bottom) / 2);
    r = Cell(3, 1);
    curve[0].x = r.left, curve[0].y = r.bottom;
    curve[1].x = r.left, curve[1].y = r.top;
    curve[2].x = r.right, curve[2].y = r.bottom;
    curve[3].x = r.right, curve[3].y = r.top;
    PolyBezier(dc, curve, 4);

    SelectObject(dc, originalBrush);
    DeleteObject(fill);
}

static void DrawPens(HDC dc) {
    static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT};
    static const int widths[] = {1, 3, 6, 10};
    int i;
    for (i = 0; i < 4; ++i) {
        RECT r = Cell(i, 2);
        HPEN styled = CreatePen(styles[i], 1, RGB(0, 0, 160));
        HPEN wide = CreatePen(PS_SOLID, widths[i], RGB(160, 0, 0));
        HGDIOBJ original = SelectObject(dc, styled);
        MoveToEx(dc, r.left, r.top + 10, NULL);
        LineTo(dc, r.right, r.top + 10);
        SelectObject(dc, wide);
        MoveToEx(dc, r.left + 5, r.top + 40, NULL);
        LineTo(dc, r.right - 5, r.bottom - 5);
        SelectObject(dc, original);
        DeleteObject(styled);
        DeleteObject(wide);
    }
}

static void DrawHatches(HDC dc) {
    static const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL,
                                  HS_BDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};
    int i;
    for (i = 0; i < 6; ++i) {
        RECT r = Cell(i % 4, 3 + i / 4);
        HBRUSH hatch = CreateHatchBrush(hatches[i], RGB(0, 120, 0));
        HGDIOBJ original = SelectObject(dc, hatch);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
        SelectObject(dc, original);
        DeleteObject(hatch);
    }
}

/* Black and white stripes under four bars, each drawn with another raster operation. */
static void DrawRasterOperations(HDC dc) {
    static const int operations[] = {R2_COPYPEN, R2_NOT, R2_XORPEN, R2_MASKPEN};
    RECT ground = Cell(0, 5);
    HBRUSH bar = CreateSolidBrush(RGB(0, 160, 255));
    HGDIOBJ originalBrush = SelectObject(dc, bar);
    HGDIOBJ originalPen = SelectObject(dc, GetStockObject(NULL_PEN));
    int i, y;
    ground.right = Cell(3, 5).right;
    for (y = ground.top; y < ground.bottom; y += 10) {
        RECT stripe;
        stripe.left = ground.left, stripe.right = ground.right;
        stripe.top = y, stripe.bottom = y + 5;
        FillRect(dc, &stripe, (HBRUSH)GetStockObject(BLACK_BRUSH));
    }
    for (i = 0; i < 4; ++i) {
        RECT r = Cell(i, 5);
        SetROP2(dc, operations[i]);
        Rectangle(dc, r.left + 10, r.top, r.right - 10, r.bottom);
    }
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, originalPen);
    SelectObject(dc, originalBrush);
    DeleteObject(bar);
}

static LRESULT CALLBACK ShapesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        DrawShapes(dc);
        DrawPens(dc);
        DrawHatches(dc);
        DrawRasterOperations(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    WNDCLASS windowClass = {0};
    RECT outer = {0, 0, 4 * CELL, 6 * CELL};
    HWND window;
    MSG message;
    (void)previous;
    (void)commandLine;

    windowClass.lpfnWndProc = ShapesProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
    windowClass.lpszClassName = "ExampleShapes";
    if (!RegisterClass(&windowClass)) {
        return 1;
    }
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    window = CreateWindow("ExampleShapes", "Shapes, pens and brushes", WS_OVERLAPPEDWINDOW,
                          CW_USEDEFAULT, CW_USEDEFAULT, outer.right - outer.left,
                          outer.bottom - outer.top, NULL, NULL, instance, NULL);
    if (!window) {
        return 1;
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    while (GetMessage(&message, NULL, 0, 0) > 0) {
        DispatchMessage(&message);
    }
    return (int)message.wParam;
}
