/*
 * Keeps a commit of several files recoverable by storing its steps in a record on disk. Write puts
 * the entries there before any file is renamed; after a failure MarkUndo can turn the record
 * round. Whoever finds a record reads it with ReadCommitRecord, then runs FinishCommit or
 * UndoCommit by its state, and removes it last. Both work from which names still exist, not from
 * stored progress, so they can be run again after a cut.
 */
#include "commitrecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "filekind.h"
#include "openread.h"
#include "pendingfiles.h"
#include "tempname.h"
#include "textfile.h"

namespace {

constexpr char kFinishMark = 'F';
constexpr char kUndoMark = 'U';
constexpr const char *kTrailer = "end\n";

// The record's bytes: its state, a line end, each entry's three names ended
// by NUL, and the trailer that shows it whole.
std::string RecordText(const std::vector<CommitEntry> &entries) {
  std::string text{kFinishMark, '\n'};
  for (const CommitEntry &entry : entries)
    for (const std::string *name : {&entry.temporary, &entry.final, &entry.earlier}) {
      text += *name;
      text += '\0';
    }
  return text + kTrailer;
}

// Loops because write may take only part of the text or be interrupted by a signal. The fsync
// result counts too, so true means the system reported the bytes as synced.
bool WriteWhole(int fd, const std::string &text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    done += static_cast<std::size_t>(written);
  }
  return ::fsync(fd) == 0;
}

int commitRenames = 0;

} // namespace

void BeforeCommitRename() {
  // Renames are counted only while the variable is set, since an unset one ends the test before
  // the increment.
  const char *const killAt = std::getenv("KORVAL_TEST_KILL_AT_RENAME");
  if (killAt != nullptr && ++commitRenames == std::atoi(killAt))
    ::raise(SIGKILL);
}

void ResetCommitRenamesForTesting() { commitRenames = 0; }

bool CommitRecord::Write(const std::string &directory, const std::vector<CommitEntry> &entries) {
  std::string temporary = ProcessFileName(directory, ".tmp");
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  AddPendingFile(temporary);
  const bool whole = WriteWhole(fd, RecordText(entries));
  // Saved at once because the cleanup calls below can change errno, which the caller reads after a
  // false result.
  int error = errno;
  if (::close(fd) != 0 && whole)
    error = errno;
  const std::string path = ProcessFileName(directory, kCommitRecordEnding);
  if (whole) {
    BeforeCommitRename();
    // The record gets its lasting name only when whole and synced, so a cut during writing leaves
    // no partial record under that name.
    if (::rename(temporary.c_str(), path.c_str()) == 0) {
      ForgetPendingFile(temporary);
      path_ = path;
      SyncDirectory(directory);
      return true;
    }
    error = errno;
  }
  ::unlink(temporary.c_str());
  ForgetPendingFile(temporary);
  errno = error;
  return false;
}

bool CommitRecord::MarkUndo() {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  // Overwrites just the first byte in place, with no truncation, so the names and the trailer stay
  // readable whichever state a cut leaves behind.
  const bool marked = ::pwrite(fd, &kUndoMark, 1, 0) == 1 && ::fsync(fd) == 0;
  ::close(fd);
  return marked;
}

void CommitRecord::Remove() {
  if (!path_.empty())
    ::unlink(path_.c_str());
  path_.clear();
}

bool ReadCommitRecord(const std::string &path, CommitState &state,
                      std::vector<CommitEntry> &entries) {
  entries.clear();
  std::ifstream in;
  OpenToRead(in, path);
  std::string text;
  const std::size_t trailer = std::strlen(kTrailer);
  if (!in || !ReadAllText(in, text) || text.size() < 2 + trailer || text[1] != '\n' ||
      (text[0] != kFinishMark && text[0] != kUndoMark) ||
      text.compare(text.size() - trailer, trailer, kTrailer) != 0)
    return false;
  state = text[0] == kUndoMark ? CommitState::kUndo : CommitState::kFinish;
  std::vector<std::string> names;
  std::size_t at = 2;
  const std::size_t end = text.size() - trailer;
  // With one entry that has no earlier file, "F\n", "a\0", "b\0", "\0" and "end\n" make 11 bytes:
  // end is 7, the NULs are at 3, 5 and 6, and the names are "a", "b" and an empty one.
  while (at < end) {
    const std::size_t nul = text.find('\0', at);
    if (nul == std::string::npos || nul >= end)
      return false;
    names.push_back(text.substr(at, nul - at));
    at = nul + 1;
  }
  if (names.empty() || names.size() % 3 != 0)
    return false;
  for (std::size_t i = 0; i < names.size(); i += 3)
    entries.push_back({names[i], names[i + 1], names[i + 2]});
  return true;
}

bool FinishCommit(const std::vector<CommitEntry> &entries) {
  // A temporary that is gone is taken as already renamed. The earlier files are dropped only after
  // this loop, so a false result leaves them for UndoCommit.
  for (const CommitEntry &entry : entries)
    if (NamesAnyEntry(entry.temporary) &&
        ::rename(entry.temporary.c_str(), entry.final.c_str()) != 0)
      return false;
  for (const CommitEntry &entry : entries)
    if (!entry.earlier.empty())
      ::unlink(entry.earlier.c_str());
  return true;
}

void UndoCommit(const std::vector<CommitEntry> &entries) {
  for (const CommitEntry &entry : entries) {
    // Read before anything is changed: a missing temporary means that the file under the final
    // name is the new one. If the temporary is still there, a final name without an earlier file
    // is left alone.
    const bool renamed = !NamesAnyEntry(entry.temporary);
    if (!entry.earlier.empty()) {
      // A second link to the file still under the final name leaves both
      // names to the rename: the second one is then dropped.
      if (NamesAnyEntry(entry.earlier) &&
          ::rename(entry.earlier.c_str(), entry.final.c_str()) == 0 && NamesAnyEntry(entry.earlier))
        ::unlink(entry.earlier.c_str());
    } else if (renamed) {
      ::unlink(entry.final.c_str()); // the final name held no file before
    }
    if (!renamed)
      ::unlink(entry.temporary.c_str());
  }
}

void SyncDirectory(const std::string &directory) {
  const int fd =
      ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}
