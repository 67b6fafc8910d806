#include "ErrorReport.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* reportCaption = "Vesko Framework Error";
constexpr const char* reportFormat = "The Win32 error\n%sNumber %i\n\nOccured in file\n%s\nLine %i";
// The format's own wording (47 characters), both numbers at their longest (a sign and ten
// digits each) and the terminator.
constexpr std::size_t reportRoomBesidesTextAndFile = 47 + 2 * 11 + 1;
// The box has room for a file name this long whatever its other contents.
constexpr std::size_t reportFileRoom = 318;

} // namespace

std::string GetWin32ErrorText() {
    const DWORD code = GetLastError();
    LPSTR systemText = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_FROM_SYSTEM,
        nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<LPSTR>(&systemText), 0, nullptr);
    std::string text;
    if (systemText != nullptr) {
        text.assign(systemText, length);
        LocalFree(systemText);
    }
    // A failed lookup sets its own error; the code being reported must survive the lookup.
    SetLastError(code);
    return text;
}

void ReportWin32Error(const char* file, int line) {
    const std::string text = GetWin32ErrorText();
    const char* fileName = file != nullptr ? file : "";
    // The usual size holds a name of up to 318 characters beside the longest numbers; a longer
    // name gets the room it needs, so that it is neither cut nor written past the end.
    const std::size_t fileLength = std::strlen(fileName);
    std::vector<char> box(text.size() + reportRoomBesidesTextAndFile +
                          (fileLength > reportFileRoom ? fileLength : reportFileRoom));
    std::snprintf(box.data(), box.size(), reportFormat, text.c_str(),
                  static_cast<int>(GetLastError()), fileName, line);
    MessageBoxA(GetActiveWindow(), box.data(), reportCaption, MB_ICONERROR);
}
