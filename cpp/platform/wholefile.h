#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "commitrecord.h"

// What kept a file from its final name: the temporary could not be made or
// the final name could not be taken (kOpen), or a write, flush or close
// failed (kWrite).
enum class FileFault { kNone, kOpen, kWrite };

// One output file, written under a temporary name in the directory of its
// final name and renamed to that name only when all of it was written and
// closed, so that a failed write never leaves a cut file under the final
// name. A temporary that is not committed is removed: by Abandon, by the
// destructor, or at exit or on SIGTERM or SIGINT when the program ends
// before either.
class WholeFile {
public:
  // Opens the temporary at once for the program path given; a path that
  // names a directory fails as an open would. A link is followed (the
  // link stays); a device or pipe at the path is written in place, opened
  // without waiting (a pipe that no program reads is an open fault).
  explicit WholeFile(const std::string &path);
  ~WholeFile();
  WholeFile(const WholeFile &) = delete;
  WholeFile &operator=(const WholeFile &) = delete;

  // False once anything failed; later writes then do nothing.
  bool Write(const char *data, std::size_t size);
  bool Write(const std::string &text);
  // Flushes and closes the temporary; false (the temporary removed) when
  // that or an earlier write failed. Done by Commit when not called first.
  bool Finish();
  // Puts the finished temporary under the final name, replacing a file
  // there; false, the temporary removed, when the file is not whole or the
  // rename failed.
  bool Commit();
  // Removes the temporary; the final name is left as it was.
  void Abandon();

  bool Good() const { return fault_ == FileFault::kNone; }
  FileFault Fault() const { return fault_; }
  // The system's error number of the fault (0 when none is known).
  int Error() const { return error_; }
  // The final name as the program gave it.
  const std::string &Path() const { return path_; }

private:
  void Fail(FileFault fault, int error);
  void OpenStream(int fd);
  // The steps of an all-or-none commit of several files: a free second
  // name for the earlier file under the final name, that second name made,
  // the rename, and the file marked as under its name; the entry of the
  // commit record.
  bool Rename();
  bool PlanEarlier();
  bool KeepEarlier();
  bool RenameInSet();
  void SetCommitted();
  CommitEntry Entry() const;
  static const WholeFile *CommitSet(const std::vector<WholeFile *> &open);
  friend const WholeFile *CommitAll(const std::vector<WholeFile *> &files);

  std::string path_;
  std::string native_;
  std::string temporary_;
  std::FILE *file_ = nullptr;
  FileFault fault_ = FileFault::kNone;
  int error_ = 0;
  bool committed_ = false;
  // The earlier file's second name while a commit of several runs.
  std::string earlier_;
};

// Finishes every file, then commits them in order, all or none: when one
// fails, every final name holds again what it held before (the earlier
// file, or nothing) and the rest are abandoned. The commit holds a lock on
// the files' directories, so that two runs into one directory never mix
// their files, and holds SIGTERM and SIGINT back until all names are set.
// Several files are committed through a commit record (commitrecord.h), so
// that a kill or a power cut at any point leaves a set that the next
// program in the folder finishes or undoes.
// The file that failed, or null when all are under their names.
const WholeFile *CommitAll(const std::vector<WholeFile *> &files);
const WholeFile *CommitAll(std::initializer_list<WholeFile *> files);

// The rename that puts a finished file under its final name; tests give one
// that fails or is interrupted, null restores the system's.
using FinalRename = int (*)(const char *from, const char *to);
void SetFinalRenameForTesting(FinalRename rename);
