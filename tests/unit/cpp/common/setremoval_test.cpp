// The removal of a set of earlier files: only the user's own plain files go,
// and a file that goes is one only its user may open while it waits under its
// temporary name, so that a settling after a cut takes it back.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace
