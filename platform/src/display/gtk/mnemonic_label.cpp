#include "display/gtk/mnemonic_label.h"

namespace win32::display::gtk {

std::string MnemonicLabel(std::string_view menuText) {
    const std::size_t tab = menuText.find('\t');
    if (tab != std::string_view::npos) {
        menuText = menuText.substr(0, tab);
    }
    std::string label;
    label.reserve(menuText.size() + 1);
    for (std::size_t i = 0; i < menuText.size(); ++i) {
        const char c = menuText[i];
        if (c == '&') {
            if (i + 1 >= menuText.size()) {
                break;
            }
            if (menuText[i + 1] == '&') {
                label += '&';
                ++i;
            } else if (menuText[i + 1] == '_') {
                // GTK cannot make "_" itself the mnemonic; show it without one.
                label += "__";
                ++i;
            } else {
                label += '_';
            }
        } else if (c == '_') {
            label += "__";
        } else {
            label += c;
        }
    }
    return label;
}

} // namespace win32::display::gtk
