// Another user's file in a sticky folder (as /tmp) at a name of the user's
// set: the commit fails before its commit point, naming the file and its
// owner; one put there after it keeps only its own name back, and the
// user's runs of other buildings there go on. Root only: the user and the
// other user are made by changing the ids of a child.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "files/wholefile.h"
#include "test_files.h"

namespace {

using commit_fixture::LeaveRecord;
using commit_fixture::RecoverInChild;
using test_files::Names;
using test_files::ReadFile;
using test_files::WriteFile;

constexpr uid_t kUser = 4242;
constexpr uid_t kOther = 4243;

// Runs the body in a child as kUser, with no groups: its exit code.
template <typename Body> int AsUser(Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kUser, kUser, kUser) != 0 ||
        ::setresuid(kUser, kUser, kUser) != 0)
      std::_Exit(99);
    std::_Exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A folder of root's that everyone may write, with the sticky bit.
std::string StickyDir(const std::string &name) {
  const std::string dir = test_files::FreshDir("commit_strangers_" + name);
  ::chmod(dir.c_str(), 01777);
  return dir;
}

void OthersFile(const std::string &path) {
  WriteFile(path, "theirs");
  ::chmod(path.c_str(), 0644);
  ::chown(path.c_str(), kOther, kOther);
}

uid_t Owner(const std::string &path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : 0;
}

// Before the commit point: no file of the set takes its name, nothing of
// the commit is left, and the user's other buildings are written.
TEST(CommitStrangers, AnotherUsersFileAtAFinalNameStopsTheCommitBeforeItsPoint) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can act as two users";
  const std::string dir = StickyDir("before");
  OthersFile(dir + "a.csv");
  const int code = AsUser([&] {
    WholeFile csv(dir + "a.csv");
    WholeFile pdf(dir + "b.pdf");
    csv.Write("new a");
    pdf.Write("new b");
    const WholeFile *const failed = CommitAll({&csv, &pdf});
    if (failed != &csv || failed->Fault() != FileFault::kTaken || failed->Owner() != kOther ||
        failed->FaultPath() != dir + "a.csv")
      return 1;
    WholeFile alone(dir + "a.csv");
    alone.Write("new a");
    if (alone.Commit() || alone.Fault() != FileFault::kTaken || alone.Owner() != kOther)
      return 2;
    WholeFile other(dir + "c.csv");
    WholeFile otherPdf(dir + "c.pdf");
    other.Write("c");
    otherPdf.Write("c");
    return CommitAll({&other, &otherPdf}) == nullptr ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.csv", "c.csv", "c.pdf"}));
  EXPECT_EQ(ReadFile(dir + "a.csv"), "theirs");
  EXPECT_EQ(Owner(dir + "a.csv"), kOther);
  EXPECT_EQ(Owner(dir + "c.csv"), kUser);
}

// After the commit point: the record is finished for the names it can,
// stays for the one another user's file holds, and stops no run; once that
// file is gone, the next run finishes it.
TEST(CommitStrangers, AnotherUsersFileAfterTheCommitPointHoldsOnlyItsName) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can act as two users";
  const std::string dir = StickyDir("after");
  const std::string logs = StickyDir("after_logs");
  ASSERT_EQ(AsUser([&] {
              LeaveRecord(dir);
              return 0;
            }),
            0);
  // Its two temporaries, its record, a.csv and b.pdf, in that order.
  const std::vector<std::string> names = Names(dir);
  ASSERT_EQ(names.size(), 5u);
  const std::string record = names[2];
  std::filesystem::remove(dir + "a.csv");
  OthersFile(dir + "a.csv");
  const auto recover = [&] {
    std::string log;
    return RecoverInChild(dir, logs, log);
  };
  EXPECT_EQ(AsUser(recover), 0);
  std::string log = ReadFile(logs + "run.log");
  EXPECT_EQ(ReadFile(dir + "b.pdf"), "new b");
  EXPECT_EQ(ReadFile(dir + "a.csv"), "theirs");
  EXPECT_TRUE(std::filesystem::exists(dir + record)) << log;
  EXPECT_NE(log.find("  a.csv: not renamed: the file there belongs to the user uid 4243, which "
                     "this user may not replace; its temporary stays"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("the record stays and holds its files' names"), std::string::npos) << log;
  EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
  // Another building of the user is written beside it.
  EXPECT_EQ(AsUser([&] {
              WholeFile csv(dir + "c.csv");
              WholeFile pdf(dir + "c.pdf");
              csv.Write("c");
              pdf.Write("c");
              return CommitAll({&csv, &pdf}) == nullptr ? 0 : 1;
            }),
            0);
  EXPECT_EQ(ReadFile(dir + "c.csv"), "c");
  // Its owner removes it: the set is finished.
  std::filesystem::remove(dir + "a.csv");
  EXPECT_EQ(AsUser(recover), 0);
  EXPECT_EQ(ReadFile(dir + "a.csv"), "new a");
  EXPECT_EQ(ReadFile(dir + "b.pdf"), "new b");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.csv", "b.pdf", "c.csv", "c.pdf"}));
}

} // namespace
