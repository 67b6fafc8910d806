// Prints the texts of a running program's window as assistive technologies read them (through
// AT-SPI), one a line: what a user sees in a message box, for instance, without reading pixels.
//
//   tessivane-e2e-accessible-texts PROGRAM TITLE
//
// Waits up to five seconds for the window to be known. Exit code 0 when it was found, 1 when
// not, 2 on bad use.
#include <atspi/atspi.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

constexpr auto patience = std::chrono::seconds(5);
constexpr auto retryPause = std::chrono::milliseconds(100);
// Message boxes are shallow; this only bounds a walk through a broken tree.
constexpr int deepestLevel = 32;

std::string NameOf(AtspiAccessible* accessible) {
    gchar* name = atspi_accessible_get_name(accessible, nullptr);
    std::string text = name != nullptr ? name : "";
    g_free(name);
    return text;
}

int ChildCount(AtspiAccessible* accessible) {
    return atspi_accessible_get_child_count(accessible, nullptr);
}

void PrintTexts(AtspiAccessible* accessible, int level) {
    if (level > deepestLevel) {
        return;
    }
    if (atspi_accessible_get_role(accessible, nullptr) == ATSPI_ROLE_LABEL) {
        std::printf("%s\n", NameOf(accessible).c_str());
    }
    for (int i = 0; i < ChildCount(accessible); ++i) {
        if (AtspiAccessible* child = atspi_accessible_get_child_at_index(accessible, i, nullptr)) {
            PrintTexts(child, level + 1);
            g_object_unref(child);
        }
    }
}

// The window titled `title` of the application named `program`; null when none is known.
AtspiAccessible* FindWindow(const char* program, const char* title) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    AtspiAccessible* found = nullptr;
    for (int a = 0; found == nullptr && a < ChildCount(desktop); ++a) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, a, nullptr);
        if (application == nullptr) {
            continue;
        }
        if (NameOf(application) == program) {
            for (int w = 0; found == nullptr && w < ChildCount(application); ++w) {
                AtspiAccessible* window =
                    atspi_accessible_get_child_at_index(application, w, nullptr);
                if (window != nullptr && NameOf(window) == title) {
                    found = window;
                } else if (window != nullptr) {
                    g_object_unref(window);
                }
            }
        }
        g_object_unref(application);
    }
    g_object_unref(desktop);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM TITLE\n", argv[0]);
        return 2;
    }
    if (atspi_init() < 0) {
        std::fprintf(stderr, "%s: no accessibility bus\n", argv[0]);
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    AtspiAccessible* window = FindWindow(argv[1], argv[2]);
    while (window == nullptr && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(retryPause);
        window = FindWindow(argv[1], argv[2]);
    }
    if (window == nullptr) {
        std::fprintf(stderr, "%s: %s shows no window titled %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    PrintTexts(window, 0);
    g_object_unref(window);
    return 0;
}
