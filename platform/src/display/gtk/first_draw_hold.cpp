#include "display/gtk/first_draw_hold.h"

namespace win32::display::gtk {
namespace {

// The demo presents its first frame in the second pump after the map, where its next paint is
// taken; a program that goes on polling without presenting is drawn a few passes later.
constexpr int pumpsBeforeDrawing = 8;

} // namespace

void FirstDrawHold::Hold() {
    held = true;
    pumpsWithoutPresent = 0;
}

bool FirstDrawHold::PumpStarts(bool waiting) {
    return held && (waiting || ++pumpsWithoutPresent > pumpsBeforeDrawing);
}

bool FirstDrawHold::Release() {
    const bool wasHeld = held;
    held = false;
    return wasHeld;
}

} // namespace win32::display::gtk
