// A folder whose lock another process holds: the lock tells who holds it and
// never ends the program; the program's stop names the folder and the
// holder and leaves a log that lies in the folder as it was.
#include <fcntl.h>
#include <sys/file.h>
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
#include "common/runlog.h"
#include "files/dirlock.h"
#include "files/tempname.h"
#include "test_files.h"

namespace {

using test_files::FreshDir;
using test_files::ReadFile;
using test_files::WriteFile;

// A process that holds the folder's lock, taken as the programs take it,
// until it is killed. With `takerEnds`, the lock is taken by a child that
// ends at once, its own child (the heir) holding it on the descriptor they
// shared.
class Holder {
public:
  Holder(const std::string &dir, bool takerEnds) {
    int ready[2];
    if (::pipe(ready) != 0)
      return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0); // the heir goes with the holder
      pid_t named = ::getpid();
      if (!takerEnds) {
        new DirectoryLock(std::vector<std::string>{dir}); // held until the end
      } else {
        named = ::fork();
        if (named == 0) {
          new DirectoryLock(std::vector<std::string>{dir});
          if (::fork() == 0)
            ::pause();
          std::_Exit(0);
        }
        ::waitpid(named, nullptr, 0);
      }
      if (::write(ready[1], &named, sizeof named) != sizeof named)
        std::_Exit(2);
      ::pause();
      std::_Exit(0);
    }
    ready_ = pid_ > 0 && ::read(ready[0], &named_, sizeof named_) == sizeof named_;
    ::close(ready[0]);
    ::close(ready[1]);
  }
  ~Holder() {
    if (pid_ > 0) {
      ::kill(-pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool Ready() const { return ready_; }
  std::string Named() const {
    return "process " + std::to_string(named_) + " (unit_tests) on " + ThisHost();
  }
  std::string NamedEnded() const {
    return "process " + std::to_string(named_) + " on " + ThisHost() +
           ", which has ended (a process it started still holds the lock)";
  }

private:
  pid_t pid_ = -1;
  pid_t named_ = -1;
  bool ready_ = false;
};

std::string Full(const std::string &dir) { return std::filesystem::canonical(dir).string() + "/"; }

// The text as a pattern that matches it alone.
std::string Literal(const std::string &text) {
  std::string pattern;
  for (const char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos)
      pattern += '\\';
    pattern += c;
  }
  return pattern;
}

} // namespace

// The lock waits, then tells that the folder stayed held and by whom, and
// the program goes on: the decision is the caller's.
TEST(HeldFolderStop, TheLockTellsWhoHoldsTheFolderAndNeverStops) {
  const std::string dir = FreshDir("held_status");
  const Holder holder(dir, false);
  ASSERT_TRUE(holder.Ready());
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(lock.HeldFolder(), Full(dir));
    EXPECT_EQ(lock.Holder(), holder.Named());
  }
  SetLockWaitForTesting(0);
}

// When the process that took the lock has ended, its heirs holding it, the
// process named in the lock file is said to have ended.
TEST(HeldFolderStop, AnEndedTakerIsNamedAsEnded) {
  const std::string dir = FreshDir("held_heir");
  const Holder holder(dir, true);
  ASSERT_TRUE(holder.Ready());
  SetLockWaitNote(nullptr);
  SetLockWaitForTesting(100);
  {
    const DirectoryLock lock(std::vector<std::string>{dir});
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(lock.Holder(), holder.NamedEnded());
  }
  SetLockWaitForTesting(0);
}

// The stop names the folder, the holder and the wait, on the console and in
// a log outside the folder.
TEST(HeldFolderStop, TheStopNamesTheFolderAndTheHolder) {
  const std::string dir = FreshDir("held_stop");
  const std::string logs = FreshDir("held_stop_logs");
  const Holder holder(dir, false);
  ASSERT_TRUE(holder.Ready());
  const std::string folder = Full(dir);
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO); // the console lines, for the match
        SetFileLog(logs + "run.log");
        SetLockWaitForTesting(200);
        StopWhenInputFolderHeld(dir + "building.inp");
        std::_Exit(0);
      },
      testing::ExitedWithCode(1),
      Literal("The folder " + folder + " is held by " + holder.Named() +
              ": waiting up to 0.2 seconds\n") +
          ".*" +
          Literal("ERROR: The folder " + folder + " is still held by " + holder.Named() +
                  "; the run stops and leaves the folder as it was. Start it again once that "
                  "holder has ended (or its file is removed), or copy the input into a folder "
                  "of its own and run it there\n"));
  const std::string log = ReadFile(logs + "run.log");
  EXPECT_NE(log.find("waiting up to 0.2 seconds\r\nERROR: The folder " + folder), std::string::npos)
      << log;
}

// A log that lies in the held folder is left byte for byte, mtime and all.
TEST(HeldFolderStop, ALogInTheHeldFolderIsLeftAsItWas) {
  const std::string dir = FreshDir("held_log");
  WriteFile(dir + "run.log", "the earlier run's log\r\n");
  struct stat before {};
  ASSERT_EQ(::stat((dir + "run.log").c_str(), &before), 0);
  const Holder holder(dir, false);
  ASSERT_TRUE(holder.Ready());
  EXPECT_EXIT(
      {
        ::dup2(STDERR_FILENO, STDOUT_FILENO); // the console lines, for the match
        SetFileLog(dir + "run.log");
        SetLockWaitForTesting(100);
        StopWhenInputFolderHeld(dir + "building.inp");
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "ERROR: The folder .* is still held by ");
  struct stat after {};
  ASSERT_EQ(::stat((dir + "run.log").c_str(), &after), 0);
  EXPECT_EQ(ReadFile(dir + "run.log"), "the earlier run's log\r\n");
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// Free again, the folder is taken at once and the run goes on.
TEST(HeldFolderStop, AFreeFolderIsTakenAtOnce) {
  const std::string dir = FreshDir("free");
  const DirectoryLock lock(std::vector<std::string>{dir});
  EXPECT_FALSE(lock.Held());
  StopWhenHeld(lock);
}

TEST(HeldFolderStop, TheWaitIsSaidInWholeAndPartSeconds) {
  const struct {
    int milliseconds;
    const char *text;
  } cases[] = {{10000, "10 seconds"}, {1000, "1 second"},    {2000, "2 seconds"},
               {200, "0.2 seconds"},  {1500, "1.5 seconds"}, {50, "0.05 seconds"},
               {1, "0.001 seconds"}};
  for (const auto &c : cases)
    EXPECT_EQ(WaitText(c.milliseconds), c.text) << c.milliseconds;
}
