// One count for everything that may change where and whether a context draws: every deletion,
// release and selection of a GDI object, every reset, and every change of a context's origins
// or clip. What a call remembers about a context across calls holds while the count stays.
#ifndef TESSIVANE_GDI_DRAWING_STATE_CHANGES_H
#define TESSIVANE_GDI_DRAWING_STATE_CHANGES_H

#include <atomic>
#include <cstdint>

namespace win32::gdi {

inline std::atomic<std::uint64_t> drawingStateChanges{0};
inline void NoteDrawingStateChange() {
    drawingStateChanges.fetch_add(1, std::memory_order_relaxed);
}

} // namespace win32::gdi

#endif
