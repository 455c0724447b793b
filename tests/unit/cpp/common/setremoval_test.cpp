// The removal of a set of earlier files: only the user's own plain files go,
// and a file that goes is one only its user may open while it waits under its
// temporary name, so that a settling after a cut takes it back.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/setremoval.h"
#include "test_files.h"

namespace {

using test_files::ReadFile;
using test_files::WriteFile;

TEST(SetRemoval, RemovesOwnFilesWhateverTheirModeAndLeavesOthers) {
  const std::string dir = test_files::FreshDir("set_removal");
  WriteFile(dir + "own.inp", "own");
  ASSERT_EQ(::chmod((dir + "own.inp").c_str(), 0664), 0); // a umask of 002
  WriteFile(dir + "target.txt", "not ours to remove");
  ASSERT_EQ(::symlink("target.txt", (dir + "link.inp").c_str()), 0);
  WriteFile(dir + "linked.inp", "two links");
  ASSERT_EQ(::link((dir + "linked.inp").c_str(), (dir + "other.txt").c_str()), 0);

  const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(directory, 0);
  std::vector<std::string> removed;
  std::vector<std::string> left;
  std::string failed;
  EXPECT_EQ(RemoveFileSet(directory, {"own.inp", "link.inp", "linked.inp", "absent.inp"}, removed,
                          left, failed),
            0)
      << failed;
  ::close(directory);

  EXPECT_EQ(removed, std::vector<std::string>({"own.inp"}));
  EXPECT_EQ(left, std::vector<std::string>({"link.inp", "linked.inp"}));
  EXPECT_FALSE(std::filesystem::exists(dir + "own.inp"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir + "link.inp"));
  EXPECT_EQ(ReadFile(dir + "target.txt"), "not ours to remove");
  EXPECT_EQ(ReadFile(dir + "linked.inp"), "two links");
  EXPECT_EQ(ReadFile(dir + "other.txt"), "two links");
  // Nothing of the removal is left in the folder.
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
}

// In a child: the removal of a.inp and b.inp where no file may grow, so
// that the record's write fails; exits 0 when it fails so, removing nothing.
[[noreturn]] void RemoveWhereNoFileMayGrow(const std::string &dir) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit none{0, 0};
  ::setrlimit(RLIMIT_FSIZE, &none);
  const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::vector<std::string> removed;
  std::vector<std::string> left;
  std::string failed;
  const int error = RemoveFileSet(directory, {"a.inp", "b.inp"}, removed, left, failed);
  std::_Exit(error == EFBIG && removed.empty() ? 0 : 1);
}

// A record that cannot be written (here: no file may grow, so its write
// fails) leaves every file under its name, with its mode as it was.
TEST(SetRemovalDeathTest, ARecordThatCannotBeWrittenLeavesEveryFileAsItWas) {
  const std::string dir = test_files::FreshDir("set_removal_no_record");
  WriteFile(dir + "a.inp", "a");
  WriteFile(dir + "b.inp", "b");
  for (const char *name : {"a.inp", "b.inp"})
    ASSERT_EQ(::chmod((dir + name).c_str(), 0664), 0);
  EXPECT_EXIT(RemoveWhereNoFileMayGrow(dir), ::testing::ExitedWithCode(0), "");
  for (const char *name : {"a.inp", "b.inp"}) {
    struct stat status {};
    ASSERT_EQ(::stat((dir + name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_mode & 07777, 0664u) << name;
  }
  EXPECT_EQ(ReadFile(dir + "a.inp"), "a");
  EXPECT_EQ(ReadFile(dir + "b.inp"), "b");
}

// Renames of the files to their temporaries: the one numbered `failAt`
// fails with EIO.
int renames = 0;
int failAt = 0;
int FailingRename(int from, const char *fromName, int to, const char *toName) {
  if (++renames == failAt) {
    errno = EIO;
    return -1;
  }
  return ::renameat(from, fromName, to, toName);
}

// A removal that fails part way puts every file back under its name with
// its own mode, the one it failed on too.
TEST(SetRemoval, AFailurePartWayPutsEachFileBackWithItsMode) {
  struct File {
    const char *name;
    mode_t mode;
  } const files[] = {{"a.inp", 0640}, {"b.inp", 0444}, {"c.inp", 0664}};
  for (const int at : {1, 2, 3}) {
    const std::string dir = test_files::FreshDir("set_removal_put_back");
    for (const File &file : files) {
      WriteFile(dir + file.name, file.name);
      ASSERT_EQ(::chmod((dir + file.name).c_str(), file.mode), 0);
    }
    const int directory = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<std::string> removed;
    std::vector<std::string> left;
    std::string failed;
    renames = 0;
    failAt = at;
    SetSetRemovalRenameForTesting(FailingRename);
    const int error = RemoveFileSet(directory, {"a.inp", "b.inp", "c.inp"}, removed, left, failed);
    SetSetRemovalRenameForTesting(nullptr);
    ::close(directory);
    EXPECT_EQ(error, EIO) << at;
    EXPECT_EQ(failed, files[at - 1].name) << at;
    EXPECT_TRUE(removed.empty()) << at;
    for (const File &file : files) {
      struct stat status {};
      ASSERT_EQ(::stat((dir + file.name).c_str(), &status), 0) << at << " " << file.name;
      EXPECT_EQ(status.st_mode & 07777, file.mode) << at << " " << file.name;
      EXPECT_EQ(ReadFile(dir + file.name), file.name) << at;
    }
    for (const auto &entry : std::filesystem::directory_iterator(dir))
      EXPECT_NE(entry.path().filename().string().rfind(".~", 0), 0u) << entry.path();
  }
}

} // namespace
