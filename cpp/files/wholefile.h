#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

#include "commitrecord.h"

// What kept a file from its final name: the temporary could not be made or
// the final name could not be taken (kOpen), a write, flush, sync or close
// failed (kWrite), an earlier commit's record still holds the name (kHeld),
// or a file of another user that this user may not replace is at the name
// (kTaken, with its Owner()).
enum class FileFault { kNone, kOpen, kWrite, kHeld, kTaken };

// One output file, written under a temporary name in the folder of its
// final name and renamed to that name only when all of it was written,
// synced and closed, so that a failed write never leaves a cut file under
// the final name. A temporary that is not committed is removed: by Abandon,
// by the destructor, or at exit or on SIGTERM or SIGINT when the program
// ends before either.
class WholeFile {
public:
  // Opens the temporary at once for the program path given, relative to the
  // run's one descriptor of its folder (runfolder.h), and holds a flock on
  // it until it is committed or removed (TemporaryBeingWritten). A folder at the path fails as an
  // open would. A link at the path is never followed: the file replaces the link. A character
  // device at the path is written in place; a pipe, socket or block device is refused.
  explicit WholeFile(const std::string &path);
  ~WholeFile();
  WholeFile(const WholeFile &) = delete;
  WholeFile &operator=(const WholeFile &) = delete;

  // False once anything failed; later writes then do nothing.
  bool Write(const char *data, std::size_t size);
  bool Write(const std::string &text);
  // Flushes, syncs and closes the temporary; false (the temporary removed)
  // when that or an earlier write failed. Done by Commit when not called
  // first.
  bool Finish();
  // Puts the finished temporary under the final name, replacing a file
  // there; false, the temporary removed, when the file is not whole, a
  // commit record of the user's still holds the name (kHeld), or the rename
  // failed.
  bool Commit();
  // Removes the temporary; the final name is left as it was.
  void Abandon();

  bool Good() const { return fault_ == FileFault::kNone; }
  FileFault Fault() const { return fault_; }
  // The system's error number of the fault (0 when none is known).
  int Error() const { return error_; }
  // The owner of the file at the final name (kTaken).
  uid_t Owner() const { return owner_; }
  // The final name as the program gave it.
  const std::string &Path() const { return path_; }
  // The native path of what failed: the file, or the record that holds its
  // name (kHeld); the native paths of the whole set, ", " between them, when
  // the set's record could not be written (SetFault).
  const std::string &FaultPath() const { return faultPath_.empty() ? native_ : faultPath_; }
  bool SetFault() const { return setFault_; }

private:
  void LetGo();
  void Fail(FileFault fault, int error);
  void FailOn(const std::string &name, FileFault fault, int error);
  void OpenStream(int fd);
  bool Rename();
  void SetCommitted();
  static const WholeFile *CommitSet(const std::vector<WholeFile *> &open);
  static WholeFile *HeldByRecord(const std::vector<WholeFile *> &open);
  static WholeFile *TakenByStranger(const std::vector<WholeFile *> &open);
  void FailOnStep(const CommitStep &step);
  friend const WholeFile *CommitAll(const std::vector<WholeFile *> &files);

  std::string path_;
  std::string native_;
  // The folder of the final name, with its slash (or empty), its open
  // descriptor, and the base names in it.
  std::string folder_;
  int directory_ = -1;
  std::string name_;
  std::string temporary_;
  int writing_ = -1; // holds the temporary's flock
  std::FILE *file_ = nullptr;
  std::unique_ptr<char[]> buffer_; // the stream's, outlives it
  FileFault fault_ = FileFault::kNone;
  int error_ = 0;
  uid_t owner_ = 0;
  std::string faultPath_;
  bool committed_ = false;
  bool replacesLink_ = false;
  bool setFault_ = false;
};

// Finishes every file, then commits them in order, all or none: when one
// fails before the commit point, every final name holds what it held
// before and the rest are abandoned (a final name that holds a file the user
// may not replace fails it there, kTaken); after it, the set's commit record
// stays for the next program in the folder to finish (commitrecord.h), and
// no name is taken while a record holds one of them (kHeld). The
// commit holds a lock on the files' folder, so that two runs into one
// folder never mix their files, and holds SIGTERM and SIGINT back until all
// names are set. Every file of a set of several lies in one folder.
// The file that failed, or null when all are under their names (also when
// only the folder's sync after the renames failed: the record then stays and
// the UnsyncedSetNotice is told).
const WholeFile *CommitAll(const std::vector<WholeFile *> &files);
const WholeFile *CommitAll(std::initializer_list<WholeFile *> files);

// Whether a live process, in whatever process-number space (a container
// sharing the folder), still writes the temporary open at the descriptor:
// the WholeFile that made it holds a flock on it. kUnknown, with errno set,
// when the test fails.
enum class WriterState { kWriting, kEnded, kUnknown };
WriterState TemporaryWriter(int fd);

// The rename that puts a finished file under its final name, and the sync
// of the folder after a set's renames; tests give ones that fail or are
// interrupted, null restores the system's.
void SetFinalRenameForTesting(CommitRename rename);
using FolderSync = int (*)(int directory);
void SetFolderSyncForTesting(FolderSync sync);

// Told the native path of each file committed where a link was: the program
// says so in its log. None by default.
using ReplacedLinkNotice = void (*)(const std::string &native);
void SetReplacedLinkNotice(ReplacedLinkNotice notice);

// Told the folder (native, with its slash), the record kept there and the
// error number when a set is under its names but the folder's sync after
// the renames failed: the commit counts as done, not yet durable. None by
// default.
using UnsyncedSetNotice = void (*)(const std::string &folder, const std::string &record, int error);
void SetUnsyncedSetNotice(UnsyncedSetNotice notice);
