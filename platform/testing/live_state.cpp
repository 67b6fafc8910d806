// What the layer holds right now: live objects, rendered glyphs and begun timer periods.
#include <win32_test.h>

#include "gdi/font_face.h"
#include "gdi/handle_table.h"
#include "resources/menus.h"
#include "user/window_table.h"
#include "winmm/timer_periods.h"

namespace win32test {

int LiveGdiObjectCount() {
    return win32::gdi::Objects().LiveCount();
}

int LiveWindowCount() {
    return win32::internal::CountWindows();
}

int LiveMenuCount() {
    return win32::internal::LiveMenuCount();
}

int GlyphRenderCount() {
    return win32::gdi::RenderedGlyphCount();
}

std::vector<UINT> ActiveTimerPeriods() {
    return win32::internal::ActiveTimerPeriods();
}

} // namespace win32test
