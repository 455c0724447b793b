// A check that cannot be made is no answer: a record or temporary whose
// open, stat, read or process test fails stays with its whole set, and the
// run stops before it writes; a record of a live process that is not a run
// (its number used again) is settled under the folder's lock.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "files/examinecalls.h"
#include "files/wholefile.h"
#include "test_files.h"

namespace {

using commit_fixture::LeaveRecord;
using commit_fixture::LeftRecord;
using commit_fixture::RecoverInChild;
using commit_fixture::WriteOwn;
using test_files::EndedProcess;
using test_files::Names;
using test_files::ProcessName;
using test_files::ReadFile;

std::string FreshDir(const std::string &name) {
  return test_files::FreshDir("commit_checks_" + name);
}

// The call that fails: the failAt-th of its kind (every one for 0), with
// failError; the first failure leaves the file `marker`.
int failAt = 0;
int failError = EIO;
int calls = 0;
std::string marker;

bool Fails() {
  ++calls;
  if (failAt != 0 && calls != failAt)
    return false;
  if (!marker.empty())
    ::close(::open(marker.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  errno = failError;
  return true;
}

int FailingOpenat(int directory, const char *name, int flags, mode_t mode) {
  return Fails() ? -1 : SystemExamineCalls().openat(directory, name, flags, mode);
}
int FailingFstat(int fd, struct stat *status) { return Fails() ? -1 : ::fstat(fd, status); }
int FailingFstatat(int directory, const char *name, struct stat *status, int flags) {
  return Fails() ? -1 : ::fstatat(directory, name, status, flags);
}
ssize_t FailingRead(int fd, void *buffer, size_t size) {
  return Fails() ? -1 : ::read(fd, buffer, size);
}
int FailingKill(pid_t pid, int signal) { return Fails() ? -1 : ::kill(pid, signal); }
int FailingFlock(int fd, int operation) {
  return Fails() ? -1 : SystemExamineCalls().flock(fd, operation);
}

struct Injection {
  const char *call;
  int error;
};

ExamineCalls CallsFailing(const Injection &injection) {
  ExamineCalls calls = SystemExamineCalls();
  const std::string call = injection.call;
  if (call == "openat")
    calls.openat = FailingOpenat;
  else if (call == "fstat")
    calls.fstat = FailingFstat;
  else if (call == "fstatat")
    calls.fstatat = FailingFstatat;
  else if (call == "read")
    calls.read = FailingRead;
  else if (call == "kill")
    calls.kill = FailingKill;
  else
    calls.flock = FailingFlock;
  failError = injection.error;
  return calls;
}

// The set as a settling may leave it: all earlier with its record and
// temporaries, or all new with neither.
std::string SetState(const std::string &dir, const LeftRecord &left) {
  const bool kept = std::filesystem::exists(dir + left.name) &&
                    std::filesystem::exists(dir + left.first) &&
                    std::filesystem::exists(dir + left.second);
  const bool gone = !std::filesystem::exists(dir + left.name) &&
                    !std::filesystem::exists(dir + left.first) &&
                    !std::filesystem::exists(dir + left.second);
  const std::string a = ReadFile(dir + "a.csv");
  const std::string b = ReadFile(dir + "b.pdf");
  if (kept && a == "earlier a" && b == "earlier b")
    return "earlier";
  if (gone && a == "new a" && b == "new b")
    return "new";
  return "split: a.csv \"" + a + "\", b.pdf \"" + b + "\"";
}

// Each call of the settling that examines a record, a temporary or a
// process fails in turn: the set stays whole, a leftover temporary of
// another ended process whose check failed stays, the run stops (exit 1)
// and says why. Past the last call the settling finishes.
TEST(CommitChecks, ACheckThatFailsAtAnyCallLeavesEverySetWholeAndStops) {
  const std::vector<Injection> injections = {
      {"openat", EIO}, {"openat", EMFILE}, {"fstat", EIO}, {"fstatat", EIO},
      {"read", EIO},   {"read", ENOMEM},   {"kill", EIO},  {"flock", ENOLCK},
  };
  for (const Injection &injection : injections) {
    const std::string what = std::string(injection.call) + " " + std::strerror(injection.error);
    int hits = 0;
    for (int at = 1;; ++at) {
      ASSERT_LT(at, 100) << what;
      const std::string dir = FreshDir("inject");
      const std::string logs = FreshDir("inject_logs");
      const LeftRecord left = LeaveRecord(dir);
      const std::string leftover = ProcessName(EndedProcess(), 1, ".tmp");
      WriteOwn(dir + leftover, "leftover");
      marker = logs + "failed";
      failAt = at;
      calls = 0;
      const ExamineCalls failing = CallsFailing(injection);
      SetExamineCallsForTesting(&failing);
      std::string log;
      const int code = RecoverInChild(dir, logs, log);
      SetExamineCallsForTesting(nullptr);
      marker.clear();
      if (!std::filesystem::exists(logs + "failed")) {
        EXPECT_EQ(code, 0) << what << ": " << log;
        EXPECT_EQ(SetState(dir, left), "new") << what;
        EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.csv", "b.pdf"})) << what;
        break;
      }
      ++hits;
      EXPECT_EQ(code, 1) << what << " at call " << at << ": " << log;
      const std::string state = SetState(dir, left);
      EXPECT_TRUE(state == "earlier" || state == "new")
          << what << " at call " << at << ": " << state;
      // The set settled, the failure was the leftover's own: it stays. (A
      // record names only temporaries of its own process, so one it could
      // not read never names the leftover, which may go.)
      if (state == "new") {
        EXPECT_EQ(ReadFile(dir + leftover), "leftover") << what << " at call " << at;
      }
      EXPECT_NE(log.find("ERROR: "), std::string::npos) << what << " at call " << at << ": " << log;
    }
    EXPECT_GT(hits, 0) << what << " is never called";
  }
}

// The failure names the record and its cause; the record's temporaries
// stay with it, though nothing named them.
TEST(CommitChecks, ARecordThatCannotBeReadIsNamedWithItsCause) {
  const std::string dir = FreshDir("unread");
  const std::string logs = FreshDir("unread_logs");
  const LeftRecord left = LeaveRecord(dir);
  failAt = 0;
  const ExamineCalls failing = CallsFailing({"read", EIO});
  SetExamineCallsForTesting(&failing);
  std::string log;
  EXPECT_EQ(RecoverInChild(dir, logs, log), 1);
  SetExamineCallsForTesting(nullptr);
  EXPECT_NE(log.find("ERROR: Left the commit record " + dir + left.name +
                     " as it was: it cannot be read: Input/output error; it and the "
                     "temporaries of its process stay as they were"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("ERROR: " + dir + left.name + " could not be examined (see above)"),
            std::string::npos)
      << log;
  EXPECT_EQ(SetState(dir, left), "earlier");
}

// A record that cannot be read holds every name, so a newer file never
// goes where its older one may later be put; once it can be read it holds
// only its own names.
TEST(CommitChecks, ARecordThatCannotBeReadHoldsEveryName) {
  const std::string dir = FreshDir("held");
  const LeftRecord left = LeaveRecord(dir);
  failAt = 0;
  const ExamineCalls failing = CallsFailing({"read", EIO});
  SetExamineCallsForTesting(&failing);
  WholeFile csv(dir + "a.csv");
  WholeFile other(dir + "c.csv");
  csv.Write("newest a");
  other.Write("newest c");
  const WholeFile *const failed = CommitAll({&csv, &other});
  WholeFile alone(dir + "c.csv");
  alone.Write("newest c");
  const bool committed = alone.Commit();
  SetExamineCallsForTesting(nullptr);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->Fault(), FileFault::kHeld);
  EXPECT_EQ(failed->FaultPath(), dir + left.name);
  EXPECT_FALSE(committed);
  EXPECT_EQ(alone.Fault(), FileFault::kHeld);
  EXPECT_EQ(ReadFile(dir + "a.csv"), "earlier a");
  EXPECT_EQ(Names(dir),
            (std::vector<std::string>{left.first, left.second, left.name, "a.csv", "b.pdf"}));
  WholeFile again(dir + "c.csv");
  again.Write("newest c");
  EXPECT_TRUE(again.Commit());
  EXPECT_EQ(ReadFile(dir + "c.csv"), "newest c");
}

// Under the folder's lock no run of the user is mid-commit: a record is
// settled whether its process number is free or now a live process's, and
// the log names no temporary it has just renamed as one it left.
TEST(CommitChecks, ARecordIsSettledWhateverProcessNowHasItsNumber) {
  for (const bool live : {false, true}) {
    const pid_t other = live ? ::fork() : 0;
    if (other == 0 && live) {
      ::pause();
      std::_Exit(0);
    }
    const std::string dir = FreshDir("reused");
    const std::string logs = FreshDir("reused_logs");
    const LeftRecord left = LeaveRecord(dir, other);
    std::string log;
    EXPECT_EQ(RecoverInChild(dir, logs, log), 0) << live << ": " << log;
    if (live) {
      ::kill(other, SIGKILL);
      ::waitpid(other, nullptr, 0);
    }
    EXPECT_EQ(SetState(dir, left), "new") << live;
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.csv", "b.pdf"})) << live;
    EXPECT_NE(log.find("Finished the commit that an ended run left in " + dir), std::string::npos)
        << log;
    EXPECT_EQ(log.find("Left the file"), std::string::npos) << log;
  }
}

} // namespace
