#include "driver_factories.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace win32::display {
namespace {

constexpr const char* driverVariable = "TESSIVANE_DRIVER";

struct Selection {
    bool attempted = false;
    bool opened = false;
    std::unique_ptr<DisplayDriver> driver;
};

Selection& CurrentSelection() {
    static Selection selection;
    return selection;
}

void Select(Selection& selection) {
    selection.attempted = true;
    const char* requested = std::getenv(driverVariable);
    if (requested != nullptr && std::strcmp(requested, "headless") == 0) {
        selection.driver = CreateHeadlessDriver();
    } else if (requested == nullptr || requested[0] == '\0' || std::strcmp(requested, "gtk") == 0) {
        selection.driver = CreateGtkDriver();
        if (!selection.driver) {
            std::fprintf(stderr,
                         "tessivane: cannot open a display; set %s=headless to run without "
                         "one\n",
                         driverVariable);
        }
    } else {
        std::fprintf(stderr, "tessivane: unknown display driver %s='", driverVariable);
        // Control characters are shown as codes, not sent to the terminal.
        for (const char* c = requested; *c != '\0'; ++c) {
            const auto byte = static_cast<unsigned char>(*c);
            if (byte < 0x20 || byte == 0x7F) {
                std::fprintf(stderr, "\\x%02X", byte);
            } else {
                std::fputc(*c, stderr);
            }
        }
        std::fprintf(stderr, "' (use headless or gtk)\n");
    }
    selection.opened = selection.driver != nullptr;
    if (!selection.driver) {
        // Calls made without a display still need somewhere to land.
        selection.driver = CreateHeadlessDriver();
    }
}

// A driver that could not be made for lack of memory is tried again by the next call, instead
// of leaving none.
void SelectOrRetryLater(Selection& selection) {
    try {
        Select(selection);
    } catch (const std::bad_alloc&) {
        selection = Selection{};
        throw;
    }
}

} // namespace

bool OpenDisplay() {
    Selection& selection = CurrentSelection();
    if (!selection.attempted) {
        SelectOrRetryLater(selection);
    }
    return selection.opened;
}

DisplayDriver& Driver() {
    Selection& selection = CurrentSelection();
    if (!selection.attempted) {
        SelectOrRetryLater(selection);
    }
    return *selection.driver;
}

} // namespace win32::display
