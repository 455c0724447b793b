// What a record that stays holds: its temporaries are renamed only when they
// are the run's own, its names take no newer file, and the host in the
// names of one machine never meets another's.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commit_fixture.h"
#include "common/folderrecovery.h"
#include "common/runlog.h"
#include "files/commitrecord.h"
#include "files/tempname.h"
#include "files/wholefile.h"
#include "test_files.h"

namespace {

using test_files::EndedProcess;
using test_files::Names;
using test_files::ProcessName;
using test_files::ReadFile;
using test_files::WriteFile;

std::string FreshDir(const std::string &name) {
  return test_files::FreshDir("commit_holds_" + name);
}

using commit_fixture::LeaveRecord;
using commit_fixture::LeftRecord;
using commit_fixture::RecoverInChild;
using commit_fixture::WriteOwn;

// A temporary of a record that is not the run's own (another user's file at
// its name, a second link to it, one others may write, a link): the set is
// not finished from it, nothing is renamed, the file is named with what it
// is, and the run stops before it writes; another user's file (in a folder
// without the sticky bit, where it may have taken the temporary's place)
// holds only the record's names, and the run goes on. Once the stranger's
// file is gone, the next run finishes the set from the temporaries that are
// its own.
TEST(CommitHolds, ASetIsNeverFinishedFromATemporaryNotOfItsOwn) {
  struct Case {
    const char *what;
    const char *named;
    bool rootOnly;
    int code;
  };
  const std::vector<Case> cases = {
      {"another user's", "it belongs to another user (65534)", true, 0},
      {"two links", "it has 2 links", false, 1},
      {"writable by the group", "other users may write it", false, 1},
      {"a link", "it is a link", false, 1},
  };
  for (const Case &c : cases) {
    if (c.rootOnly && ::geteuid() != 0)
      continue;
    const std::string dir = FreshDir("stranger");
    const std::string logs = FreshDir("stranger_logs");
    const LeftRecord left = LeaveRecord(dir);
    const std::string first = dir + left.first;
    const std::string what = c.what;
    if (what == "another user's") {
      ASSERT_EQ(::chown(first.c_str(), 65534, 65534), 0);
    } else if (what == "two links") {
      ASSERT_EQ(::link(first.c_str(), (logs + "second").c_str()), 0);
    } else if (what == "writable by the group") {
      ASSERT_EQ(::chmod(first.c_str(), 0620), 0);
    } else {
      std::filesystem::rename(first, logs + "target");
      ASSERT_EQ(::symlink((logs + "target").c_str(), first.c_str()), 0);
    }
    std::string log;
    EXPECT_EQ(RecoverInChild(dir, logs, log), c.code) << c.what;
    EXPECT_EQ(ReadFile(dir + "a.csv"), "earlier a") << c.what;
    EXPECT_EQ(ReadFile(dir + "b.pdf"), "earlier b") << c.what;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(first))) << c.what;
    EXPECT_TRUE(std::filesystem::exists(dir + left.name)) << c.what;
    EXPECT_NE(log.find("  a.csv: not renamed: its temporary is left as it was, since " +
                       std::string(c.named)),
              std::string::npos)
        << c.what << ": " << log;
    EXPECT_EQ(log.find("ERROR: The commit record " + dir + left.name +
                       " of an ended run could not be finished") != std::string::npos,
              c.code == 1)
        << c.what << ": " << log;
    EXPECT_EQ(log.find("the record stays and holds its files' names until the other user's "
                       "files named above are removed") != std::string::npos,
              c.code == 0)
        << c.what << ": " << log;
    // The stranger's file removed by hand, the set is finished: a.csv was
    // renamed before the stranger's file took its temporary's name.
    std::filesystem::remove(first);
    WriteFile(dir + "a.csv", "new a");
    EXPECT_EQ(RecoverInChild(dir, logs, log), 0) << c.what << ": " << log;
    EXPECT_EQ(ReadFile(dir + "b.pdf"), "new b") << c.what;
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"a.csv", "b.pdf"})) << c.what;
    EXPECT_NE(log.find("Settled 1 commit that ended runs left in " + dir), std::string::npos)
        << log;
  }
}

// A leftover temporary of an ended process that is not the user's own file
// stays and is named; the run goes on.
TEST(CommitHolds, ALeftoverNotOfOnesOwnIsNamedAndLeft) {
  const std::string dir = FreshDir("leftover");
  const std::string logs = FreshDir("leftover_logs");
  const pid_t ended = EndedProcess();
  const std::string linked = ProcessName(ended, 1, ".tmp");
  const std::string open = ProcessName(ended, 2, ".tmp");
  WriteOwn(dir + linked, "linked");
  ASSERT_EQ(::link((dir + linked).c_str(), (logs + "second").c_str()), 0);
  WriteFile(dir + open, "open");
  ASSERT_EQ(::chmod((dir + open).c_str(), 0666), 0);
  std::string log;
  EXPECT_EQ(RecoverInChild(dir, logs, log), 0) << log;
  EXPECT_EQ(Names(dir), (std::vector<std::string>{linked, open}));
  EXPECT_NE(log.find("Left the file " + dir + linked + " as it was: it has 2 links"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Left the file " + dir + open + " as it was: other users may write it"),
            std::string::npos)
      << log;
}

// A record of the user's that still has a temporary for a name holds that
// name: no commit, of one file or of a set, puts a file under it, and the
// failure names the record. A record whose temporaries are all gone holds
// nothing.
TEST(CommitHolds, ARecordThatStaysHoldsItsNames) {
  const std::string dir = FreshDir("held");
  const LeftRecord left = LeaveRecord(dir);
  WholeFile single(dir + "a.csv");
  single.Write("newest a");
  EXPECT_FALSE(single.Commit());
  EXPECT_EQ(single.Fault(), FileFault::kHeld);
  EXPECT_EQ(single.FaultPath(), dir + left.name);
  WholeFile csv(dir + "c.csv");
  WholeFile pdf(dir + "b.pdf");
  csv.Write("newest c");
  pdf.Write("newest b");
  const WholeFile *const failed = CommitAll({&csv, &pdf});
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->Fault(), FileFault::kHeld);
  EXPECT_EQ(failed->FaultPath(), dir + left.name);
  EXPECT_EQ(ReadFile(dir + "a.csv"), "earlier a");
  EXPECT_EQ(ReadFile(dir + "b.pdf"), "earlier b");
  EXPECT_EQ(Names(dir),
            (std::vector<std::string>{left.first, left.second, left.name, "a.csv", "b.pdf"}));
  // In place by hand: the record holds nothing more.
  std::filesystem::rename(dir + left.first, dir + "a.csv");
  std::filesystem::rename(dir + left.second, dir + "b.pdf");
  WholeFile again(dir + "a.csv");
  again.Write("newest a");
  EXPECT_TRUE(again.Commit()) << again.Error();
  EXPECT_EQ(ReadFile(dir + "a.csv"), "newest a");
}

// A file that takes its name gets the mode a new file of the user has,
// though its temporary is written under 0600.
TEST(CommitHolds, ACommittedFileHasTheUsersMode) {
  const std::string dir = FreshDir("mode");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_NE(0666 & ~mask, 0600u) << "the user's mode is that of a temporary";
  WholeFile file(dir + "a.csv");
  WholeFile key(dir + "a_key.txt");
  file.Write("a");
  key.Write("k");
  EXPECT_EQ(CommitAll({&file, &key}), nullptr);
  WholeFile single(dir + "b.csv");
  single.Write("b");
  EXPECT_TRUE(single.Commit());
  struct stat status {};
  for (const char *name : {"a.csv", "a_key.txt", "b.csv"}) {
    ASSERT_EQ(::stat((dir + name).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask) << name;
  }
}

// Host names as they enter the programs' file names: every byte but
// letters, digits, '.' and '-' escaped, so that "lab pc" and "lab_pc" stay
// two hosts; the escaped form is read back, anything else is no host.
TEST(CommitHolds, TwoHostNamesNeverGiveOneText) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"lab-pc.example", "lab-pc.example"}, {"lab pc", "lab_20pc"},       {"lab_pc", "lab_5fpc"},
      {"lab_20pc", "lab_5f20pc"},           {"B\xc3\xbcro", "B_c3_bcro"}, {"a/b", "a_2fb"},
  };
  for (const auto &[name, encoded] : cases) {
    EXPECT_EQ(EncodeHostName(name), encoded) << name;
    pid_t pid = 0;
    std::string host;
    EXPECT_TRUE(ProcessOfFileName(".~12-3@" + encoded + ".tmp", ".tmp", pid, host)) << encoded;
    EXPECT_EQ(host, encoded);
  }
  for (const std::string host : {"lab_pc", "lab_2", "lab_2G", "lab_2Fb", "lab pc", ""}) {
    pid_t pid = 0;
    std::string read;
    EXPECT_FALSE(ProcessOfFileName(".~12-3@" + host + ".tmp", ".tmp", pid, read)) << host;
  }
  EXPECT_EQ(EncodeHostName(std::string(64, '_')).size(), 192u);
}

} // namespace
