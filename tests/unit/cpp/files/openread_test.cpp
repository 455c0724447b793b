// Inputs opened without waiting and read only when the open descriptor is
// a regular file within the input limit: what each kind of file at an
// input's name gives, and the stop that names the file and the cause.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "files/filekind.h"
#include "files/openread.h"
#include "test_files.h"
#include "textformat/filetext.h"

namespace {

using test_files::FreshDir;
using test_files::WriteFile;

using Refusal = FileError::Refusal;

// A sparse file one byte past the limit and one of 1 TiB: no disk is taken.
void MakeSparse(const std::string &path, const off_t size) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

} // namespace

// Each kind at the name: the bytes of a regular file, else the refusal or
// the system's error, and never a wait.
TEST(InputOpen, EveryKindAtTheNameGivesItsBytesOrItsCause) {
  const std::string dir = FreshDir("input_kinds");
  WriteFile(dir + "plain.inp", "A = B\r\n");
  WriteFile(dir + "empty.inp", "");
  ASSERT_EQ(::mkfifo((dir + "pipe.inp").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (dir + "zero.inp").c_str()), 0);
  ASSERT_EQ(::symlink("pipe.inp", (dir + "to_pipe.inp").c_str()), 0);
  ASSERT_EQ(::mkdir((dir + "folder.inp").c_str(), 0755), 0);
  MakeSparse(dir + "limit.inp", static_cast<off_t>(kInputSizeLimit));
  MakeSparse(dir + "past.inp", static_cast<off_t>(kInputSizeLimit) + 1);
  MakeSparse(dir + "tebibyte.inp", off_t{1} << 40);
  const struct {
    const char *name;
    int number;
    Refusal refusal;
  } cases[] = {
      {"plain.inp", 0, Refusal::kNone},        {"empty.inp", 0, Refusal::kNone},
      {"pipe.inp", 0, Refusal::kSpecialFile},  {"to_pipe.inp", 0, Refusal::kSpecialFile},
      {"zero.inp", 0, Refusal::kNotAFile},     {"folder.inp", EISDIR, Refusal::kNone},
      {"missing.inp", ENOENT, Refusal::kNone}, {"past.inp", 0, Refusal::kTooLarge},
      {"tebibyte.inp", 0, Refusal::kTooLarge},
  };
  for (const auto &c : cases) {
    const std::string path = dir + c.name;
    FileError error;
    const int fd = OpenInput(path, error);
    EXPECT_EQ(fd >= 0, !error.Failed()) << c.name;
    if (fd >= 0) {
      EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << c.name << " reads as a blocking one";
      ::close(fd);
    }
    EXPECT_EQ(error.SystemNumber(), c.number) << c.name;
    EXPECT_EQ(error.Refusing(), c.refusal) << c.name;
    EXPECT_EQ(InputError(path).Code(), error.Code()) << c.name;
    std::string text = "stale";
    bool opened = true;
    EXPECT_EQ(ReadInput(path, text, opened).Code(), error.Code()) << c.name;
    EXPECT_EQ(opened, fd >= 0) << c.name;
    if (!error.Failed())
      EXPECT_EQ(text, test_files::ReadFile(path)) << c.name;
    else
      EXPECT_TRUE(text.empty()) << c.name;
    std::ifstream in;
    OpenToRead(in, path);
    EXPECT_EQ(in.is_open(), !error.Failed()) << c.name;
    std::FILE *const file = OpenToRead(path);
    EXPECT_EQ(file != nullptr, !error.Failed()) << c.name;
    if (file != nullptr)
      std::fclose(file);
  }
  // A file of exactly the limit opens; it is not read here (256 MiB).
  FileError error;
  const int fd = OpenInput(dir + "limit.inp", error);
  EXPECT_GE(fd, 0);
  EXPECT_FALSE(error.Failed());
  ::close(fd);
}

// The stream reads the descriptor that was checked, whatever is put at the
// name after the open.
TEST(InputOpen, TheStreamReadsTheCheckedFileNotTheName) {
  const std::string dir = FreshDir("input_reopen");
  WriteFile(dir + "case.inp", "checked\n");
  std::ifstream in;
  OpenToRead(in, dir + "case.inp");
  ASSERT_TRUE(in.is_open());
  ASSERT_EQ(::unlink((dir + "case.inp").c_str()), 0);
  ASSERT_EQ(::mkfifo((dir + "case.inp").c_str(), 0600), 0);
  std::string line;
  EXPECT_TRUE(std::getline(in, line));
  EXPECT_EQ(line, "checked");
}

// A file past the limit, and a device read without end, stop the run with
// exit code 1 and a message that names the file and the cause.
TEST(InputOpen, AFileTooLargeOrEndlessStopsNamingItAndTheCause) {
  const std::string dir = FreshDir("input_stops");
  const std::string large = dir + "large.inp";
  MakeSparse(large, off_t{1} << 40);
  EXPECT_EXIT(ReadFileText(large), testing::ExitedWithCode(1),
              "^ERROR: " + large + ": larger than 256 MiB, the most the programs read of an " +
                  "input file\nCould not open file " + large + "\n$");
  const std::string zero = dir + "zero.inp";
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  EXPECT_EXIT(ReadFileText(zero), testing::ExitedWithCode(1),
              "^ERROR: " + zero +
                  ": not a regular file: the programs read their inputs from files only\n" +
                  "Could not open file " + zero + "\n$");
  // A missing file keeps its one line.
  EXPECT_EXIT(ReadFileText(dir + "missing.inp"), testing::ExitedWithCode(1),
              "^Could not open file " + dir + "missing.inp\n$");
}

// The refusals carry codes of their own, apart from every system number,
// and the text of each is its reason.
TEST(InputOpen, RefusalCodesAreNoSystemNumber) {
  for (const Refusal refusal : {Refusal::kSpecialFile, Refusal::kNotAFile, Refusal::kTooLarge}) {
    const FileError error = FileError::Refused(refusal);
    EXPECT_GT(error.Code(), 4095); // past the kernel's error numbers
    EXPECT_EQ(FileError::FromCode(error.Code()).Refusing(), refusal);
    EXPECT_EQ(SystemErrorText(error.Code()), error.Text());
    EXPECT_EQ(error.RefusalCode(), error.Code());
  }
  EXPECT_EQ(kSpecialFileError, FileError::Refused(Refusal::kSpecialFile).Code());
  EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
  EXPECT_EQ(FileError::System(ENOENT).RefusalCode(), 0);
  EXPECT_NE(FileError::Refused(Refusal::kTooLarge).Text().find(kInputSizeLimitText),
            std::string::npos);
}
