#include "display/gtk/map_deferral.h"

namespace win32::display::gtk {
namespace {

// A program that paints presents within its first passes (the demo after its second pump).
constexpr int pollsBeforeMapping = 8;

} // namespace

void MapDeferral::Defer() {
    deferred = true;
    presented = false;
    pollsWithoutPresent = 0;
}

void MapDeferral::Presented() {
    presented = deferred;
}

bool MapDeferral::PumpStarts(bool waiting) {
    if (deferred && waiting) {
        deferred = false;
        return true;
    }
    return false;
}

bool MapDeferral::PumpEnded() {
    if (deferred && (presented || ++pollsWithoutPresent >= pollsBeforeMapping)) {
        deferred = false;
        return true;
    }
    return false;
}

} // namespace win32::display::gtk
