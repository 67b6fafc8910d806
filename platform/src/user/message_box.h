// MessageBoxA and its modal loop; the boxes shown since the last reset are kept for the test
// interface.
#ifndef TESSIVANE_PLATFORM_MESSAGE_BOX_H
#define TESSIVANE_PLATFORM_MESSAGE_BOX_H

namespace win32::internal {

void ClearMessageBoxRecords();

} // namespace win32::internal

#endif
