// Rectangle helpers. Right and bottom edges are exclusive; a rectangle whose right edge is not
// beyond its left, or whose bottom is not below its top, is empty. Sums wrap on 32 bits.
#include "user/wrapping_arithmetic.h"

#include <windows.h>

#include <algorithm>

using win32::internal::WrapAdd;
using win32::internal::WrapSubtract;

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    if (rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT rect) {
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL WINAPI CopyRect(LPRECT destination, const RECT* source) {
    if (destination == nullptr || source == nullptr) {
        return FALSE;
    }
    *destination = *source;
    return TRUE;
}

BOOL WINAPI IsRectEmpty(const RECT* rect) {
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL WINAPI EqualRect(const RECT* first, const RECT* second) {
    if (first == nullptr || second == nullptr) {
        return FALSE;
    }
    return first->left == second->left && first->top == second->top &&
           first->right == second->right && first->bottom == second->bottom;
}

BOOL WINAPI IntersectRect(LPRECT destination, const RECT* first, const RECT* second) {
    if (destination == nullptr) {
        return FALSE;
    }
    if (first == nullptr || second == nullptr || IsRectEmpty(first) || IsRectEmpty(second)) {
        *destination = RECT{};
        return FALSE;
    }
    const RECT overlap{std::max(first->left, second->left), std::max(first->top, second->top),
                       std::min(first->right, second->right),
                       std::min(first->bottom, second->bottom)};
    if (IsRectEmpty(&overlap)) {
        *destination = RECT{};
        return FALSE;
    }
    *destination = overlap;
    return TRUE;
}

BOOL WINAPI UnionRect(LPRECT destination, const RECT* first, const RECT* second) {
    if (destination == nullptr) {
        return FALSE;
    }
    const bool firstEmpty = IsRectEmpty(first) != FALSE;
    const bool secondEmpty = IsRectEmpty(second) != FALSE;
    if (firstEmpty && secondEmpty) {
        *destination = RECT{};
        return FALSE;
    }
    if (firstEmpty) {
        *destination = *second;
    } else if (secondEmpty) {
        *destination = *first;
    } else {
        *destination =
            RECT{std::min(first->left, second->left), std::min(first->top, second->top),
                 std::max(first->right, second->right), std::max(first->bottom, second->bottom)};
    }
    return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    if (rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{WrapAdd(rect->left, dx), WrapAdd(rect->top, dy), WrapAdd(rect->right, dx),
                 WrapAdd(rect->bottom, dy)};
    return TRUE;
}

BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    if (rect == nullptr) {
        return FALSE;
    }
    *rect = RECT{WrapSubtract(rect->left, dx), WrapSubtract(rect->top, dy),
                 WrapAdd(rect->right, dx), WrapAdd(rect->bottom, dy)};
    return TRUE;
}

BOOL WINAPI PtInRect(const RECT* rect, POINT point) {
    return rect != nullptr && point.x >= rect->left && point.x < rect->right &&
           point.y >= rect->top && point.y < rect->bottom;
}
