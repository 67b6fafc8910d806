// Every fuzz target runs the layer without a desktop.
#ifndef TESSIVANE_FUZZ_HEADLESS_DISPLAY_H
#define TESSIVANE_FUZZ_HEADLESS_DISPLAY_H

#include <cstdlib>

inline void UseHeadlessDisplay() {
    setenv("TESSIVANE_DRIVER", "headless", 1);
}

#endif
