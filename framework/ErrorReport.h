// The error box of a failed system call: the system's text for the last error, its number and
// the framework source position of the failed check.
#ifndef VESKO_ERROR_REPORT_H
#define VESKO_ERROR_REPORT_H

#include <windows.h>

#include <string>

// The source name and lines that the framework's checks report. The checks live in several
// files here, but the box names them as positions of the one framework header, so that reports
// stay comparable between builds.
constexpr const char* frameworkSourceName = "Vesko.h";
constexpr int menuLoadCheckLine = 2637;
constexpr int bitmapWidthCheckLine = 3101;
constexpr int bitmapHeightCheckLine = 3109;
constexpr int windowCreationCheckLine = 3674;
constexpr int classRegistrationCheckLine = 3740;

// The system's text for the calling thread's last error, with its own line break; empty when
// the system knows no text for it.
std::string GetWin32ErrorText();

// Shows the modal error box for the last error, naming `file` and `line`.
void ReportWin32Error(const char* file, int line);

#endif
