// The folder lock is a file only its user can open: what it holds while it
// is taken, what it leaves, and the files at its name it never takes.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/heldfolder.h"
#include "files/dirlock.h"
#include "files/runfolder.h"
#include "files/tempname.h"
#include "test_files.h"

namespace {

using test_files::FreshDir;
using test_files::Names;
using test_files::ReadFile;
using test_files::WriteFile;

const std::string kLock = DirectoryLock::kLockFileName;

std::string Full(const std::string &dir) { return std::filesystem::canonical(dir).string() + "/"; }

struct stat StatusOf(const std::string &path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status;
}

} // namespace

// While taken, the lock file is a 0600 plain file that names this process
// and host; once let go, the folder holds nothing of it.
TEST(FolderLockFile, NamesItsHolderAndGoesWithTheLock) {
  const std::string dir = FreshDir("lock_file");
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    ASSERT_FALSE(lock.Held());
    ASSERT_FALSE(lock.Failed());
    const struct stat status = StatusOf(dir + kLock);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadFile(dir + kLock), std::to_string(::getpid()) + "@" + ThisHost() + "\n");
  }
  EXPECT_TRUE(Names(dir).empty());
}

// A lock file that a killed run left is taken by the next run.
TEST(FolderLockFile, AKilledRunsFileIsTakenAgain) {
  const std::string dir = FreshDir("lock_left");
  WriteFile(dir + kLock, "999999@elsewhere\n");
  ::chmod((dir + kLock).c_str(), 0600);
  SetLockWaitForTesting(100);
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    EXPECT_FALSE(lock.Held());
    EXPECT_EQ(ReadFile(dir + kLock), std::to_string(::getpid()) + "@" + ThisHost() + "\n");
  }
  SetLockWaitForTesting(0);
  EXPECT_TRUE(Names(dir).empty());
}

// A flock on the folder itself, which any user who may read it can take,
// holds nothing.
TEST(FolderLockFile, AFlockOnTheFolderHoldsNothing) {
  const std::string dir = FreshDir("lock_reader");
  const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  SetLockWaitForTesting(100);
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.Failed());
  }
  SetLockWaitForTesting(0);
  ::close(folder);
}

// A file at the lock's name that is not the running user's own lock file
// is never opened, written or removed: it holds the folder, named with its
// owner and why it is not taken.
TEST(FolderLockFile, AStrangersFileAtItsNameHoldsTheFolderAndStays) {
  const struct {
    const char *what;
    void (*make)(const std::string &path);
    const char *reason;
  } cases[] = {
      {"another user's file",
       [](const std::string &path) {
         WriteFile(path, "theirs\n");
         ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
         ::chmod(path.c_str(), 0644);
       },
       "it belongs to another user"},
      {"a link",
       [](const std::string &path) {
         WriteFile(path + ".target", "target\n");
         ASSERT_EQ(::symlink((path + ".target").c_str(), path.c_str()), 0);
       },
       "it is a link"},
      {"a second link of a file",
       [](const std::string &path) {
         WriteFile(path + ".other", "linked\n");
         ::chmod((path + ".other").c_str(), 0600);
         ASSERT_EQ(::link((path + ".other").c_str(), path.c_str()), 0);
       },
       "it has 2 links"},
      {"a file others may write",
       [](const std::string &path) {
         WriteFile(path, "open to all\n");
         ::chmod(path.c_str(), 0666);
       },
       "other users may write it"},
      {"a pipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "it is not a plain file"},
  };
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  for (const auto &c : cases) {
    const std::string dir = FreshDir("lock_stranger");
    c.make(dir + kLock);
    const struct stat before = StatusOf(dir + kLock);
    const std::vector<std::string> names = Names(dir);
    {
      const DirectoryLock lock(std::vector<std::string>{dir});
      EXPECT_TRUE(lock.Held()) << c.what;
      EXPECT_EQ(lock.HeldFolder(), Full(dir)) << c.what;
      const std::string owner = before.st_uid == 65534 ? "nobody (uid 65534)" : "root (uid 0)";
      EXPECT_NE(lock.Holder().find("the file " + Full(dir) + kLock + " of the user " + owner),
                std::string::npos)
          << c.what << ": " << lock.Holder();
      EXPECT_NE(lock.Holder().find(c.reason), std::string::npos) << c.what << ": " << lock.Holder();
    }
    const struct stat after = StatusOf(dir + kLock);
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec) << c.what;
    EXPECT_EQ(Names(dir), names) << c.what;
  }
  SetLockWaitForTesting(0);
}

// The holder named by the text of a lock file, as a waiting run says it.
TEST(FolderLockFile, TheHolderIsNamedByTheFilesText) {
  const pid_t ended = [] {
    const pid_t child = ::fork();
    if (child == 0)
      std::_Exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }();
  const struct {
    std::string text;
    std::string named;
  } cases[] = {
      {std::to_string(::getpid()) + "@" + ThisHost() + "\n",
       "process " + std::to_string(::getpid()) + " (unit_tests) on " + ThisHost()},
      {"4242@lab-2\n", "process 4242 on lab-2"},
      {std::to_string(ended) + "@" + ThisHost() + "\n",
       "process " + std::to_string(ended) + " on " + ThisHost() +
           ", which has ended (a process it started still holds the lock)"},
      {"12@bad\x01host\n", "process 12 on bad?host"},
      {"", "a process that has not named itself in the lock file"},
      {"12@host", "a process that has not named itself in the lock file"},
      {"012@host\n", "a process that has not named itself in the lock file"},
      {"x@host\n", "a process that has not named itself in the lock file"},
      {"12@\n", "a process that has not named itself in the lock file"},
      {"12@a\nb\n", "a process that has not named itself in the lock file"},
  };
  // The file held by a flock of its own open, as another run holds it.
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(1);
  for (const auto &c : cases) {
    const std::string dir = FreshDir("lock_holder");
    WriteFile(dir + kLock, c.text);
    ::chmod((dir + kLock).c_str(), 0600);
    const int held = ::open((dir + kLock).c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    {
      const DirectoryLock lock(std::vector<std::string>{dir});
      EXPECT_TRUE(lock.Held()) << c.text;
      EXPECT_EQ(lock.Holder(), c.named) << c.text;
    }
    ::close(held);
    EXPECT_EQ(ReadFile(dir + kLock), c.text);
  }
  SetLockWaitForTesting(0);
}

// A lock that fails for another cause than a holder (here no descriptor
// left for the lock file) is no lock: the stop names the file and the cause.
TEST(FolderLockFile, AnotherErrorIsNamedNotTakenAsHeld) {
  const std::string dir = FreshDir("lock_error");
  const std::string file = Full(dir) + kLock;
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ::close(OpenRunFolder(dir)); // the run's own descriptor of the folder
        const int lowest = ::dup(0);
        ::close(lowest);
        // One descriptor more: the folder's copy, and none for the file.
        struct rlimit limit {};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        const rlim_t before = limit.rlim_cur;
        limit.rlim_cur = static_cast<rlim_t>(lowest + 1);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        const DirectoryLock lock(std::vector<std::string>{dir});
        // The stop's own writes (and a sanitizer's checks) get descriptors again.
        limit.rlim_cur = before;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        if (!lock.Failed() || lock.Held() || lock.Error() != EMFILE || lock.FailedFile() != file)
          std::_Exit(3);
        StopWhenHeld(lock);
        std::_Exit(0);
      },
      testing::ExitedWithCode(1),
      "ERROR: " + file + ": .*\nERROR: The folder " + Full(dir) +
          " could not be locked; the run stops and leaves the folder as it was");
  EXPECT_TRUE(Names(dir).empty());
}
