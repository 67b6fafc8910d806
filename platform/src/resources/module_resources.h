// The resources of the program's own module: the table the compiled resource script registered,
// and finding one resource in it by type and name as FindResource would.
#ifndef TESSIVANE_PLATFORM_RESOURCES_MODULE_RESOURCES_H
#define TESSIVANE_PLATFORM_RESOURCES_MODULE_RESOURCES_H

#include <win32_resources.h>
#include <windows.h>

namespace win32::internal {

// NULL stands for the program's module, as it does for FindResource.
bool IsOwnModule(HINSTANCE instance);

// True when `requested` (MAKEINTRESOURCE(n), "NAME" or "#n") names `name`. Word names compare
// without regard to case.
bool NameMatches(const win32res::ResourceName& name, LPCSTR requested);

// Each sets the last error and returns null when the module has no such resource:
// ERROR_RESOURCE_DATA_NOT_FOUND for a module without resources (or a foreign instance),
// ERROR_RESOURCE_TYPE_NOT_FOUND when it has none of that type, ERROR_RESOURCE_NAME_NOT_FOUND
// when none of that type has the name.
const win32res::MenuResource* FindMenuResource(HINSTANCE instance, LPCSTR name);
const win32res::AcceleratorResource* FindAcceleratorResource(HINSTANCE instance, LPCSTR name);
const win32res::IconResource* FindIconResource(HINSTANCE instance, LPCSTR name);
const win32res::BitmapResource* FindBitmapResource(HINSTANCE instance, LPCSTR name);
const win32res::StringResource* FindStringResource(HINSTANCE instance, UINT id);
// The module carries no cursors; this only reports why.
void ReportNoCursorResource(HINSTANCE instance);

} // namespace win32::internal

#endif
