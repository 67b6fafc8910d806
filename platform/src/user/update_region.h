// The part of a window's client area that needs painting: a region, as Win32 keeps it.
#ifndef TESSIVANE_PLATFORM_UPDATE_REGION_H
#define TESSIVANE_PLATFORM_UPDATE_REGION_H

#include "gdi/region.h"
#include "user/window_record.h"

namespace win32::internal {

// Adds `area` (client coordinates; null: the whole client area) to the update region.
void AddToUpdateRegion(WindowRecord& record, const RECT* area, bool erase);
void AddToUpdateRegion(WindowRecord& record, const gdi::Region& area, bool erase);
// Adds `area` (client coordinates) to the update regions of the window and of every visible
// descendant it covers: what a child that moved or went away uncovers.
void InvalidateWithDescendants(WindowRecord& record, const RECT& area);
// Removes `area` (null: everything) from the update region.
void RemoveFromUpdateRegion(WindowRecord& record, const RECT* area);
void RemoveFromUpdateRegion(WindowRecord& record, const gdi::Region& area);
bool HasUpdateRegion(const WindowRecord& record);
// After the client area shrank: what fell outside it needs no painting any more.
void KeepUpdateRegionInClient(WindowRecord& record);
// The update region within the client area as it is now.
gdi::Region VisibleUpdateRegion(const WindowRecord& record);
// The update region's bounding rectangle; all zero when there is none.
RECT UpdateBounds(const WindowRecord& record);
// The whole client area as a region.
gdi::Region ClientRegion(const WindowRecord& record);
// Visible windows with a non-empty update region, or an internal paint asked for, get WM_PAINT.
bool NeedsPaint(const WindowRecord& record);
bool IsShownOnScreen(const WindowRecord& record);

} // namespace win32::internal

#endif
