// What a Windows program of ours may import: the system's Win32 libraries and the C runtime.
#ifndef TESSIVANE_TESTS_SYSTEM_IMPORTS_H
#define TESSIVANE_TESTS_SYSTEM_IMPORTS_H

#include "pe_image.h"

#include <string>
#include <vector>

namespace pe {

// kernel32, user32, gdi32, comctl32 or winmm, in any case.
bool IsSystemLibrary(const std::string& library);
// msvcrt, or the universal C runtime and its API sets, whichever the toolchain links.
bool IsCRuntime(const std::string& library);

// The libraries `image` imports that are neither system libraries nor the C runtime.
std::vector<std::string> ForeignImports(const PeImage& image);
bool ImportsCRuntime(const PeImage& image);

} // namespace pe

#endif
