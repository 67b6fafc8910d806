// The command line that WinMain receives, built from the arguments Linux gives main.
#ifndef TESSIVANE_PLATFORM_COMMAND_LINE_H
#define TESSIVANE_PLATFORM_COMMAND_LINE_H

#include <string>

namespace win32::internal {

// The arguments after the program name, joined by single spaces. An argument that is empty or
// holds a space, tab or double quote is put in double quotes, with \" for an embedded quote and
// the backslashes before any quote doubled, so that a Win32 program splitting the line gets back
// exactly the arguments given.
std::string BuildCommandLine(int argumentCount, const char* const* arguments);

} // namespace win32::internal

#endif
