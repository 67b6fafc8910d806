// The make-style dependency rule that tells the build which files the output was made from, so
// that editing resource.h or an icon rebuilds the table.
#ifndef TESSIVANE_RC_DEPENDENCY_FILE_H
#define TESSIVANE_RC_DEPENDENCY_FILE_H

#include <filesystem>
#include <string>
#include <vector>

namespace rc {

std::string DependencyRule(const std::filesystem::path& output,
                           const std::vector<std::filesystem::path>& inputs);

} // namespace rc

#endif
