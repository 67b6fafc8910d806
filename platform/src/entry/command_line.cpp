#include "command_line.h"

#include <cstddef>
#include <string_view>

namespace win32::internal {
namespace {

bool NeedsQuotes(std::string_view argument) {
    return argument.empty() || argument.find_first_of(" \t\"") != std::string_view::npos;
}

void AppendQuoted(std::string& line, std::string_view argument) {
    line += '"';
    std::size_t backslashes = 0;
    for (const char character : argument) {
        if (character == '\\') {
            ++backslashes;
            continue;
        }
        if (character == '"') {
            // Each backslash before a quote is doubled, and the quote itself escaped.
            line.append(backslashes * 2 + 1, '\\');
        } else {
            // Backslashes not followed by a quote stand for themselves.
            line.append(backslashes, '\\');
        }
        backslashes = 0;
        line += character;
    }
    // The closing quote follows these backslashes, so they are doubled too.
    line.append(backslashes * 2, '\\');
    line += '"';
}

} // namespace

std::string BuildCommandLine(int argumentCount, const char* const* arguments) {
    std::string line;
    for (int index = 1; index < argumentCount; ++index) {
        const std::string_view argument =
            arguments[index] != nullptr ? std::string_view(arguments[index]) : std::string_view();
        if (index > 1) {
            line += ' ';
        }
        if (NeedsQuotes(argument)) {
            AppendQuoted(line, argument);
        } else {
            line += argument;
        }
    }
    return line;
}

} // namespace win32::internal
