#include "ProgressLine.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

using tessivane_export::ProgressLine;

// A pseudo-terminal in raw mode, so that what is written arrives unchanged.
class PseudoTerminal {
public:
    PseudoTerminal() {
        int terminal = -1;
        if (openpty(&controller_, &terminal, nullptr, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "cannot open a pseudo-terminal";
            return;
        }
        termios settings{};
        tcgetattr(terminal, &settings);
        cfmakeraw(&settings);
        tcsetattr(terminal, TCSANOW, &settings);
        stream_ = fdopen(terminal, "w");
    }
    ~PseudoTerminal() {
        if (controller_ >= 0) {
            close(controller_);
        }
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    std::FILE* Stream() const { return stream_; }

    // Closes the terminal side and returns everything written to it.
    std::string CloseAndRead() {
        std::fclose(stream_);
        std::string shown;
        char buffer[256];
        for (ssize_t count; (count = read(controller_, buffer, sizeof buffer)) > 0;) {
            shown.append(buffer, static_cast<std::size_t>(count));
        }
        return shown;
    }

private:
    int controller_ = -1;
    std::FILE* stream_ = nullptr;
};

void ShowThreeOfThree(std::FILE* stream) {
    ProgressLine progress(stream);
    progress.Show(1, 3);
    progress.Show(2, 3);
    progress.Show(3, 3);
    progress.Finish();
}

TEST(ProgressLineTest, StaysSilentOnAFile) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ShowThreeOfThree(file);
    EXPECT_EQ(std::ftell(file), 0L);
    std::fclose(file);
}

TEST(ProgressLineTest, RewritesOneLineOnATerminal) {
    PseudoTerminal terminal;
    ASSERT_NE(terminal.Stream(), nullptr);
    ShowThreeOfThree(terminal.Stream());
    EXPECT_EQ(terminal.CloseAndRead(),
              "\rframe 1 of 3\033[K\rframe 2 of 3\033[K\rframe 3 of 3\033[K\n");
}

TEST(ProgressLineTest, EndsItsLineWhenDestroyed) {
    PseudoTerminal terminal;
    ASSERT_NE(terminal.Stream(), nullptr);
    {
        ProgressLine progress(terminal.Stream());
        progress.Show(1, 2);
    }
    EXPECT_EQ(terminal.CloseAndRead(), "\rframe 1 of 2\033[K\n");
}

} // namespace
