#include "ExportCommands.h"

#include "AnimatedGifEncoder.h"
#include "AtomicFile.h"
#include "CommandLine.h"
#include "DemoCanvas.h"
#include "PngEncoder.h"
#include "PointSets.h"
#include "PointsFormatter.h"
#include "ProgressLine.h"
#include "StretchCycle.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

namespace tessivane_export {

namespace {

using tessivane_tools::AtomicFile;
using tessivane_tools::OutputError;

constexpr const char* toolName = "tessivane-export";

// Writes everything to standard output and makes sure it got there.
void WriteStandardOutput(const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        throw OutputError(std::string("cannot write to standard output: ") +
                          std::strerror(errno != 0 ? errno : EIO));
    }
}

void ExportPoints(const PointsCommand& command) {
    PointSet hammersley;
    PointSet stratified;
    PointSet random;
    PointSet ordered;
    BuildPointSets(hammersley, stratified, random, ordered);
    const std::vector<NamedPointSet> all{
        {PointSetName(PointSetId::Hammersley), &hammersley},
        {PointSetName(PointSetId::Stratified), &stratified},
        {PointSetName(PointSetId::Random), &random},
        {PointSetName(PointSetId::Ordered), &ordered},
    };
    std::vector<NamedPointSet> chosen = all;
    if (command.set) {
        chosen = {all[static_cast<std::size_t>(*command.set)]};
    }
    WriteStandardOutput(FormatPoints(chosen, command.format));
}

void ExportFrame(const FrameCommand& command) {
    // The file is begun first, so that an unwritable path is reported before any work.
    AtomicFile file(command.output);
    DemoCanvas canvas;
    file.Write(EncodePng(canvas.Compose(command.stretch)));
    file.Commit();
}

void ExportAnimation(const AnimationCommand& command) {
    AtomicFile file(command.output);
    const std::vector<CycleFrame> cycle = PlanStretchCycle(command.framesPerSecond);
    DemoCanvas canvas;
    ProgressLine progress(stderr);

    // The paused frames repeat the stretch before them; composing is deterministic, so their
    // picture is composed once.
    float pictureStretch = cycle.front().stretch;
    Image picture = canvas.Compose(pictureStretch);
    AnimatedGifEncoder gif(picture.width, picture.height);
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        progress.Show(i + 1, cycle.size());
        if (cycle[i].stretch != pictureStretch) {
            pictureStretch = cycle[i].stretch;
            picture = canvas.Compose(pictureStretch);
        }
        gif.AddFrame(picture, cycle[i].delayCentiseconds);
    }
    progress.Finish();
    file.Write(gif.Finish());
    file.Commit();
}

void Report(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", toolName, message.c_str());
}

} // namespace

int RunExport(const std::vector<std::string>& arguments) {
    try {
        const Command command = ParseCommandLine(arguments);
        if (const auto* help = std::get_if<HelpCommand>(&command)) {
            WriteStandardOutput(help->text);
        } else if (const auto* points = std::get_if<PointsCommand>(&command)) {
            ExportPoints(*points);
        } else if (const auto* frame = std::get_if<FrameCommand>(&command)) {
            ExportFrame(*frame);
        } else {
            ExportAnimation(std::get<AnimationCommand>(command));
        }
        return exitSuccess;
    } catch (const UsageError& error) {
        Report(error.what());
        const std::string subcommand =
            error.Subcommand().empty() ? std::string() : " " + error.Subcommand();
        std::fprintf(stderr, "Try '%s%s --help'.\n", toolName, subcommand.c_str());
        return exitUsage;
    } catch (const OutputError& error) {
        Report(error.what());
        return exitUsage;
    } catch (const std::bad_alloc&) {
        Report("out of memory");
        return exitFailure;
    } catch (const std::exception& error) {
        Report(error.what());
        return exitFailure;
    }
}

} // namespace tessivane_export
