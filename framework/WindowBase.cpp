#include "WindowBase.h"

#include <cstdint>

namespace {

// Window coordinates wrap as 32-bit integers; unsigned arithmetic keeps that free of overflow.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Halves the 32-bit value as an unsigned one: a logical shift, not a signed division.
std::int32_t LogicalHalf(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) >> 1);
}

// Signed halving that truncates toward zero.
std::int32_t SignedHalf(std::int32_t value) {
    return value / 2;
}

Rect ToRect(const RECT& rect) {
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

} // namespace

Rect PlacementArea(Rect workArea, PlacementMode mode) {
    Rect area = workArea;
    const std::int32_t halfWidth = SignedHalf(WrappingSubtract(workArea.right, workArea.left));
    switch (mode) {
    case PlacementMode::LeftHalf:
        area.right = WrappingSubtract(workArea.right, halfWidth);
        break;
    case PlacementMode::RightHalf:
        area.left = WrappingAdd(workArea.left, halfWidth);
        break;
    case PlacementMode::Center:
    default:
        break;
    }
    return area;
}

// Inside the destructor the virtual calls of Destroy reach only WindowBase's own operations.
WindowBase::~WindowBase() {
    WindowBase::Destroy();
}

BOOL WindowBase::SetSize(int cx, int cy) {
    return SetWindowPos(0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
}

void WindowBase::Destroy() {
    if (IsWindow()) {
        // Unbinding first keeps every message of the destruction away from the object. The
        // binding is pointer-sized, but a LONG 0 written at GWLP_USERDATA replaces all of it (on
        // Win64 too, where the 32-bit call still takes that index), so the unbinding can go
        // through the overridable SetWindowLong. (An overridable SetWindowLongPtr could not stand
        // beside it: on 32-bit Win32, SetWindowLongPtr is SetWindowLong.)
        SetWindowLong(GWLP_USERDATA, 0);
        ::DestroyWindow(handle);
    }
    handle = nullptr;
}

BOOL WindowBase::IsWindow() {
    return ::IsWindow(handle);
}

BOOL WindowBase::ShowWindow(int command) {
    return ::ShowWindow(handle, command);
}

BOOL WindowBase::SetWindowPos(const RECT* rect, UINT flags) {
    if (rect == nullptr) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ::SetWindowPos(handle, nullptr, rect->left, rect->top,
                          WrappingSubtract(rect->right, rect->left),
                          WrappingSubtract(rect->bottom, rect->top), flags);
}

BOOL WindowBase::SetWindowPos(int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(handle, nullptr, x, y, cx, cy, flags);
}

Rect WindowBase::GetWindowRect() {
    RECT rect{0, 0, 0, 0};
    ::GetWindowRect(handle, &rect);
    return ToRect(rect);
}

BOOL WindowBase::GetWindowRect(RECT* rect) {
    return ::GetWindowRect(handle, rect);
}

BOOL WindowBase::SetWindowRect(Rect rect) {
    return SetWindowPos(rect.left, rect.top, WrappingSubtract(rect.right, rect.left),
                        WrappingSubtract(rect.bottom, rect.top), SWP_NOZORDER);
}

Rect WindowBase::GetClientRect() {
    RECT rect{0, 0, 0, 0};
    ::GetClientRect(handle, &rect);
    return ToRect(rect);
}

BOOL WindowBase::GetClientRect(RECT* rect) {
    return ::GetClientRect(handle, rect);
}

LRESULT WindowBase::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageA(handle, message, wParam, lParam);
}

BOOL WindowBase::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessageA(handle, message, wParam, lParam);
}

HWND WindowBase::SetParent(const WindowBase* parent) {
    return ::SetParent(handle, parent != nullptr ? parent->handle : nullptr);
}

BOOL WindowBase::SetWindowText(const char* text) {
    return ::SetWindowTextA(handle, text);
}

int WindowBase::GetWindowText(char* buffer, int capacity) {
    return ::GetWindowTextA(handle, buffer, capacity);
}

HDC WindowBase::GetDC() {
    return ::GetDC(handle);
}

int WindowBase::ReleaseDC(HDC dc) {
    return ::ReleaseDC(handle, dc);
}

HWND WindowBase::SetCapture() {
    return ::SetCapture(handle);
}

BOOL WindowBase::ReleaseCapture() {
    return ::ReleaseCapture();
}

BOOL WindowBase::UpdateWindow() {
    return ::UpdateWindow(handle);
}

LONG WindowBase::GetStyle() {
    return ::GetWindowLongA(handle, GWL_STYLE);
}

LONG WindowBase::GetExStyle() {
    return ::GetWindowLongA(handle, GWL_EXSTYLE);
}

LONG WindowBase::GetWindowLong(int index) {
    return ::GetWindowLongA(handle, index);
}

LONG WindowBase::SetWindowLong(int index, LONG value) {
    return ::SetWindowLongA(handle, index, value);
}

void WindowBase::CenterWindow(PlacementMode mode) {
    // A failed query leaves the zero rectangles, and the placement is computed from those.
    RECT work{0, 0, 0, 0};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);

    const Rect area = PlacementArea(ToRect(work), mode);
    const std::int32_t areaWidth = WrappingSubtract(area.right, area.left);
    const std::int32_t areaHeight = WrappingSubtract(area.bottom, area.top);

    RECT window{0, 0, 0, 0};
    GetWindowRect(&window);
    const std::int32_t windowWidth = WrappingSubtract(window.right, window.left);
    const std::int32_t windowHeight = WrappingSubtract(window.bottom, window.top);

    const std::int32_t x = WrappingAdd(
        WrappingSubtract(WrappingAdd(area.left, LogicalHalf(areaWidth)), LogicalHalf(windowWidth)),
        window.left);
    const std::int32_t y = WrappingAdd(
        WrappingSubtract(WrappingAdd(area.top, LogicalHalf(areaHeight)), LogicalHalf(windowHeight)),
        window.top);
    SetWindowPos(x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
