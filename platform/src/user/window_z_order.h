// The stacking of sibling windows: which child of a parent (or which top-level window) lies
// above which. Top-level windows with WS_EX_TOPMOST stay above the others.
#ifndef TESSIVANE_PLATFORM_WINDOW_Z_ORDER_H
#define TESSIVANE_PLATFORM_WINDOW_Z_ORDER_H

#include "user/window_record.h"

#include <vector>

namespace win32::internal {

// The live windows whose parent is `parent` (null: the top-level windows), topmost first.
std::vector<HWND> SiblingsTopFirst(HWND parent);
// Puts a window at the top of its siblings (below the topmost ones when it is not topmost).
void PlaceOnTop(WindowRecord& record);
// False, with the last error set, when SetWindowPos cannot take `insertAfter` for `record`:
// a handle that names no window, or a window that is not its sibling.
bool CanInsertAfter(const WindowRecord& record, HWND insertAfter);
// Applies SetWindowPos's `insertAfter` (checked by CanInsertAfter); true when the order or the
// topmost state changed.
bool PlaceAfter(WindowRecord& record, HWND insertAfter);

} // namespace win32::internal

#endif
