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

// A folder that every user may write, with the sticky bit: no user may
// remove or replace another's files there.
std::string StickyDir(const std::string &name) {
  const std::string dir = FreshDir(name);
  ::chmod(dir.c_str(), 01777);
  return dir;
}

// The lock files of this process's own name form in the folder that are
// the running user's plain files.
std::vector<std::string> OwnLockNames(const std::string &dir) {
  std::vector<std::string> own;
  for (const std::string &name : Names(dir)) {
    pid_t pid = 0;
    std::string host;
    const struct stat status = StatusOf(dir + name);
    if (ProcessOfFileName(name, DirectoryLock::kOwnLockEnding, pid, host) && pid == ::getpid() &&
        host == ThisHost() && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
      own.push_back(name);
  }
  return own;
}

// Every name of the folder with its inode and modification time.
std::vector<std::string> Listing(const std::string &dir) {
  std::vector<std::string> listed;
  for (const std::string &name : Names(dir)) {
    const struct stat status = StatusOf(dir + name);
    listed.push_back(name + " " + std::to_string(status.st_ino) + " " +
                     std::to_string(status.st_mtim.tv_sec) + "." +
                     std::to_string(status.st_mtim.tv_nsec) + " " + std::to_string(status.st_uid));
  }
  return listed;
}

pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0)
    std::_Exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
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

// In a folder without the sticky bit, where users may replace each other's
// files, all users share the lock's name. A file at that name that is not
// the running user's own lock file is never opened, written or removed: it
// holds the folder, named with its owner, why it is not taken and how the
// user frees the folder of it.
TEST(FolderLockFile, AStrangersFileAtItsNameHoldsTheFolderAndStays) {
  const std::string own = "; it is the running user's own: remove it and run again)";
  const std::string theirs =
      "; once no run of nobody (uid 65534) is going on in the folder, remove "
      "it (the folder lets every user who may write in it do so) and run "
      "again)";
  const struct {
    const char *what;
    void (*make)(const std::string &path);
    const char *reason;
    bool ownFile;
  } cases[] = {
      {"another user's file",
       [](const std::string &path) {
         WriteFile(path, "theirs\n");
         ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
         ::chmod(path.c_str(), 0644);
       },
       "it belongs to another user (65534)", false},
      {"a link",
       [](const std::string &path) {
         WriteFile(path + ".target", "target\n");
         ASSERT_EQ(::symlink((path + ".target").c_str(), path.c_str()), 0);
       },
       "it is a link", true},
      {"a second link of a file",
       [](const std::string &path) {
         WriteFile(path + ".other", "linked\n");
         ::chmod((path + ".other").c_str(), 0600);
         ASSERT_EQ(::link((path + ".other").c_str(), path.c_str()), 0);
       },
       "it has 2 links", true},
      {"a file others may write",
       [](const std::string &path) {
         WriteFile(path, "open to all\n");
         ::chmod(path.c_str(), 0666);
       },
       "other users may write it", true},
      {"a pipe", [](const std::string &path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "it is not a plain file", true},
      {"a folder", [](const std::string &path) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); },
       "it is a folder", true},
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
      EXPECT_NE(lock.Holder().find(std::string(c.reason) + (c.ownFile ? own : theirs)),
                std::string::npos)
          << c.what << ": " << lock.Holder();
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

// A sticky folder: nothing another user puts there, at the shared name, at
// a name of the lock's own form (also at the names this process would make
// next), a link, a pipe or a folder, holds the running user; each is left
// as it was, and the run's own lock file is a 0600 file of a name of its own.
TEST(FolderLockFile, InAStickyFolderNoFileOfAnotherUserHoldsTheRun) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can make another user's files";
  const std::string dir = StickyDir("lock_sticky_strangers");
  const auto theirs = [&](const std::string &name) {
    ASSERT_EQ(::lchown((dir + name).c_str(), 65534, 65534), 0) << name;
  };
  const std::string host = ThisHost();
  WriteFile(dir + kLock, "1@" + host + "\n");
  ::chmod((dir + kLock).c_str(), 0600);
  theirs(kLock);
  // A lock file of another user's, held by a live process.
  const std::string live = ".~" + std::to_string(::getpid()) + "-999999@" + host + ".lock";
  WriteFile(dir + live, std::to_string(::getpid()) + "@" + host + "\n");
  ::chmod((dir + live).c_str(), 0600);
  theirs(live);
  const int held = ::open((dir + live).c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // The names this process makes next, taken by another user's files.
  pid_t pid = 0;
  std::string ignored;
  const std::string next = ProcessFileName(DirectoryLock::kOwnLockEnding);
  ASSERT_TRUE(ProcessOfFileName(next, DirectoryLock::kOwnLockEnding, pid, ignored));
  const unsigned counter = std::stoul(next.substr(next.find('-') + 1));
  const auto nth = [&](unsigned n) {
    return ".~" + std::to_string(::getpid()) + "-" + std::to_string(n) + "@" + host + ".lock";
  };
  WriteFile(dir + nth(counter + 1), "");
  theirs(nth(counter + 1));
  ASSERT_EQ(::symlink("/etc/passwd", (dir + nth(counter + 2)).c_str()), 0);
  theirs(nth(counter + 2));
  ASSERT_EQ(::mkfifo((dir + nth(counter + 3)).c_str(), 0666), 0);
  theirs(nth(counter + 3));
  ASSERT_EQ(::mkdir((dir + nth(counter + 4)).c_str(), 0777), 0);
  theirs(nth(counter + 4));
  const std::vector<std::string> before = Listing(dir);

  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    EXPECT_FALSE(lock.Held()) << lock.Holder();
    EXPECT_FALSE(lock.Failed()) << lock.FailedFile();
    const std::vector<std::string> own = OwnLockNames(dir);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], nth(counter + 5));
    const struct stat status = StatusOf(dir + own[0]);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_uid, 0u);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadFile(dir + own[0]), std::to_string(::getpid()) + "@" + host + "\n");
  }
  SetLockWaitForTesting(0);
  ::close(held);
  EXPECT_EQ(Listing(dir), before);
}

// A sticky folder keeps the runs of one user apart: a lock file of the
// user's that a live process holds holds the folder (and the run's own file
// goes with the wait); one that no process holds does not, and goes when an
// ended process of this machine left it (only then).
TEST(FolderLockFile, InAStickyFolderRunsOfOneUserKeepApart) {
  const std::string host = ThisHost();
  const std::string ended = std::to_string(EndedProcess());
  const std::string self = std::to_string(::getpid());
  const struct {
    const char *what;
    std::string name;
    std::string text;
    bool locked;
    bool held;
    bool stays;
    std::string holder;
  } cases[] = {
      {"a live run's", ".~" + ended + "-1@" + host + ".lock", self + "@" + host + "\n", true, true,
       true, "process " + self + " (unit_tests) on " + host},
      {"a killed run's", ".~" + ended + "-3@" + host + ".lock", ended + "@" + host + "\n", false,
       false, false, ""},
      {"another machine's", ".~" + ended + "-1@elsewhere.lock", ended + "@elsewhere\n", false,
       false, true, ""},
      {"one of a live process number", ".~1-2@" + host + ".lock", "1@" + host + "\n", false, false,
       true, ""},
      {"one others may read", ".~" + ended + "-4@" + host + ".lock", ended + "@" + host + "\n",
       true, false, true, ""},
  };
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  for (const auto &c : cases) {
    const std::string dir = StickyDir("lock_sticky_own");
    WriteFile(dir + c.name, c.text);
    ::chmod((dir + c.name).c_str(), c.what == std::string("one others may read") ? 0644 : 0600);
    const int other = ::open((dir + c.name).c_str(), O_RDONLY);
    ASSERT_GE(other, 0);
    if (c.locked) {
      ASSERT_EQ(::flock(other, LOCK_EX), 0);
    }
    {
      const DirectoryLock lock(std::vector<std::string>{dir});
      EXPECT_EQ(lock.Held(), c.held) << c.what << ": " << lock.Holder();
      EXPECT_FALSE(lock.Failed()) << c.what << ": " << lock.FailedFile();
      EXPECT_EQ(lock.Holder(), c.holder) << c.what;
      EXPECT_EQ(OwnLockNames(dir).size(), c.held ? 0u : 1u) << c.what;
    }
    ::close(other);
    const std::vector<std::string> left = Names(dir);
    EXPECT_EQ(left, c.stays ? std::vector<std::string>{c.name} : std::vector<std::string>{})
        << c.what;
  }
  SetLockWaitForTesting(0);
}

// The same with a run of another user in a sticky folder, in a process of
// its own: it holds its own lock the whole time, and the running user's
// lock is taken beside it.
TEST(FolderLockFile, InAStickyFolderAnotherUsersRunHoldsNothing) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can run as another user";
  const std::string dir = StickyDir("lock_sticky_two_users");
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
      std::_Exit(2);
    {
      const DirectoryLock theirs(std::vector<std::string>{dir});
      if (theirs.Held() || theirs.Failed())
        std::_Exit(3);
      char byte = 1;
      if (::write(ready[1], &byte, 1) != 1 || ::read(done[0], &byte, 1) != 1)
        std::_Exit(4);
    }
    std::_Exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  std::vector<std::string> theirs;
  for (const std::string &name : Names(dir))
    if (StatusOf(dir + name).st_uid == 65534)
      theirs.push_back(name);
  ASSERT_EQ(theirs.size(), 1u);
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    EXPECT_FALSE(lock.Held()) << lock.Holder();
    EXPECT_FALSE(lock.Failed()) << lock.FailedFile();
    EXPECT_EQ(OwnLockNames(dir).size(), 1u);
  }
  SetLockWaitForTesting(0);
  EXPECT_EQ(::write(done[1], &byte, 1), 1);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(Names(dir).empty());
  for (int fd : {ready[0], ready[1], done[0], done[1]})
    ::close(fd);
}

// The running user's lock file that others may read (0644) is made 0600
// and taken. Held by a process that opened it while it was open to all, it
// holds the folder, and the words say so: never a process named by its
// text, which any reader could have written.
TEST(FolderLockFile, AnOwnLockFileOthersMayReadIsMadePrivate) {
  const std::string ended = std::to_string(EndedProcess());
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  for (const bool readerHolds : {false, true}) {
    const std::string dir = FreshDir("lock_readable");
    WriteFile(dir + kLock, ended + "@" + ThisHost() + "\n");
    ::chmod((dir + kLock).c_str(), 0644);
    const int reader = ::open((dir + kLock).c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    if (readerHolds) {
      ASSERT_EQ(::flock(reader, LOCK_EX), 0);
    }
    {
      const DirectoryLock lock(std::vector<std::string>{dir});
      EXPECT_EQ(lock.Held(), readerHolds) << lock.Holder();
      EXPECT_FALSE(lock.Failed());
      EXPECT_EQ(StatusOf(dir + kLock).st_mode & 07777, 0600u) << readerHolds;
      if (readerHolds) {
        EXPECT_EQ(lock.Holder(),
                  "the file " + Full(dir) + kLock +
                      " of the running user, which other users could open until this run made "
                      "it 0600: a process that opened it before may hold it; once no run of the "
                      "running user is going on in the folder, remove it and run again");
      } else {
        EXPECT_EQ(ReadFile(dir + kLock), std::to_string(::getpid()) + "@" + ThisHost() + "\n");
      }
    }
    ::close(reader);
    EXPECT_EQ(Names(dir),
              readerHolds ? std::vector<std::string>{kLock} : std::vector<std::string>{});
  }
  SetLockWaitForTesting(0);
}
