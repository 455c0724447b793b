#include "wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "dirlock.h"
#include "filekind.h"
#include "nativepath.h"
#include "openwrite.h"
#include "pendingfiles.h"

namespace {

constexpr int kNameTries = 100;

FinalRename finalRename = ::rename;

// The directory part of a native path, with its slash; empty for a bare name.
std::string DirectoryOf(const std::string &native) {
  const std::string::size_type slash = native.rfind('/');
  return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}

// A short name of the process's own in the directory, so that a final name
// near the length limit is judged by the rename, not by its temporary.
std::string NextName(const std::string &directory) {
  static unsigned counter = 0;
  return directory + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
}

int OpenTemporary(const std::string &directory, std::string &temporary) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    temporary = NextName(directory);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

// The file that a link at the path leads to, so that the link stays.
std::string LinkTarget(const std::string &native) {
  char *const resolved = ::realpath(native.c_str(), nullptr);
  if (resolved == nullptr)
    return native;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

} // namespace

void SetFinalRenameForTesting(FinalRename rename) {
  finalRename = rename != nullptr ? rename : ::rename;
}

WholeFile::WholeFile(const std::string &path) : path_(path), native_(NativePath(path)) {
  if (NamesDirectory(path_)) {
    Fail(FileFault::kOpen, EISDIR);
    return;
  }
  struct stat status {};
  const bool exists = ::stat(native_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    // A device or a pipe is written in place: it is never replaced.
    OpenStream(OpenForWriting(native_, O_TRUNC));
    return;
  }
  struct stat link {};
  if (exists && ::lstat(native_.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    native_ = LinkTarget(native_);
  const int fd = OpenTemporary(DirectoryOf(native_), temporary_);
  if (fd < 0) {
    Fail(FileFault::kOpen, errno);
    return;
  }
  AddPendingFile(temporary_);
  OpenStream(fd);
}

void WholeFile::OpenStream(int fd) {
  if (fd < 0) {
    Fail(FileFault::kOpen, errno);
    return;
  }
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    const int error = errno;
    ::close(fd);
    Fail(FileFault::kOpen, error);
  }
}

WholeFile::~WholeFile() {
  if (!committed_)
    Abandon();
}

bool WholeFile::Write(const char *data, std::size_t size) {
  if (!Good() || file_ == nullptr)
    return false;
  if (size > 0 && std::fwrite(data, 1, size, file_) != size)
    Fail(FileFault::kWrite, errno);
  return Good();
}

bool WholeFile::Write(const std::string &text) { return Write(text.data(), text.size()); }

bool WholeFile::Finish() {
  if (file_ == nullptr)
    return Good();
  std::FILE *const file = file_;
  file_ = nullptr;
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  const int flushError = errno;
  const bool closed = std::fclose(file) == 0;
  if (Good() && (!flushed || !closed))
    Fail(FileFault::kWrite, flushed ? errno : flushError);
  return Good();
}

bool WholeFile::Commit() {
  if (committed_)
    return true;
  if (!Finish())
    return false;
  return Rename();
}

bool WholeFile::Rename() {
  if (temporary_.empty()) { // written in place
    committed_ = true;
    return true;
  }
  if (finalRename(temporary_.c_str(), native_.c_str()) != 0) {
    Fail(FileFault::kOpen, errno);
    return false;
  }
  ForgetPendingFile(temporary_);
  committed_ = true;
  renamed_ = true;
  return true;
}

void WholeFile::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty() && !committed_) {
    ::unlink(temporary_.c_str());
    ForgetPendingFile(temporary_);
    temporary_.clear();
  }
}

void WholeFile::Fail(FileFault fault, int error) {
  if (Good()) {
    fault_ = fault;
    error_ = error;
  }
  Abandon();
}

// A second link to the earlier file keeps it under its final name meanwhile;
// where the file system has no links it is moved aside.
bool WholeFile::KeepEarlier() {
  struct stat status {};
  if (temporary_.empty() || ::lstat(native_.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return true;
  const std::string directory = DirectoryOf(native_);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    earlier_ = NextName(directory);
    if (::link(native_.c_str(), earlier_.c_str()) == 0)
      return true;
    if (errno == EEXIST)
      continue;
    struct stat taken {};
    if (::lstat(earlier_.c_str(), &taken) == 0)
      continue;
    if (::rename(native_.c_str(), earlier_.c_str()) == 0) {
      earlierMoved_ = true;
      return true;
    }
    break;
  }
  earlier_.clear();
  Fail(FileFault::kOpen, errno);
  return false;
}

void WholeFile::RestoreEarlier() {
  if (renamed_) {
    if (!earlier_.empty())
      ::rename(earlier_.c_str(), native_.c_str());
    else
      ::unlink(native_.c_str());
    renamed_ = false;
    committed_ = false;
    temporary_.clear();
  } else if (!earlier_.empty()) {
    if (earlierMoved_)
      ::rename(earlier_.c_str(), native_.c_str());
    else
      ::unlink(earlier_.c_str());
  }
  earlier_.clear();
  earlierMoved_ = false;
}

void WholeFile::DropEarlier() {
  if (!earlier_.empty())
    ::unlink(earlier_.c_str());
  earlier_.clear();
  earlierMoved_ = false;
}

const WholeFile *CommitAll(const std::vector<WholeFile *> &files) {
  const WholeFile *failed = nullptr;
  for (WholeFile *file : files)
    if (failed == nullptr && !file->Finish())
      failed = file;
  if (failed == nullptr) {
    std::vector<std::string> directories;
    for (const WholeFile *file : files)
      if (!file->temporary_.empty())
        directories.push_back(DirectoryOf(file->native_));
    const DirectoryLock lock(directories);
    const SignalHold hold;
    // Files committed before this call keep their names whatever happens.
    std::vector<WholeFile *> open;
    for (WholeFile *file : files)
      if (!file->committed_)
        open.push_back(file);
    for (WholeFile *file : open)
      if (failed == nullptr && !file->KeepEarlier())
        failed = file;
    for (WholeFile *file : open)
      if (failed == nullptr && !file->Rename())
        failed = file;
    for (WholeFile *file : open)
      if (failed == nullptr)
        file->DropEarlier();
      else
        file->RestoreEarlier();
  }
  if (failed == nullptr)
    return nullptr;
  for (WholeFile *file : files)
    file->Abandon();
  return failed;
}

const WholeFile *CommitAll(std::initializer_list<WholeFile *> files) {
  return CommitAll(std::vector<WholeFile *>(files));
}
