#include "system_imports.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace pe {

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool IsSystemLibrary(const std::string& library) {
    static const std::set<std::string> systemLibraries = {"kernel32.dll", "user32.dll", "gdi32.dll",
                                                          "comctl32.dll", "winmm.dll"};
    return systemLibraries.contains(Lowercase(library));
}

bool IsCRuntime(const std::string& library) {
    const std::string name = Lowercase(library);
    return name == "msvcrt.dll" || name == "ucrtbase.dll" || name.starts_with("api-ms-win-crt-");
}

std::vector<std::string> ForeignImports(const PeImage& image) {
    std::vector<std::string> foreign;
    for (const auto& [library, functions] : image.Imports()) {
        if (!IsSystemLibrary(library) && !IsCRuntime(library)) {
            foreign.push_back(library);
        }
    }
    return foreign;
}

bool ImportsCRuntime(const PeImage& image) {
    const auto imports = image.Imports();
    return std::any_of(imports.begin(), imports.end(),
                       [](const auto& entry) { return IsCRuntime(entry.first); });
}

} // namespace pe
