// Carries out a tessivane-export command line and turns every failure into a message on standard
// error and an exit status.
#ifndef TESSIVANE_EXPORT_EXPORT_COMMANDS_H
#define TESSIVANE_EXPORT_EXPORT_COMMANDS_H

#include <string>
#include <vector>

namespace tessivane_export {

inline constexpr int exitSuccess = 0;
// The frame could not be composed, or another failure that is not the user's.
inline constexpr int exitFailure = 1;
// A wrong command line, or an output that cannot be written.
inline constexpr int exitUsage = 2;

// `arguments` excludes the program name. Returns the exit status.
int RunExport(const std::vector<std::string>& arguments);

} // namespace tessivane_export

#endif
