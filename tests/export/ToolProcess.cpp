#include "ToolProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace export_test {

namespace {

// A temporary file that the child writes one of its streams to; read once the child is gone, so
// that no pipe can fill up and stall it.
class CapturedStream {
public:
    CapturedStream() : file_(std::tmpfile()) {}
    ~CapturedStream() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    int Descriptor() const { return fileno(file_); }
    std::string Read() const {
        std::string text;
        std::rewind(file_);
        char buffer[4096];
        for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) {
            text.append(buffer, count);
        }
        return text;
    }

private:
    std::FILE* file_;
};

bool HasHiddenEntry(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().front() == '.') {
            return true;
        }
    }
    return false;
}

// Waits, while the child runs, for its temporary file and then sends it the signal.
void SignalOnceWriting(pid_t child, int signalNumber, const std::string& folder) {
    while (!HasHiddenEntry(folder)) {
        siginfo_t ended{};
        if (waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            ended.si_pid == child) {
            ADD_FAILURE() << "the tool ended before it began writing";
            return;
        }
        usleep(1000);
    }
    kill(child, signalNumber);
}

} // namespace

std::string BuiltProgram(const std::string& name) {
    return std::string(TESSIVANE_BINARY_DIR) + "/bin/" + name;
}

ToolRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const ToolLimits& limits) {
    const CapturedStream output;
    const CapturedStream errors;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "cannot start " << program;
        return {};
    }
    if (child == 0) {
        const int nothing = open("/dev/null", O_RDONLY);
        dup2(nothing, STDIN_FILENO);
        dup2(limits.outputPath.empty() ? output.Descriptor()
                                       : open(limits.outputPath.c_str(), O_WRONLY),
             STDOUT_FILENO);
        dup2(errors.Descriptor(), STDERR_FILENO);
        if (limits.fileSizeLimit > 0) {
            const rlimit limit{static_cast<rlim_t>(limits.fileSizeLimit),
                               static_cast<rlim_t>(limits.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.withoutDisplay) {
            unsetenv("TESSIVANE_DRIVER");
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
        }
        for (const auto& [name, value] : limits.environment) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }

    int status = 0;
    if (limits.signalOnceWriting != 0) {
        SignalOnceWriting(child, limits.signalOnceWriting, limits.watchedFolder);
    }
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ToolRun run;
    if (WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        run.signal = WTERMSIG(status);
    }
    run.output = output.Read();
    run.errors = errors.Read();
    return run;
}

} // namespace export_test
