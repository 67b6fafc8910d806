// The message boxes shown since the last reset, kept for the test interface.
#ifndef TESSIVANE_PLATFORM_MESSAGE_BOX_RECORDS_H
#define TESSIVANE_PLATFORM_MESSAGE_BOX_RECORDS_H

namespace win32::internal {

void ClearMessageBoxRecords();

} // namespace win32::internal

#endif
