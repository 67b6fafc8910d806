// The layer's main, run as a real process: what WinMain receives and what the process returns.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct ProbeRun {
    std::string output;
    int exitCode = -1;
};

ProbeRun RunProbe(std::vector<std::string> arguments) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    arguments.insert(arguments.begin(), ENTRY_PROBE_PATH);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, ENTRY_PROBE_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    ProbeRun run;
    EXPECT_EQ(spawned, 0);
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        run.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
        run.exitCode = WEXITSTATUS(status);
    }
    return run;
}

TEST(Entry, WinMainGetsTheModuleNoPreviousInstanceShowDefaultAndTheArguments) {
    const ProbeRun run = RunProbe({"first", "with space", ""});
    char probePath[PATH_MAX];
    ASSERT_NE(realpath(ENTRY_PROBE_PATH, probePath), nullptr);
    EXPECT_EQ(run.output, "instance is the module: 1\n"
                          "instance set: 1\n"
                          "previous instance set: 0\n"
                          "show command: 10\n"
                          "command line: [first \"with space\" \"\"]\n"
                          "whole command line: [" ENTRY_PROBE_PATH " first \"with space\" \"\"]\n"
                          "module file: [" +
                              std::string(probePath) + "]\n");
    EXPECT_EQ(run.exitCode, 42) << "WinMain's result is the exit code";
}

TEST(Entry, NoArgumentsGiveAnEmptyCommandLine) {
    const ProbeRun run = RunProbe({});
    EXPECT_NE(run.output.find("\ncommand line: []\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("whole command line: [" ENTRY_PROBE_PATH "]\n"), std::string::npos)
        << "the program name alone, with no blank after it: " << run.output;
}

} // namespace
