// The table of live windows. A handle carries a slot index and the slot's generation, so a
// handle of a destroyed window, a null handle or a made-up value is recognised as invalid
// instead of reaching freed memory.
#ifndef TESSIVANE_PLATFORM_WINDOW_TABLE_H
#define TESSIVANE_PLATFORM_WINDOW_TABLE_H

#include "user/window_record.h"

#include <functional>
#include <memory>
#include <vector>

namespace win32::internal {

// The record of a live window, or null. Holding the shared pointer keeps the record readable
// across calls into window procedures, which may destroy the window meanwhile (check
// `destroying` and IsWindow afterwards).
std::shared_ptr<WindowRecord> LookUpWindow(HWND window);
// As LookUpWindow, but sets ERROR_INVALID_WINDOW_HANDLE when there is no such window. The
// pointer is only good until the next call that may run a window procedure.
WindowRecord* ValidWindow(HWND window);

// Gives the record a handle; null (with ERROR_NOT_ENOUGH_MEMORY set) when the table is full.
HWND AddWindow(std::shared_ptr<WindowRecord> record);
void RemoveWindow(HWND window);

// The handles of all live windows in creation order: a copy, safe to walk while windows die.
std::vector<HWND> AllWindows();
// The first window in creation order that the test accepts, or null: a walk without a copy,
// under the table's lock, so the test may look windows up but must not add or remove any.
HWND FirstWindowWhere(const std::function<bool(const WindowRecord&)>& test);
int CountWindows();
void ClearWindowTable();

} // namespace win32::internal

#endif
