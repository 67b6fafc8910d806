#include "AtomicFile.h"

#include "ExportTestFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace tessivane_tools;
using export_test::ReadBytes;
using export_test::TestFolder;
using export_test::WriteBytes;
using Names = std::set<std::string>;

const std::vector<std::uint8_t> someBytes{'n', 'e', 'w', 0, 255};
const std::vector<std::uint8_t> oldBytes{'o', 'l', 'd'};

TEST(AtomicFileTest, TheTargetAppearsOnlyOnCommit) {
    const TestFolder folder;
    AtomicFile file(folder / "out.png");
    file.Write(someBytes);
    EXPECT_EQ(folder.Entries().count("out.png"), 0u);
    EXPECT_EQ(folder.Entries().size(), 1u) << "the temporary file lies in the same folder";

    file.Commit();
    EXPECT_EQ(folder.Entries(), Names{"out.png"});
    EXPECT_EQ(ReadBytes(folder / "out.png"), someBytes);
}

TEST(AtomicFileTest, ReplacesAnExistingFileWhole) {
    const TestFolder folder;
    WriteBytes(folder / "out.png", oldBytes);
    {
        AtomicFile file(folder / "out.png");
        file.Write(someBytes);
        file.Commit();
    }
    EXPECT_EQ(folder.Entries(), Names{"out.png"});
    EXPECT_EQ(ReadBytes(folder / "out.png"), someBytes);
}

// A replacement is a new file renamed over the old one, never the old one rewritten in place:
// a reader that opened the old file before the commit goes on reading the old bytes.
TEST(AtomicFileTest, TheReplacementIsANewFileAndAnOpenReaderKeepsTheOldBytes) {
    const TestFolder folder;
    const std::string path = folder / "out.png";
    WriteBytes(path, oldBytes);
    const int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    struct stat old {};
    ASSERT_EQ(fstat(reader, &old), 0);
    {
        AtomicFile file(path);
        file.Write(someBytes);
        file.Commit();
    }
    struct stat replaced {};
    ASSERT_EQ(stat(path.c_str(), &replaced), 0);
    EXPECT_NE(replaced.st_ino, old.st_ino);
    EXPECT_EQ(ReadBytes(path), someBytes);

    std::vector<std::uint8_t> seen(someBytes.size() + 1);
    const ssize_t length = pread(reader, seen.data(), seen.size(), 0);
    close(reader);
    ASSERT_GE(length, 0);
    seen.resize(static_cast<std::size_t>(length));
    EXPECT_EQ(seen, oldBytes);
}

TEST(AtomicFileTest, AbandonedWritesLeaveNothingAndKeepTheOldFile) {
    const TestFolder folder;
    WriteBytes(folder / "kept.png", oldBytes);
    {
        AtomicFile fresh(folder / "fresh.png");
        fresh.Write(someBytes);
        AtomicFile kept(folder / "kept.png");
        kept.Write(someBytes);
    }
    EXPECT_EQ(folder.Entries(), Names{"kept.png"});
    EXPECT_EQ(ReadBytes(folder / "kept.png"), oldBytes);
}

TEST(AtomicFileTest, ANewFileHasTheUsualPermissions) {
    const TestFolder folder;
    const mode_t previous = umask(022);
    {
        AtomicFile file(folder / "out.png");
        file.Commit();
    }
    umask(previous);
    struct stat status {};
    ASSERT_EQ(stat((folder / "out.png").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(AtomicFileTest, UnwritablePathsAreRefusedAtOnceWithTheirName) {
    const TestFolder folder;
    std::filesystem::create_directory(folder.Path() / "sub");
    struct Case {
        std::string path;
        const char* reason;
    };
    // The tests may run as root, who may write anywhere but into /proc.
    const Case cases[] = {
        {folder / "missing/out.png", "No such file or directory"},
        {folder / "sub", "it is a folder"},
        {folder / "sub/", "it is a folder"},
        {folder / "sub/..", "it is a folder"},
        {"/proc/tessivane-out.png", ""},
        {"", "without a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            AtomicFile file(c.path);
            ADD_FAILURE() << "accepted";
        } catch (const OutputError& error) {
            const std::string message = error.what();
            if (!c.path.empty()) {
                EXPECT_NE(message.find("'" + c.path + "'"), std::string::npos) << message;
            }
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    EXPECT_EQ(folder.Entries(), Names{"sub"});
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "sub"));
}

TEST(AtomicFileTest, ARenameThatFailsLeavesNothingBehind) {
    const TestFolder folder;
    AtomicFile file(folder / "late");
    file.Write(someBytes);
    // The target becomes a folder that is not empty after the file was begun.
    std::filesystem::create_directories(folder.Path() / "late" / "inside");
    EXPECT_THROW(file.Commit(), OutputError);
    EXPECT_EQ(folder.Entries(), Names{"late"});
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "late"));
}

TEST(AtomicFileTest, ARegularFileIsReplacedThroughItsLinksKeepingItsMode) {
    const TestFolder folder;
    WriteBytes(folder / "private.png", oldBytes);
    ASSERT_EQ(chmod((folder / "private.png").c_str(), 0600), 0);
    ASSERT_EQ(symlink("private.png", (folder / "link.png").c_str()), 0);
    const mode_t previous = umask(022);
    {
        AtomicFile file(folder / "link.png");
        file.Write(someBytes);
        file.Commit();
    }
    umask(previous);
    struct stat link {};
    ASSERT_EQ(lstat((folder / "link.png").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "the link itself is kept";
    struct stat target {};
    ASSERT_EQ(stat((folder / "private.png").c_str(), &target), 0);
    EXPECT_EQ(target.st_mode & 07777, 0600u);
    EXPECT_EQ(target.st_uid, geteuid());
    EXPECT_EQ(ReadBytes(folder / "private.png"), someBytes);
    EXPECT_EQ(folder.Entries(), (Names{"link.png", "private.png"}));
}

TEST(AtomicFileTest, AFifoIsWrittenDirectlyWithoutATemporaryFile) {
    const TestFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
        // Reads everything and exits with the number of bytes read.
        const int descriptor = open((folder / "pipe").c_str(), O_RDONLY);
        char buffer[64];
        ssize_t total = 0;
        for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;) {
            total += got;
        }
        _exit(static_cast<int>(total));
    }
    {
        AtomicFile file(folder / "pipe");
        EXPECT_TRUE(file.TemporaryPath().empty());
        EXPECT_EQ(folder.Entries(), Names{"pipe"});
        file.Write(someBytes);
        file.Commit();
    }
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(static_cast<std::size_t>(WEXITSTATUS(status)), someBytes.size());
    struct stat pipe {};
    ASSERT_EQ(lstat((folder / "pipe").c_str(), &pipe), 0);
    EXPECT_TRUE(S_ISFIFO(pipe.st_mode)) << "the FIFO is not replaced";
}

TEST(AtomicFileTest, ANameThatFillsAFolderEntryCanBeWritten) {
    const TestFolder folder;
    const std::string name = std::string(NAME_MAX - 4, 'n') + ".png";
    AtomicFile file(folder / name);
    EXPECT_EQ(std::filesystem::path(file.TemporaryPath()).filename().string().size(),
              std::size_t{NAME_MAX});
    file.Write(someBytes);
    file.Commit();
    EXPECT_EQ(folder.Entries(), Names{name});
}

TEST(AtomicFileTest, AFileSizeLimitIsAWriteErrorThatLeavesNothing) {
    const TestFolder folder;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            AtomicFile file(folder / "big.gif");
            file.Write(std::vector<std::uint8_t>(8192, 1));
            _exit(1);
        } catch (const OutputError& error) {
            _exit(std::string(error.what()).find(std::strerror(EFBIG)) != std::string::npos ? 0
                                                                                            : 2);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write must fail with EFBIG";
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(AtomicFileTest, ATerminatingSignalRemovesTheTemporaryFile) {
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM,
                             SIGXCPU, SIGVTALRM, SIGPROF, SIGABRT}) {
        const TestFolder folder;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFile file(folder / "out.gif");
            file.Write(someBytes);
            std::raise(signalNumber);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child must die of the signal " << signalNumber;
        EXPECT_EQ(WTERMSIG(status), signalNumber);
        EXPECT_TRUE(folder.Entries().empty()) << "after signal " << signalNumber;
    }
}

} // namespace
