// Files that belong together under faults: a rename that fails or is
// interrupted by a signal, two processes committing one pair, a pipe at an
// output's or an input's name.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/filestop.h"
#include "common/folderrecovery.h"
#include "common/runlog.h"
#include "files/openread.h"
#include "files/openwrite.h"
#include "files/wholefile.h"
#include "test_files.h"
#include "textformat/filetext.h"

namespace {

namespace fs = std::filesystem;
using test_files::Names;
using test_files::ReadFile;
using test_files::WriteFile;

std::string FreshDir(const std::string &name) {
  return test_files::FreshDir("wholefile_faults_" + name);
}

// Renames of the commit under test: the one numbered `faultAt` (from 1)
// fails, or raises `faultSignal` first and then renames.
int renames = 0;
int faultAt = 0;
int faultSignal = 0;
int FaultyRename(int fromDir, const char *from, int toDir, const char *to) {
  if (++renames == faultAt) {
    if (faultSignal == 0) {
      errno = EIO;
      return -1;
    }
    std::raise(faultSignal);
  }
  return ::renameat(fromDir, from, toDir, to);
}
void UseFaultyRename(int at, int signal) {
  renames = 0;
  faultAt = at;
  faultSignal = signal;
  SetFinalRenameForTesting(FaultyRename);
}

// Commits the pair "<text>" and "key of <text>": the name of the file that
// failed, with its error number, or "" when both are under their names.
std::string CommitPair(const std::string &dir, const std::string &text, int *error = nullptr) {
  WholeFile file(dir + "case_qor.inp");
  WholeFile key(dir + "case_qor_inpkey.txt");
  file.Write(text);
  key.Write("key of " + text);
  const WholeFile *failed = CommitAll({&file, &key});
  if (error != nullptr)
    *error = failed != nullptr ? failed->Error() : 0;
  return failed != nullptr ? failed->Path() : std::string();
}

const std::vector<std::string> kPair = {"case_qor.inp", "case_qor_inpkey.txt"};

// A rename that fails after the commit record is in place: the run names
// the file, and the record that stays lets the next program in the folder
// finish the new pair.
TEST(WholeFilePair, AFailedRenameAfterTheRecordIsFinishedByTheNextRun) {
  for (const int failing : {1, 2}) {
    const std::string dir = FreshDir("rename_" + std::to_string(failing));
    ASSERT_EQ(CommitPair(dir, "earlier"), "");
    UseFaultyRename(failing, 0);
    int error = 0;
    EXPECT_EQ(CommitPair(dir, "new", &error), dir + kPair[failing - 1]);
    SetFinalRenameForTesting(nullptr);
    EXPECT_EQ(error, EIO);
    EXPECT_EQ(Names(dir).size(), kPair.size() + 2) << "the record and one temporary stay";
    runlog::os.str("");
    RecoverFolderOf(dir + kPair[0]);
    EXPECT_EQ(ReadFile(dir + "case_qor.inp"), "new");
    EXPECT_EQ(ReadFile(dir + "case_qor_inpkey.txt"), "key of new");
    EXPECT_EQ(Names(dir), kPair);
    EXPECT_NE(runlog::os.str().find("  " + kPair[failing - 1] + ": renamed"), std::string::npos)
        << runlog::os.str();
  }
}

// A record that cannot be written (here: past the file size limit, as on a
// full disk) fails the set, named by its files (the record's temporary means
// nothing to the user), and every final name stays as it was.
TEST(WholeFilePair, AFailedRecordNamesTheSet) {
  const std::string dir = FreshDir("record_fails");
  ASSERT_EQ(CommitPair(dir, "earlier"), "");
  WholeFile file(dir + "case_qor.inp");
  WholeFile key(dir + "case_qor_inpkey.txt");
  file.Write("new");
  key.Write("key of new");
  ASSERT_TRUE(file.Finish() && key.Finish());
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit size{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &size), 0);
  const rlimit small{16, size.rlim_max};
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const WholeFile *const failed = CommitAll({&file, &key});
  ::setrlimit(RLIMIT_FSIZE, &size);
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(failed->Fault(), FileFault::kWrite);
  EXPECT_TRUE(failed->SetFault());
  EXPECT_EQ(failed->Error(), EFBIG);
  EXPECT_EQ(failed->FaultPath(), dir + "case_qor.inp, " + dir + "case_qor_inpkey.txt");
  EXPECT_EQ(ReadFile(dir + "case_qor.inp"), "earlier");
  EXPECT_EQ(Names(dir), kPair);
}

// Folder syncs of the commit under test: the one numbered `syncFaultAt`
// fails with EIO.
int syncs = 0;
int syncFaultAt = 0;
int FaultySync(int directory) {
  if (++syncs == syncFaultAt)
    return EIO;
  return ::fsync(directory) == 0 ? 0 : errno;
}

// The run's log as sent, kept in this file when the process exits, past any
// file size limit.
std::string keptLog;
void KeepLog() {
  rlimit size{};
  ::getrlimit(RLIMIT_FSIZE, &size);
  size.rlim_cur = size.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &size);
  WriteFile(keptLog, runlog::os.str());
}

// What the run says of a set's faults, by where they come: the record that
// cannot be written (a full disk) stops the run naming the set's files; a
// sync of the folder that fails once all files are under their names is a
// warning that says they are written but not yet durable (never "could not
// be written"), the run goes on, and the record that stays is settled by
// the next run. The texts are those sent to the log.
TEST(WholeFilePair, ASetsFaultsAreNamedForWhatTheyAre) {
  struct Case {
    const char *what;
    bool recordFails;
    bool stops;
    std::string shown; // the log's words, the folder as {dir}
    const char *pairHolds;
  };
  const std::vector<Case> cases = {
      {"full disk at the record", true, true,
       "ERROR: {dir}case_qor.inp, {dir}case_qor_inpkey.txt: File too large\n"
       "Could not write the files {dir}case_qor.inp, {dir}case_qor_inpkey.txt\n",
       "earlier"},
      {"EIO at the last folder sync", false, false,
       "WARNING: The files of a set are written under their names in {dir}, but the folder "
       "could not be synced to the disk (Input/output error): they may not outlast a power "
       "cut. Their commit record {dir}{record} stays, so that the next run finds them in "
       "place or finishes them\n",
       "new"},
  };
  for (const Case &c : cases) {
    const std::string dir = FreshDir("set_faults");
    const std::string logs = FreshDir("set_faults_logs");
    ASSERT_EQ(CommitPair(dir, "earlier"), "");
    const pid_t child = ::fork();
    if (child == 0) {
      runlog::os.str("");
      SetFileLog(logs + "run.log");
      WriteLog();
      keptLog = logs + "sent.txt";
      std::atexit(KeepLog);
      WholeFile file(dir + "case_qor.inp");
      WholeFile key(dir + "case_qor_inpkey.txt");
      file.Write("new");
      key.Write("key of new");
      file.Finish();
      key.Finish();
      if (c.recordFails) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit size{};
        ::getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &size);
      }
      syncs = 0;
      syncFaultAt = c.recordFails ? 0 : 1;
      SetFolderSyncForTesting(FaultySync);
      assure_committed_all({&file, &key});
      KeepLog();
      std::_Exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << c.what;
    EXPECT_EQ(WEXITSTATUS(status), c.stops ? 1 : 0) << c.what;
    std::string record;
    for (const std::string &name : Names(dir))
      if (name.size() > 7 && name.compare(name.size() - 7, 7, ".commit") == 0)
        record = name;
    EXPECT_EQ(record.empty(), c.stops) << c.what;
    std::string shown = c.shown;
    for (const auto &[mark, text] : {std::pair<std::string, std::string>{"{dir}", dir},
                                     std::pair<std::string, std::string>{"{record}", record}})
      for (std::size_t at; (at = shown.find(mark)) != std::string::npos;)
        shown.replace(at, mark.size(), text);
    const std::string log = ReadFile(logs + "sent.txt");
    EXPECT_NE(log.find(shown), std::string::npos) << c.what << ": " << log;
    EXPECT_EQ(log.find(".tmp"), std::string::npos) << c.what << ": " << log;
    EXPECT_EQ(log.find("could not be written"), std::string::npos) << c.what << ": " << log;
    EXPECT_EQ(ReadFile(dir + "case_qor.inp"), c.pairHolds) << c.what;
    EXPECT_EQ(ReadFile(dir + "case_qor_inpkey.txt"), std::string("key of ") + c.pairHolds)
        << c.what;
    runlog::os.str("");
    RecoverFolderOf(dir + kPair[0]);
    EXPECT_EQ(Names(dir), kPair) << c.what;
    if (!c.stops) {
      EXPECT_NE(runlog::os.str().find("Settled 1 commit that ended runs left in " + dir),
                std::string::npos)
          << runlog::os.str();
    }
  }
}

// SIGTERM or SIGINT between the renames waits until the pair is whole, then
// ends the program as it would have; a signal before the commit removes the
// temporaries and leaves the earlier pair.
TEST(WholeFilePair, AnEndingSignalNeverSplitsThePair) {
  for (const int signal : {SIGTERM, SIGINT}) {
    const std::string dir = FreshDir("signal_" + std::to_string(signal));
    ASSERT_EQ(CommitPair(dir, "earlier"), "");
    EXPECT_EXIT(
        {
          UseFaultyRename(1, signal);
          CommitPair(dir, "new");
          std::exit(0);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_EQ(ReadFile(dir + "case_qor.inp"), "new");
    EXPECT_EQ(ReadFile(dir + "case_qor_inpkey.txt"), "key of new");
    EXPECT_EQ(Names(dir), kPair);

    EXPECT_EXIT(
        {
          WholeFile file(dir + "case_qor.inp");
          file.Write("cut");
          std::raise(signal);
          std::exit(0);
        },
        testing::KilledBySignal(signal), "");
    EXPECT_EQ(ReadFile(dir + "case_qor.inp"), "new");
    EXPECT_EQ(Names(dir), kPair);
  }
}

// The first run waits between its two renames; the second starts its commit
// in that gap. Unless the second waits for the first, the folder ends with
// the second run's file beside the first run's key file.
int SlowSecondRename(int fromDir, const char *from, int toDir, const char *to) {
  if (++renames == 2)
    ::usleep(300000);
  return ::renameat(fromDir, from, toDir, to);
}

TEST(WholeFilePair, TwoProcessesCommittingOnePairNeverMixTheirHalves) {
  const std::string dir = FreshDir("two_runs");
  std::vector<pid_t> children;
  for (int run = 0; run < 2; ++run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      renames = 0;
      if (run == 0)
        SetFinalRenameForTesting(SlowSecondRename);
      else
        ::usleep(100000);
      ::_exit(CommitPair(dir, "run " + std::to_string(run)).empty() ? 0 : 2);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = ReadFile(dir + "case_qor.inp");
  EXPECT_EQ(text, "run 1"); // the second run's commit came after the first's
  EXPECT_EQ(ReadFile(dir + "case_qor_inpkey.txt"), "key of " + text);
  EXPECT_EQ(Names(dir), kPair);
}

// A pipe at an output's name is refused at once, with or without a reader
// (one that never reads would hold every write once the pipe is full), and
// stays a pipe; a character device is written in place.
TEST(WholeFileSpecial, APipeAtTheNameIsRefusedAndNeverBlocks) {
  const std::string dir = FreshDir("pipe");
  const std::string pipe = dir + "out.csv";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto refused = [&pipe] {
    WholeFile file(pipe);
    file.Write(std::string(1 << 17, 'x')); // more than a pipe holds
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.Fault(), FileFault::kOpen);
    EXPECT_EQ(file.Error(), kSpecialFileError);
  };
  refused();
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  refused();
  struct stat status {};
  ASSERT_EQ(::lstat(pipe.c_str(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(Names(dir), std::vector<std::string>{"out.csv"});
  {
    WholeFile file("/dev/null");
    file.Write("text");
    EXPECT_TRUE(file.Commit());
  }

  // The log too, whose reader never reads: its stop names the log and why.
  runlog::os.str("");
  SetFileLog(pipe);
  SendLog("text\n");
  EXPECT_EXIT(WriteLog(), testing::ExitedWithCode(1),
              "^ERROR: " + pipe + ": " + SystemErrorText(kSpecialFileError) +
                  "\nCould not open file " + pipe + "\n$");
  SetFileLog("");
  runlog::os.str("");
  ::close(reader);
  EXPECT_NE(SystemErrorText(kSpecialFileError).find("pipe"), std::string::npos);
}

// A pipe at an input's name, which no program writes, is refused with a
// message naming it, where a plain open would wait for ever.
TEST(WholeFileSpecial, APipeAtAnInputNameIsRefused) {
  const std::string dir = FreshDir("input_pipe");
  const std::string pipe = dir + "case.inp";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EXIT(ReadFileText(pipe), testing::ExitedWithCode(1),
              "^ERROR: " + pipe + ": " + SystemErrorText(kSpecialFileError) +
                  "\nCould not open file " + pipe + "\n$");
  std::ifstream in;
  OpenToRead(in, pipe);
  EXPECT_FALSE(in.is_open());
  EXPECT_EQ(OpenToRead(pipe), nullptr);
  EXPECT_TRUE(NamesSpecialFile(pipe));
  EXPECT_FALSE(NamesSpecialFile(dir));
  EXPECT_FALSE(NamesSpecialFile("/dev/null"));
}

} // namespace
