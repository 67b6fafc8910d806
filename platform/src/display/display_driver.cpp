// Choosing the driver: TESSIVANE_DRIVER names one of the table's drivers; unset or empty, the
// desktop is asked for.
#include "display/display_driver.h"

#include "display/gtk/gtk_driver_factory.h"
#include "display/headless/headless_driver.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

namespace win32::display {
namespace {

constexpr const char* driverVariable = "TESSIVANE_DRIVER";

struct DriverChoice {
    std::string_view name;
    std::unique_ptr<DisplayDriver> (*create)();
};

constexpr std::array<DriverChoice, 2> driverChoices{{
    {"headless", &CreateHeadlessDriver},
    {"gtk", &CreateGtkDriver},
}};
constexpr std::string_view desktopDriver = "gtk";

const DriverChoice* FindChoice(std::string_view name) {
    for (const DriverChoice& choice : driverChoices) {
        if (choice.name == name) {
            return &choice;
        }
    }
    return nullptr;
}

// "headless or gtk", for the line that answers a name the table does not hold.
std::string ChoiceNames() {
    std::string names;
    for (const DriverChoice& choice : driverChoices) {
        if (!names.empty()) {
            names += " or ";
        }
        names += choice.name;
    }
    return names;
}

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
    const std::string_view name =
        requested != nullptr && requested[0] != '\0' ? std::string_view(requested) : desktopDriver;
    const DriverChoice* choice = FindChoice(name);
    if (choice != nullptr) {
        selection.driver = choice->create();
    }
    selection.opened = selection.driver != nullptr;
    if (selection.opened) {
        return;
    }
    // Calls made without a display still need somewhere to land; the line says how to ask
    // for that driver outright.
    selection.driver = CreateHeadlessDriver();
    if (choice == nullptr) {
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
        std::fprintf(stderr, "' (use %s)\n", ChoiceNames().c_str());
    } else {
        std::fprintf(stderr, "tessivane: cannot open a display; set %s=%s to run without one\n",
                     driverVariable, selection.driver->Name());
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
