#include "CommandLine.h"

#include "StretchAnimation.h"
#include "PrintableText.h"
#include "StretchCycle.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace tessivane_export {

namespace {

using tessivane_tools::Printable;

constexpr std::array<const char*, 4> pointSetNames{"hammersley", "stratified", "random", "ordered"};

const char* const toolHelp = R"(Usage: tessivane-export COMMAND [OPTION]...
Writes what the Tessivane demo shows as data, as a picture or as an animation.

Commands:
  points      print the four point sets
  frame       write one frame as a PNG picture
  animation   write one cycle of the stretch animation as a looping GIF

Run 'tessivane-export COMMAND --help' for the options of a command.
Exit status: 0 on success, 2 for a wrong command line or an output that cannot be written,
1 when a frame cannot be composed.
)";

const char* const pointsHelp = R"(Usage: tessivane-export points [--set NAME] [--format text|csv]
Prints the demo's point sets on standard output, in the order they are generated, with 9
significant digits: read back as single-precision floats they give every bit back.

  --set NAME        only this set: hammersley, stratified, random or ordered
  --format text     one point a line, "x y" (the default); sets are separated by two
                    empty lines, so that gnuplot addresses them as index 0 to 3
  --format csv      a header line, then one point a line, "set,index,x,y"
  -h, --help        show this help
)";

const char* const frameHelp = R"(Usage: tessivane-export frame --stretch S -o FILE.png
Composes the demo's canvas, 785 by 400 pixels, at stretch S and writes it as a PNG picture.

  --stretch S       from 0 (square plots) to 100 (the widest plots); fractions allowed
  -o, --output FILE the picture to write; it appears only once it is complete
  -h, --help        show this help
)";

const char* const animationHelp = R"(Usage: tessivane-export animation -o FILE.gif [--fps N]
Writes one full cycle of the stretch animation, from one stop at the square plots to the
next, as a GIF that loops for ever. Each frame is 1000/N ms of animation time.

  -o, --output FILE the animation to write; it appears only once it is complete
  --fps N           frames a second, a whole number from 1 to 50 (default 25); a GIF
                    times its frames in hundredths of a second, and faster ones are
                    played slower than asked
  -h, --help        show this help
A progress line is shown while frames are composed, when standard error is a terminal.
)";

// One option of a subcommand, as given: its canonical name and its value.
struct Option {
    std::string name;
    std::string value;
};

// An option a subcommand takes: its long name and its one-letter form ('\0' for none).
struct KnownOption {
    std::string_view longName;
    char shortName;
};

// Splits the arguments after the subcommand into options. Every option of this tool but --help
// takes a value, either as the next argument or after "=".
std::vector<Option> SplitOptions(const std::vector<std::string>& arguments,
                                 const std::vector<KnownOption>& known, const std::string& command,
                                 bool& helpRequested) {
    std::vector<Option> options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            helpRequested = true;
            return options;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            throw UsageError("unexpected argument '" + Printable(argument) + "'", command);
        }

        std::string_view given = argument;
        std::optional<std::string> attachedValue;
        const KnownOption* found = nullptr;
        if (given.starts_with("--")) {
            const std::size_t equals = given.find('=');
            const std::string_view name = given.substr(2, equals - 2);
            if (equals != std::string_view::npos) {
                attachedValue = std::string(given.substr(equals + 1));
            }
            for (const KnownOption& candidate : known) {
                if (candidate.longName == name) {
                    found = &candidate;
                }
            }
        } else if (given.size() == 2) {
            for (const KnownOption& candidate : known) {
                if (candidate.shortName != '\0' && candidate.shortName == given[1]) {
                    found = &candidate;
                }
            }
        }
        if (found == nullptr) {
            throw UsageError("unknown option '" + Printable(argument) + "'", command);
        }

        Option option{std::string(found->longName), {}};
        if (attachedValue) {
            option.value = *attachedValue;
        } else if (i + 1 < arguments.size()) {
            option.value = arguments[++i];
        } else {
            throw UsageError("option '--" + option.name + "' needs a value", command);
        }
        for (const Option& earlier : options) {
            if (earlier.name == option.name) {
                throw UsageError("option '--" + option.name + "' is given twice", command);
            }
        }
        options.push_back(std::move(option));
    }
    return options;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

PointSetId ParseSet(const std::string& value) {
    const std::string lowered = Lowered(value);
    for (std::size_t i = 0; i < pointSetNames.size(); ++i) {
        if (lowered == pointSetNames[i]) {
            return static_cast<PointSetId>(i);
        }
    }
    throw UsageError("--set must be hammersley, stratified, random or ordered, not '" +
                         Printable(value) + "'",
                     "points");
}

PointsFormat ParseFormat(const std::string& value) {
    const std::string lowered = Lowered(value);
    if (lowered == "text") {
        return PointsFormat::Text;
    }
    if (lowered == "csv") {
        return PointsFormat::Csv;
    }
    throw UsageError("--format must be text or csv, not '" + Printable(value) + "'", "points");
}

float ParseStretch(const std::string& value) {
    double stretch = 0.0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, stretch);
    const bool number = !value.empty() && error == std::errc() && stop == end;
    if (!number || !std::isfinite(stretch) || stretch < static_cast<double>(stretchLowerEnd) ||
        stretch > static_cast<double>(stretchUpperEnd)) {
        throw UsageError("--stretch must be a number from 0 to 100, not '" + Printable(value) + "'",
                         "frame");
    }
    // The demo keeps its stretch in a float.
    return static_cast<float>(stretch);
}

int ParseFramesPerSecond(const std::string& value) {
    int framesPerSecond = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, framesPerSecond);
    const bool number = !value.empty() && error == std::errc() && stop == end;
    if (!number || framesPerSecond < minFramesPerSecond || framesPerSecond > maxFramesPerSecond) {
        throw UsageError("--fps must be a whole number from " + std::to_string(minFramesPerSecond) +
                             " to " + std::to_string(maxFramesPerSecond) + ", not '" +
                             Printable(value) + "'",
                         "animation");
    }
    return framesPerSecond;
}

std::string ParseOutput(const std::string& value, const std::string& command) {
    if (value.empty()) {
        throw UsageError("--output needs a file name", command);
    }
    return value;
}

Command ParsePoints(const std::vector<std::string>& arguments) {
    bool help = false;
    const std::vector<Option> options =
        SplitOptions(arguments, {{"set", '\0'}, {"format", '\0'}}, "points", help);
    if (help) {
        return HelpCommand{pointsHelp};
    }
    PointsCommand command;
    for (const Option& option : options) {
        if (option.name == "set") {
            command.set = ParseSet(option.value);
        } else {
            command.format = ParseFormat(option.value);
        }
    }
    return command;
}

Command ParseFrame(const std::vector<std::string>& arguments) {
    bool help = false;
    const std::vector<Option> options =
        SplitOptions(arguments, {{"stretch", '\0'}, {"output", 'o'}}, "frame", help);
    if (help) {
        return HelpCommand{frameHelp};
    }
    FrameCommand command;
    bool stretchGiven = false;
    for (const Option& option : options) {
        if (option.name == "stretch") {
            command.stretch = ParseStretch(option.value);
            stretchGiven = true;
        } else {
            command.output = ParseOutput(option.value, "frame");
        }
    }
    if (!stretchGiven) {
        throw UsageError("frame needs --stretch S", "frame");
    }
    if (command.output.empty()) {
        throw UsageError("frame needs -o FILE.png", "frame");
    }
    return command;
}

Command ParseAnimation(const std::vector<std::string>& arguments) {
    bool help = false;
    const std::vector<Option> options =
        SplitOptions(arguments, {{"output", 'o'}, {"fps", '\0'}}, "animation", help);
    if (help) {
        return HelpCommand{animationHelp};
    }
    AnimationCommand command;
    for (const Option& option : options) {
        if (option.name == "fps") {
            command.framesPerSecond = ParseFramesPerSecond(option.value);
        } else {
            command.output = ParseOutput(option.value, "animation");
        }
    }
    if (command.output.empty()) {
        throw UsageError("animation needs -o FILE.gif", "animation");
    }
    return command;
}

} // namespace

Command ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw UsageError("a command is missing: points, frame or animation", "");
    }
    const std::string& command = arguments.front();
    if (command == "-h" || command == "--help") {
        return HelpCommand{toolHelp};
    }
    if (command == "points") {
        return ParsePoints(arguments);
    }
    if (command == "frame") {
        return ParseFrame(arguments);
    }
    if (command == "animation") {
        return ParseAnimation(arguments);
    }
    throw UsageError("unknown command '" + Printable(command) + "'", "");
}

const char* PointSetName(PointSetId set) {
    return pointSetNames[static_cast<std::size_t>(set)];
}

} // namespace tessivane_export
