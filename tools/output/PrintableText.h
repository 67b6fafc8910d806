// Text from the command line or the file system made safe to echo in a message: a control
// character would otherwise move the cursor, clear the screen or split the message's line.
#ifndef TESSIVANE_TOOLS_PRINTABLE_TEXT_H
#define TESSIVANE_TOOLS_PRINTABLE_TEXT_H

#include <string>
#include <string_view>

namespace tessivane_tools {

// Tab, newline and carriage return as \t, \n and \r, every other control character as \xNN;
// everything else, bytes of UTF-8 included, as it is.
std::string Printable(std::string_view text);

} // namespace tessivane_tools

#endif
