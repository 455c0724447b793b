#include "wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "commitrecord.h"
#include "dirlock.h"
#include "filekind.h"
#include "nativepath.h"
#include "openwrite.h"
#include "pendingfiles.h"
#include "tempname.h"

namespace {

constexpr int kNameTries = 100;

FinalRename finalRename = ::rename;

// A short name of the process's own in the directory, so that a final name
// near the length limit is judged by the rename, not by its temporary.
std::string NextName(const std::string &directory) { return ProcessFileName(directory, ".tmp"); }

// The native path from the root, so that a commit record holds names that
// any later program finds, whatever its working directory.
std::string AbsolutePath(const std::string &native) {
  if (!native.empty() && native.front() == '/')
    return native;
  char *const directory = ::getcwd(nullptr, 0);
  if (directory == nullptr)
    return native;
  std::string path(directory);
  std::free(directory);
  return path + "/" + native;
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
    // A character device is written in place: it is never replaced. A pipe,
    // socket or block device is refused.
    OpenStream(OpenForWriting(native_, O_TRUNC));
    return;
  }
  struct stat link {};
  if (exists && ::lstat(native_.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
    native_ = LinkTarget(native_);
  int fd;
  {
    // A signal between the two steps would leave the temporary behind.
    const SignalHold hold;
    fd = OpenTemporary(DirectoryOfNative(native_), temporary_);
    if (fd >= 0)
      AddPendingFile(temporary_);
  }
  if (fd < 0) {
    Fail(FileFault::kOpen, errno);
    return;
  }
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
  // Synced before it takes its name, so that a power cut never leaves the
  // name on a file whose bytes were not yet on the disk.
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file) &&
                       (temporary_.empty() || ::fsync(::fileno(file)) == 0);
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

bool WholeFile::PlanEarlier() {
  struct stat status {};
  earlier_.clear();
  if (::lstat(native_.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return true;
  const std::string directory = DirectoryOfNative(native_);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    earlier_ = NextName(directory);
    if (!NamesAnyEntry(earlier_))
      return true;
  }
  earlier_.clear();
  fault_ = FileFault::kOpen;
  error_ = EEXIST;
  return false;
}

// A second link to the earlier file keeps it under its final name meanwhile;
// where the file system has no links it is moved aside.
bool WholeFile::KeepEarlier() {
  if (earlier_.empty() || ::link(native_.c_str(), earlier_.c_str()) == 0 ||
      ::rename(native_.c_str(), earlier_.c_str()) == 0)
    return true;
  fault_ = FileFault::kOpen;
  error_ = errno;
  return false;
}

bool WholeFile::RenameInSet() {
  BeforeCommitRename();
  if (finalRename(temporary_.c_str(), native_.c_str()) != 0) {
    fault_ = FileFault::kOpen;
    error_ = errno;
    return false;
  }
  return true;
}

CommitEntry WholeFile::Entry() const {
  return {AbsolutePath(temporary_), AbsolutePath(native_),
          earlier_.empty() ? std::string() : AbsolutePath(earlier_)};
}

void WholeFile::SetCommitted() {
  ForgetPendingFile(temporary_);
  committed_ = true;
  earlier_.clear();
}

// The commit record goes beside the first file; the second names, the
// renames and the end follow it, so that a kill between any two steps
// leaves a record that the next program in the folder settles.
const WholeFile *WholeFile::CommitSet(const std::vector<WholeFile *> &open) {
  for (WholeFile *file : open)
    if (!file->PlanEarlier())
      return file;
  std::vector<CommitEntry> entries;
  std::vector<std::string> directories;
  for (const WholeFile *file : open) {
    entries.push_back(file->Entry());
    directories.push_back(DirectoryOfNative(file->native_));
  }
  CommitRecord record;
  if (!record.Write(directories.front(), entries)) {
    open.front()->fault_ = FileFault::kOpen;
    open.front()->error_ = errno;
    return open.front();
  }
  const WholeFile *failed = nullptr;
  for (WholeFile *file : open)
    if (failed == nullptr && !file->KeepEarlier())
      failed = file;
  for (WholeFile *file : open)
    if (failed == nullptr && !file->RenameInSet())
      failed = file;
  if (failed == nullptr) {
    for (const std::string &directory : directories)
      SyncDirectory(directory);
    FinishCommit(entries);
    for (WholeFile *file : open)
      file->SetCommitted();
  } else {
    record.MarkUndo();
    UndoCommit(entries);
  }
  record.Remove();
  return failed;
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
        directories.push_back(DirectoryOfNative(file->native_));
    const DirectoryLock lock(directories);
    const SignalHold hold;
    // Files committed before this call keep their names whatever happens;
    // one file alone takes its name by one rename.
    std::vector<WholeFile *> open;
    for (WholeFile *file : files)
      if (!file->committed_ && !file->temporary_.empty())
        open.push_back(file);
      else
        file->committed_ = true; // a device written in place
    if (open.size() == 1 && !open.front()->Rename())
      failed = open.front();
    else if (open.size() > 1)
      failed = WholeFile::CommitSet(open);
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
