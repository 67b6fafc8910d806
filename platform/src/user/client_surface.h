// Keeping a window's client surface the size of its client rectangle.
#ifndef TESSIVANE_PLATFORM_CLIENT_SURFACE_H
#define TESSIVANE_PLATFORM_CLIENT_SURFACE_H

#include "user/window_record.h"

namespace win32::internal {

// Resizes an allocated surface after the client rectangle changed, keeping the pixels that
// still fit; a surface not yet allocated is made at its first use.
void SyncClientSurface(WindowRecord& record);

} // namespace win32::internal

#endif
