#pragma once
// A record an ended run left, and the settling of its folder in a child:
// shared by the tests of what a record holds and of the checks that fail.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "common/folderrecovery.h"
#include "common/runlog.h"
#include "files/tempname.h"
#include "test_files.h"

namespace commit_fixture {

using test_files::EndedProcess;
using test_files::ProcessName;
using test_files::ReadFile;
using test_files::WriteFile;

// Writes a file that only the user may open.
inline void WriteOwn(const std::string &path, const std::string &text) {
  WriteFile(path, text);
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
}

// A record of an ended process of this user and host (or of the process
// given): a.csv and b.pdf from its temporaries 1 and 2, both written; the
// record's name.
struct LeftRecord {
  pid_t pid;
  std::string name;
  std::string first;
  std::string second;
};
inline LeftRecord LeaveRecord(const std::string &dir, pid_t pid = 0) {
  LeftRecord left{pid != 0 ? pid : EndedProcess(), "", "", ""};
  left.first = ProcessName(left.pid, 1, ".tmp");
  left.second = ProcessName(left.pid, 2, ".tmp");
  left.name = ProcessName(left.pid, 3, ".commit");
  WriteOwn(dir + "a.csv", "earlier a");
  WriteOwn(dir + "b.pdf", "earlier b");
  WriteOwn(dir + left.first, "new a");
  WriteOwn(dir + left.second, "new b");
  WriteOwn(dir + left.name, "KORVAL commit record 2\nhost " + ThisHost() + "\npid " +
                                std::to_string(left.pid) + "\n" + left.first + " -> a.csv\n" +
                                left.second + " -> b.pdf\nend\n");
  return left;
}

// The settling of the folder in a child that has a log file in `logs`:
// its exit code, and the log it wrote.
inline int RecoverInChild(const std::string &dir, const std::string &logs, std::string &log) {
  const pid_t child = ::fork();
  if (child == 0) {
    runlog::os.str("");
    SetFileLog(logs + "run.log");
    WriteLog();
    RecoverFolderOf(dir + "a.csv");
    WriteLog();
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  log = ReadFile(logs + "run.log");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace commit_fixture
