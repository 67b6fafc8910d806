#include "dependency_file.h"

namespace rc {
namespace {

std::string Escaped(const std::filesystem::path& path) {
    std::string result;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#' || c == '\\') {
            result += '\\';
        } else if (c == '$') {
            result += '$';
        }
        result += c;
    }
    return result;
}

} // namespace

std::string DependencyRule(const std::filesystem::path& output,
                           const std::vector<std::filesystem::path>& inputs) {
    std::string rule = Escaped(output) + ":";
    for (const auto& input : inputs) {
        rule += " \\\n  " + Escaped(input);
    }
    return rule + "\n";
}

} // namespace rc
