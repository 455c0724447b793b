#include "platform/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/filekind.h"
#include "platform/nativepath.h"

namespace {

constexpr int kNameTries = 100;

// Temporaries not yet committed or removed; the exit handler removes them,
// so that a run ended by a stop leaves none behind. Never destroyed, as
// the handler may run after static destructors.
std::vector<std::string> &Pending() {
  static std::vector<std::string> *const pending = [] {
    auto *const list = new std::vector<std::string>;
    std::atexit([] {
      for (const std::string &name : Pending())
        ::unlink(name.c_str());
    });
    return list;
  }();
  return *pending;
}

void Forget(const std::string &temporary) {
  std::vector<std::string> &pending = Pending();
  const auto at = std::find(pending.begin(), pending.end(), temporary);
  if (at != pending.end())
    pending.erase(at);
}

// The directory part of a native path, with its slash; empty for a bare name.
std::string DirectoryOf(const std::string &native) {
  const std::string::size_type slash = native.rfind('/');
  return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}

// A short name of its own in the directory, so that a final name near the
// length limit is judged by the rename, not by its temporary.
int OpenTemporary(const std::string &directory, std::string &temporary) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    temporary =
        directory + ".~" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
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

WholeFile::WholeFile(const std::string &path) : path_(path), native_(NativePath(path)) {
  if (NamesDirectory(path_)) {
    Fail(FileFault::kOpen, EISDIR);
    return;
  }
  struct stat status {};
  const bool exists = ::stat(native_.c_str(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    // A device or a pipe is written in place: it is never replaced.
    const int fd = ::open(native_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    OpenStream(fd);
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
  Pending().push_back(temporary_);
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
  if (temporary_.empty()) { // written in place
    committed_ = true;
    return true;
  }
  if (::rename(temporary_.c_str(), native_.c_str()) != 0) {
    Fail(FileFault::kOpen, errno);
    return false;
  }
  Forget(temporary_);
  committed_ = true;
  return true;
}

void WholeFile::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty() && !committed_) {
    ::unlink(temporary_.c_str());
    Forget(temporary_);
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

void WholeFile::Uncommit() {
  if (!committed_ || temporary_.empty())
    return;
  ::unlink(native_.c_str());
  committed_ = false;
}

const WholeFile *CommitAll(std::initializer_list<WholeFile *> files) {
  const WholeFile *failed = nullptr;
  for (WholeFile *file : files)
    if (failed == nullptr && !file->Finish())
      failed = file;
  for (WholeFile *file : files)
    if (failed == nullptr && !file->Commit())
      failed = file;
  if (failed == nullptr)
    return nullptr;
  for (WholeFile *file : files) {
    file->Uncommit();
    file->Abandon();
  }
  return failed;
}
