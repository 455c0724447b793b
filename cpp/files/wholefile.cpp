#include "wholefile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "commitrecord.h"
#include "dirlock.h"
#include "examinecalls.h"
#include "nativepath.h"
#include "openwrite.h"
#include "pendingfiles.h"
#include "runfolder.h"
#include "tempname.h"

namespace {

CommitRename finalRename = ::renameat;
FolderSync folderSync = SyncFolder;
ReplacedLinkNotice replacedLinkNotice = nullptr;
UnsyncedSetNotice unsyncedSetNotice = nullptr;

bool SameFolder(int a, int b) {
  struct stat first {
  }, second{};
  return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

} // namespace

void SetFinalRenameForTesting(CommitRename rename) {
  finalRename = rename != nullptr ? rename : ::renameat;
}

void SetFolderSyncForTesting(FolderSync sync) { folderSync = sync != nullptr ? sync : SyncFolder; }

void SetReplacedLinkNotice(ReplacedLinkNotice notice) { replacedLinkNotice = notice; }

void SetUnsyncedSetNotice(UnsyncedSetNotice notice) { unsyncedSetNotice = notice; }

WholeFile::WholeFile(const std::string &path)
    : path_(path), native_(NativePath(path)), folder_(DirectoryOfNative(native_)),
      name_(native_.substr(folder_.size())) {
  if (native_.empty()) {
    Fail(FileFault::kOpen, ENOENT);
    return;
  }
  if (name_.empty()) {
    Fail(FileFault::kOpen, EISDIR);
    return;
  }
  // The folder the run first opened at this path, whatever is there now.
  directory_ = OpenRunFolder(folder_);
  if (directory_ < 0) {
    Fail(FileFault::kOpen, errno);
    return;
  }
  struct stat status {};
  const bool exists = ::fstatat(directory_, name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && S_ISDIR(status.st_mode)) {
    Fail(FileFault::kOpen, EISDIR);
    return;
  }
  if (exists && S_ISLNK(status.st_mode)) {
    replacesLink_ = true;
  } else if (exists && !S_ISREG(status.st_mode)) {
    // A character device is written in place: it is never replaced. A pipe,
    // socket or block device is refused.
    OpenStream(OpenForWriting(native_, O_TRUNC | O_NOFOLLOW));
    return;
  }
  int fd;
  {
    // A signal between the two steps would leave the temporary behind.
    const SignalHold hold;
    // Only the user may open it until it takes its name (RedoCommit).
    fd = CreateProcessFile(directory_, kTemporaryEnding, 0600, temporary_);
    if (fd >= 0) {
      AddPendingFile(directory_, temporary_);
      writing_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      if (writing_ >= 0)
        ::flock(writing_, LOCK_EX | LOCK_NB); // a new file: no one else holds it
    }
  }
  if (fd < 0) {
    const int error = errno;
    temporary_.clear();
    Fail(FileFault::kOpen, error);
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
    return;
  }
  // One write a 64 KiB of text rather than one a block of the file system.
  constexpr std::size_t kStreamBuffer = std::size_t{64} << 10;
  buffer_.reset(new char[kStreamBuffer]);
  std::setvbuf(file_, buffer_.get(), _IOFBF, kStreamBuffer);
}

WholeFile::~WholeFile() {
  if (!committed_)
    Abandon();
  LetGo();
  if (directory_ >= 0)
    ::close(directory_);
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
  if (!temporary_.empty() && HeldByRecord({this}) != nullptr) {
    Abandon();
    return false;
  }
  return Rename();
}

bool WholeFile::Rename() {
  if (temporary_.empty()) { // written in place
    committed_ = true;
    return true;
  }
  const CommitStep step = RedoCommit(directory_, {{temporary_, name_}}, finalRename).front();
  if (step.result != CommitStep::kRenamed) {
    FailOnStep(step);
    Abandon();
    return false;
  }
  SetCommitted();
  return true;
}

void WholeFile::LetGo() {
  if (writing_ >= 0)
    ::close(writing_);
  writing_ = -1;
}

void WholeFile::SetCommitted() {
  ForgetPendingFile(directory_, temporary_);
  LetGo();
  committed_ = true;
  if (replacesLink_ && replacedLinkNotice != nullptr)
    replacedLinkNotice(native_);
}

void WholeFile::Abandon() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty() && !committed_) {
    ::unlinkat(directory_, temporary_.c_str(), 0);
    ForgetPendingFile(directory_, temporary_);
    temporary_.clear();
  }
  LetGo();
}

WriterState TemporaryWriter(int fd) {
  if (Examine().flock(fd, LOCK_SH | LOCK_NB) == 0) {
    ::flock(fd, LOCK_UN);
    return WriterState::kEnded;
  }
  return errno == EWOULDBLOCK ? WriterState::kWriting : WriterState::kUnknown;
}

void WholeFile::Fail(FileFault fault, int error) {
  if (Good()) {
    fault_ = fault;
    error_ = error;
  }
  Abandon();
}

void WholeFile::FailOn(const std::string &name, FileFault fault, int error) {
  if (Good()) {
    fault_ = fault;
    error_ = error;
    faultPath_ = name;
  }
}

// The fault of a file whose step did not put it under its name.
void WholeFile::FailOnStep(const CommitStep &step) {
  if (step.result == CommitStep::kBlocked) {
    FailOn(native_, FileFault::kTaken, EPERM);
    if (fault_ == FileFault::kTaken)
      owner_ = step.owner;
    return;
  }
  FailOn(native_, FileFault::kOpen, step.error != 0 ? step.error : EPERM);
}

// The steps of commitrecord.h: the record (the commit point), the renames,
// the folder synced, the record removed. Before the commit point a failure
// leaves every final name as it was; after it, the temporaries belong to the
// record, which stays when a rename or the sync failed.
const WholeFile *WholeFile::CommitSet(const std::vector<WholeFile *> &open) {
  WholeFile &first = *open.front();
  std::vector<CommitEntry> entries;
  for (WholeFile *file : open) {
    // The record names only files of its own folder, by names it can hold.
    const int refused = !SameFolder(first.directory_, file->directory_) ? EXDEV
                        : IsOutputName(file->name_)                     ? 0
                        : file->name_.size() > kMaxOutputNameBytes      ? ENAMETOOLONG
                                                                        : EINVAL;
    if (refused != 0) {
      file->FailOn(file->native_, FileFault::kOpen, refused);
      return file;
    }
    entries.push_back({file->temporary_, file->name_});
  }
  std::string record;
  const int error = WriteCommitRecord(first.directory_, entries, record);
  if (error != 0) {
    // The record's own temporary means nothing to the user: the set is named.
    std::string set;
    for (const WholeFile *file : open)
      set += (set.empty() ? "" : ", ") + file->native_;
    open.back()->FailOn(set, FileFault::kWrite, error);
    open.back()->setFault_ = true;
    return open.back();
  }
  for (WholeFile *file : open)
    ForgetPendingFile(file->directory_, file->temporary_);
  const std::vector<CommitStep> steps = RedoCommit(first.directory_, entries, finalRename);
  const int synced = folderSync(first.directory_);
  WholeFile *failed = nullptr;
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (steps[i].result == CommitStep::kRenamed || steps[i].result == CommitStep::kInPlace) {
      open[i]->SetCommitted();
      continue;
    }
    open[i]->temporary_.clear(); // the record's now, for the next run
    // After the commit point: the record stays, and the next run names
    // what keeps it back.
    if (failed == nullptr) {
      open[i]->FailOn(open[i]->native_, FileFault::kOpen,
                      steps[i].error != 0 ? steps[i].error : EPERM);
      failed = open[i];
    }
  }
  // Every file is under its name, but the names may not outlive a power
  // cut: the record stays (it finds them in place, or finishes them after
  // the cut), and the program is told.
  const std::string folder = first.folder_.empty() ? "./" : first.folder_;
  if (failed == nullptr && synced != 0 && unsyncedSetNotice != nullptr)
    unsyncedSetNotice(folder, folder + record, synced);
  // A record that cannot be removed finds every file in place at the next
  // run, which removes it.
  if (failed == nullptr && synced == 0)
    ::unlinkat(first.directory_, record.c_str(), 0);
  return failed;
}

// A record of an earlier commit that still holds one of the names: the
// first file is failed with it, and no name is taken.
WholeFile *WholeFile::HeldByRecord(const std::vector<WholeFile *> &open) {
  WholeFile &first = *open.front();
  std::vector<std::string> finals;
  for (const WholeFile *file : open)
    finals.push_back(file->name_);
  std::string record;
  const int error = RecordHoldingNames(first.directory_, finals, record);
  if (error == 0)
    return nullptr;
  if (error == EBUSY)
    first.FailOn(first.folder_ + record, FileFault::kHeld, EBUSY);
  else
    first.FailOn(first.folder_.empty() ? "./" : first.folder_, FileFault::kOpen, error);
  return &first;
}

// A final name that holds a file the user may not replace fails the set
// before its commit point: the first such file, or one whose name could not
// be checked.
WholeFile *WholeFile::TakenByStranger(const std::vector<WholeFile *> &open) {
  for (WholeFile *file : open) {
    uid_t owner = 0;
    const int error = MayReplace(file->directory_, file->name_, owner);
    if (error == EPERM) {
      file->FailOn(file->native_, FileFault::kTaken, EPERM);
      file->owner_ = owner;
    } else if (error != 0) {
      file->FailOn(file->native_, FileFault::kOpen, error);
    }
    if (error != 0)
      return file;
  }
  return nullptr;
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
        directories.push_back(file->folder_);
    const DirectoryLock lock(directories);
    if (lock.Held() || lock.Failed()) {
      // Another run holds the folder through the whole wait, or the folder
      // cannot be locked: every final name stays as it was.
      WholeFile *first = files.front();
      if (lock.Held())
        first->FailOn(lock.HeldFolder(), FileFault::kOpen, EBUSY);
      else
        first->FailOn(lock.FailedFile(), FileFault::kOpen, lock.Error());
      for (WholeFile *file : files)
        file->Abandon();
      return first;
    }
    const SignalHold hold;
    // Files committed before this call keep their names whatever happens;
    // one file alone takes its name by one rename.
    std::vector<WholeFile *> open;
    for (WholeFile *file : files)
      if (!file->committed_ && !file->temporary_.empty())
        open.push_back(file);
      else
        file->committed_ = true; // a device written in place
    if (!open.empty() && ((failed = WholeFile::TakenByStranger(open)) != nullptr ||
                          (failed = WholeFile::HeldByRecord(open)) != nullptr))
      ;
    else if (open.size() == 1 && !open.front()->Rename())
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
