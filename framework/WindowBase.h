// WindowBase: one platform window handle behind a fixed row of virtual operations, most of which
// forward to the Win32 call of the same name. Rect and the placement modes of CenterWindow.
#ifndef VESKO_WINDOW_BASE_H
#define VESKO_WINDOW_BASE_H

#include <windows.h>

#include <cstdint>

// A rectangle with the platform RECT's fields and layout; width is right - left, height
// bottom - top.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Where CenterWindow places a window: in the whole work area, or in its left or right half.
// Any other value places it as Center does.
enum class PlacementMode : std::int32_t { Center = 0, LeftHalf = 1, RightHalf = 2 };

// The part of `workArea` that `mode` places a window in. With an odd width both halves include
// the middle column. Coordinates wrap as 32-bit integers.
Rect PlacementArea(Rect workArea, PlacementMode mode);

class WindowBase {
public:
    WindowBase() = default;
    // Destroys the window if it still exists, without a message from that destruction reaching
    // the object.
    virtual ~WindowBase();

    // The object owns its window; a copy would destroy it twice.
    WindowBase(const WindowBase&) = delete;
    WindowBase& operator=(const WindowBase&) = delete;

    // Resizes, keeping position and Z order, through the coordinate form of SetWindowPos.
    virtual BOOL SetSize(int cx, int cy);
    // Unbinds the object from its window, destroys the window if it still exists, and clears
    // `handle` in every case.
    virtual void Destroy();
    virtual BOOL IsWindow();
    virtual BOOL ShowWindow(int command);
    // The rectangle form: position and size taken from `rect`.
    virtual BOOL SetWindowPos(const RECT* rect, UINT flags);
    virtual BOOL SetWindowPos(int x, int y, int cx, int cy, UINT flags);
    // The by-value form: (0, 0, 0, 0) when the platform gives nothing.
    virtual Rect GetWindowRect();
    virtual BOOL GetWindowRect(RECT* rect);
    // Moves and sizes to `rect`, keeping the Z order, through the coordinate form of
    // SetWindowPos.
    virtual BOOL SetWindowRect(Rect rect);
    // The by-value form: (0, 0, 0, 0) when the platform gives nothing.
    virtual Rect GetClientRect();
    virtual BOOL GetClientRect(RECT* rect);
    virtual LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL PostMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A null parent makes the window a top-level one. Returns the previous parent.
    virtual HWND SetParent(const WindowBase* parent);
    virtual BOOL SetWindowText(const char* text);
    virtual int GetWindowText(char* buffer, int capacity);
    // The caller gives the context back with ReleaseDC.
    virtual HDC GetDC();
    virtual int ReleaseDC(HDC dc);
    // Returns the previous capture window.
    virtual HWND SetCapture();
    virtual BOOL ReleaseCapture();
    virtual BOOL UpdateWindow();
    virtual LONG GetStyle();
    virtual LONG GetExStyle();
    virtual LONG GetWindowLong(int index);
    // Returns the previous value.
    virtual LONG SetWindowLong(int index, LONG value);

    // Places the window in the work area, or in its left or right half. The window's current
    // left and top edges are added to the centred position, so the result is centred only for
    // a window that stands at the screen origin.
    void CenterWindow(PlacementMode mode);

    // The window this object stands for, or null. May be stale when the platform destroyed the
    // window by itself; IsWindow tells.
    HWND handle = nullptr;
};

#endif
