// The one check of "an own plain file", and a check that cannot be made.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "files/examinecalls.h"
#include "files/ownfile.h"
#include "test_files.h"

namespace {

using test_files::WriteFile;

// Each kind of file at a name, with the rule it breaks and its text.
TEST(OwnFile, EachRuleIsNamedByItsOwnText) {
  const std::string dir = test_files::FreshDir("ownfile_rules");
  WriteFile(dir + "own", "x");
  ::chmod((dir + "own").c_str(), 0644);
  WriteFile(dir + "linked", "x");
  ::link((dir + "linked").c_str(), (dir + "second").c_str());
  WriteFile(dir + "group", "x");
  ::chmod((dir + "group").c_str(), 0620);
  WriteFile(dir + "others", "x");
  ::chmod((dir + "others").c_str(), 0602);
  ::symlink("own", (dir + "link").c_str());
  ::mkdir((dir + "folder").c_str(), 0700);
  ::mkfifo((dir + "pipe").c_str(), 0600);
  struct Case {
    const char *name;
    OwnFile::Result result;
    OwnFileRule rule;
    const char *text;
  } const cases[] = {
      {"own", OwnFile::kOwn, OwnFileRule::kNone, ""},
      {"linked", OwnFile::kNotOwn, OwnFileRule::kLinks, "it has 2 links"},
      {"group", OwnFile::kNotOwn, OwnFileRule::kOthersWrite, "other users may write it"},
      {"others", OwnFile::kNotOwn, OwnFileRule::kOthersWrite, "other users may write it"},
      {"link", OwnFile::kNotOwn, OwnFileRule::kLink, "it is a link"},
      {"folder", OwnFile::kNotOwn, OwnFileRule::kFolder, "it is a folder"},
      {"pipe", OwnFile::kNotOwn, OwnFileRule::kNotPlain, "it is not a plain file"},
      {"absent", OwnFile::kAbsent, OwnFileRule::kNone, "it is no longer there"},
  };
  const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  for (const Case &c : cases) {
    const OwnFile found = OpenOwnFile(directory, c.name);
    EXPECT_EQ(found.result, c.result) << c.name;
    EXPECT_EQ(found.rule, c.rule) << c.name;
    EXPECT_EQ(found.Fault(), c.text) << c.name;
    EXPECT_EQ(found.fd >= 0, c.result == OwnFile::kOwn) << c.name;
    if (found.fd >= 0)
      ::close(found.fd);
  }
  // A file of the user's whose mode shuts the user out is named so; root
  // opens it all the same.
  WriteFile(dir + "closed", "x");
  ::chmod((dir + "closed").c_str(), 0000);
  const OwnFile closed = OpenOwnFile(directory, "closed");
  if (::geteuid() != 0) {
    EXPECT_EQ(closed.rule, OwnFileRule::kNoAccess);
    EXPECT_EQ(closed.Fault(), "its mode does not let its user open it");
  } else {
    EXPECT_TRUE(closed.Own());
    ::close(closed.fd);
  }
  ::close(directory);
}

// Another user's file is named with its owner (root only: chown).
TEST(OwnFile, AnotherUsersFileIsNamedWithItsOwner) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can make another user's file";
  const std::string dir = test_files::FreshDir("ownfile_owner");
  WriteFile(dir + "theirs", "x");
  ::chmod((dir + "theirs").c_str(), 0600);
  ASSERT_EQ(::chown((dir + "theirs").c_str(), 4242, 4242), 0);
  const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  const OwnFile found = OpenOwnFile(directory, "theirs");
  EXPECT_EQ(found.result, OwnFile::kNotOwn);
  EXPECT_EQ(found.Fault(), "it belongs to another user (4242)");
  ::close(directory);
}

int failWith = 0;
int FailingOpen(int, const char *, int, mode_t) {
  errno = failWith;
  return -1;
}
int FailingStat(int, struct stat *) {
  errno = failWith;
  return -1;
}

// An open or stat that fails is no answer: neither own nor another's.
TEST(OwnFile, ACheckThatFailsIsNoAnswer) {
  const std::string dir = test_files::FreshDir("ownfile_failed");
  WriteFile(dir + "own", "x");
  ::chmod((dir + "own").c_str(), 0600);
  const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  struct Case {
    bool open;
    int error;
    const char *text;
  } const cases[] = {
      {true, EIO, "it cannot be opened: Input/output error"},
      {true, EMFILE, "it cannot be opened: Too many open files"},
      {true, ENOMEM, "it cannot be opened: Cannot allocate memory"},
      {false, EIO, "it cannot be examined: Input/output error"},
  };
  for (const Case &c : cases) {
    ExamineCalls calls = SystemExamineCalls();
    if (c.open)
      calls.openat = FailingOpen;
    else
      calls.fstat = FailingStat;
    failWith = c.error;
    SetExamineCallsForTesting(&calls);
    const OwnFile found = OpenOwnFile(directory, "own");
    SetExamineCallsForTesting(nullptr);
    EXPECT_EQ(found.result, OwnFile::kCheckFailed) << c.text;
    EXPECT_EQ(found.error, c.error) << c.text;
    EXPECT_EQ(found.fd, -1) << c.text;
    EXPECT_EQ(found.Fault(), c.text);
  }
  ::close(directory);
}

// A lock file is opened for writing and made when absent: the status the
// check gives lets its caller hold it to a mode of its own.
TEST(OwnFile, AFileMadeByTheCheckIsOwnWithItsStatus) {
  const std::string dir = test_files::FreshDir("ownfile_made");
  const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  const mode_t mask = ::umask(0);
  const OwnFile found = OpenOwnFile(directory, "made", O_RDWR | O_CREAT, 0600);
  ::umask(mask);
  ASSERT_TRUE(found.Own());
  EXPECT_EQ(found.status.st_mode & 07777, 0600u);
  EXPECT_EQ(::write(found.fd, "x", 1), 1);
  ::close(found.fd);
  ::close(directory);
}

} // namespace
