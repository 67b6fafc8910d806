// The part of a window's client area that needs painting. Win32 keeps a region; we keep its
// bounding rectangle, which repaints a little more than needed and never less.
#ifndef TESSIVANE_PLATFORM_UPDATE_REGION_H
#define TESSIVANE_PLATFORM_UPDATE_REGION_H

#include "user/window_record.h"

namespace win32::internal {

// Adds `area` (client coordinates; null: the whole client area) to the update region.
void AddToUpdateRegion(WindowRecord& record, const RECT* area, bool erase);
// Adds `area` (client coordinates) to the update regions of the window and of every visible
// descendant it covers: what a child that moved or went away uncovers.
void InvalidateWithDescendants(WindowRecord& record, const RECT& area);
// Removes `area` (null: everything) as far as a rectangle can express it.
void RemoveFromUpdateRegion(WindowRecord& record, const RECT* area);
// Visible windows with a non-empty update region get WM_PAINT.
bool NeedsPaint(const WindowRecord& record);
bool IsShownOnScreen(const WindowRecord& record);

} // namespace win32::internal

#endif
