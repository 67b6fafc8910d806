#include "system_headers.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace rc {
namespace {

#define SYMBOL(name)                                                                               \
    SystemSymbol {                                                                                 \
#name, static_cast < std::uint32_t>(name)                                                  \
    }

constexpr std::array kSymbols{
    SYMBOL(WS_OVERLAPPED),
    SYMBOL(WS_POPUP),
    SYMBOL(WS_CHILD),
    SYMBOL(WS_MINIMIZE),
    SYMBOL(WS_VISIBLE),
    SYMBOL(WS_DISABLED),
    SYMBOL(WS_CLIPSIBLINGS),
    SYMBOL(WS_CLIPCHILDREN),
    SYMBOL(WS_MAXIMIZE),
    SYMBOL(WS_CAPTION),
    SYMBOL(WS_BORDER),
    SYMBOL(WS_DLGFRAME),
    SYMBOL(WS_VSCROLL),
    SYMBOL(WS_HSCROLL),
    SYMBOL(WS_SYSMENU),
    SYMBOL(WS_THICKFRAME),
    SYMBOL(WS_GROUP),
    SYMBOL(WS_TABSTOP),
    SYMBOL(WS_MINIMIZEBOX),
    SYMBOL(WS_MAXIMIZEBOX),
    SYMBOL(WS_OVERLAPPEDWINDOW),
    SYMBOL(WS_POPUPWINDOW),
    SYMBOL(WS_CHILDWINDOW),

    SYMBOL(WS_EX_DLGMODALFRAME),
    SYMBOL(WS_EX_NOPARENTNOTIFY),
    SYMBOL(WS_EX_TOPMOST),
    SYMBOL(WS_EX_ACCEPTFILES),
    SYMBOL(WS_EX_TRANSPARENT),
    SYMBOL(WS_EX_TOOLWINDOW),
    SYMBOL(WS_EX_WINDOWEDGE),
    SYMBOL(WS_EX_CLIENTEDGE),
    SYMBOL(WS_EX_CONTEXTHELP),
    SYMBOL(WS_EX_CONTROLPARENT),
    SYMBOL(WS_EX_STATICEDGE),
    SYMBOL(WS_EX_APPWINDOW),

    SYMBOL(DS_ABSALIGN),
    SYMBOL(DS_SYSMODAL),
    SYMBOL(DS_3DLOOK),
    SYMBOL(DS_FIXEDSYS),
    SYMBOL(DS_NOFAILCREATE),
    SYMBOL(DS_LOCALEDIT),
    SYMBOL(DS_SETFONT),
    SYMBOL(DS_MODALFRAME),
    SYMBOL(DS_NOIDLEMSG),
    SYMBOL(DS_SETFOREGROUND),
    SYMBOL(DS_CONTROL),
    SYMBOL(DS_CENTER),
    SYMBOL(DS_CENTERMOUSE),
    SYMBOL(DS_CONTEXTHELP),
    SYMBOL(DS_SHELLFONT),

    SYMBOL(SS_LEFT),
    SYMBOL(SS_CENTER),
    SYMBOL(SS_RIGHT),
    SYMBOL(SS_ICON),
    SYMBOL(SS_BLACKRECT),
    SYMBOL(SS_GRAYRECT),
    SYMBOL(SS_WHITERECT),
    SYMBOL(SS_BLACKFRAME),
    SYMBOL(SS_GRAYFRAME),
    SYMBOL(SS_WHITEFRAME),
    SYMBOL(SS_SIMPLE),
    SYMBOL(SS_LEFTNOWORDWRAP),
    SYMBOL(SS_BITMAP),
    SYMBOL(SS_ETCHEDHORZ),
    SYMBOL(SS_ETCHEDVERT),
    SYMBOL(SS_ETCHEDFRAME),
    SYMBOL(SS_NOPREFIX),
    SYMBOL(SS_NOTIFY),
    SYMBOL(SS_CENTERIMAGE),
    SYMBOL(SS_REALSIZEIMAGE),
    SYMBOL(SS_SUNKEN),

    SYMBOL(BS_PUSHBUTTON),
    SYMBOL(BS_DEFPUSHBUTTON),
    SYMBOL(BS_CHECKBOX),
    SYMBOL(BS_AUTOCHECKBOX),
    SYMBOL(BS_RADIOBUTTON),
    SYMBOL(BS_3STATE),
    SYMBOL(BS_AUTO3STATE),
    SYMBOL(BS_GROUPBOX),
    SYMBOL(BS_AUTORADIOBUTTON),
    SYMBOL(BS_LEFTTEXT),
    SYMBOL(BS_ICON),
    SYMBOL(BS_BITMAP),
    SYMBOL(BS_LEFT),
    SYMBOL(BS_RIGHT),
    SYMBOL(BS_CENTER),
    SYMBOL(BS_TOP),
    SYMBOL(BS_BOTTOM),
    SYMBOL(BS_VCENTER),
    SYMBOL(BS_MULTILINE),
    SYMBOL(BS_NOTIFY),
    SYMBOL(BS_FLAT),

    SYMBOL(ES_LEFT),
    SYMBOL(ES_CENTER),
    SYMBOL(ES_RIGHT),
    SYMBOL(ES_MULTILINE),
    SYMBOL(ES_UPPERCASE),
    SYMBOL(ES_LOWERCASE),
    SYMBOL(ES_PASSWORD),
    SYMBOL(ES_AUTOVSCROLL),
    SYMBOL(ES_AUTOHSCROLL),
    SYMBOL(ES_NOHIDESEL),
    SYMBOL(ES_READONLY),
    SYMBOL(ES_WANTRETURN),
    SYMBOL(ES_NUMBER),

    SYMBOL(IDOK),
    SYMBOL(IDCANCEL),
    SYMBOL(IDABORT),
    SYMBOL(IDRETRY),
    SYMBOL(IDIGNORE),
    SYMBOL(IDYES),
    SYMBOL(IDNO),

    SYMBOL(VK_BACK),
    SYMBOL(VK_TAB),
    SYMBOL(VK_RETURN),
    SYMBOL(VK_SHIFT),
    SYMBOL(VK_CONTROL),
    SYMBOL(VK_MENU),
    SYMBOL(VK_ESCAPE),
    SYMBOL(VK_SPACE),
    SYMBOL(VK_PRIOR),
    SYMBOL(VK_NEXT),
    SYMBOL(VK_END),
    SYMBOL(VK_HOME),
    SYMBOL(VK_LEFT),
    SYMBOL(VK_UP),
    SYMBOL(VK_RIGHT),
    SYMBOL(VK_DOWN),
    SYMBOL(VK_INSERT),
    SYMBOL(VK_DELETE),
    SYMBOL(VK_F1),
    SYMBOL(VK_F2),
    SYMBOL(VK_F3),
    SYMBOL(VK_F4),
    SYMBOL(VK_F5),
    SYMBOL(VK_F6),
    SYMBOL(VK_F7),
    SYMBOL(VK_F8),
    SYMBOL(VK_F9),
    SYMBOL(VK_F10),
    SYMBOL(VK_F11),
    SYMBOL(VK_F12),
    SYMBOL(VK_OEM_2),
};

#undef SYMBOL

constexpr std::array<std::string_view, 5> kSystemHeaders{"windows.h", "winuser.h", "winresrc.h",
                                                         "winres.h", "commctrl.h"};

} // namespace

bool IsSystemHeader(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kSystemHeaders.begin(), kSystemHeaders.end(), lower) != kSystemHeaders.end();
}

std::span<const SystemSymbol> SystemHeaderSymbols() {
    return kSymbols;
}

} // namespace rc
