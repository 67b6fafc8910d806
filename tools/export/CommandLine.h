// The command line of tessivane-export: a subcommand with its options, or a request for help.
#ifndef TESSIVANE_EXPORT_COMMAND_LINE_H
#define TESSIVANE_EXPORT_COMMAND_LINE_H

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tessivane_export {

// The four point sets, in the order the demo generates them.
enum class PointSetId { Hammersley, Stratified, Random, Ordered };

enum class PointsFormat { Text, Csv };

struct PointsCommand {
    std::optional<PointSetId> set; // all four when empty
    PointsFormat format = PointsFormat::Text;
};

struct FrameCommand {
    float stretch = 0.0f;
    std::string output;
};

inline constexpr int defaultFramesPerSecond = 25;

struct AnimationCommand {
    std::string output;
    int framesPerSecond = defaultFramesPerSecond;
};

// --help of the tool or of a subcommand: the text to print on standard output.
struct HelpCommand {
    std::string text;
};

using Command = std::variant<HelpCommand, PointsCommand, FrameCommand, AnimationCommand>;

// A command line that cannot be carried out. `subcommand` is the subcommand whose --help the
// message should point to (empty: the tool's own).
class UsageError : public std::runtime_error {
public:
    UsageError(const std::string& message, std::string subcommand)
        : std::runtime_error(message), subcommand_(std::move(subcommand)) {}
    const std::string& Subcommand() const { return subcommand_; }

private:
    std::string subcommand_;
};

// `arguments` excludes the program name. Throws UsageError.
Command ParseCommandLine(const std::vector<std::string>& arguments);

// The lower-case name that --set takes and the csv output shows.
const char* PointSetName(PointSetId set);

} // namespace tessivane_export

#endif
