/*
 * Carries out a set's commit and its redo inside one open folder. The writing side checks the
 * names, writes the record under a temporary and renames it into place; the reading side tests a
 * record's name, host, file and text before it hands out entries. RedoCommit works in two passes,
 * checks before renames, and can be run again on a set half done, since a temporary that is gone
 * counts as finished. Failures come back as error numbers, step results or record kinds, so the
 * caller decides what they mean.
 */
#include "commitrecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "examinecalls.h"
#include "ownfile.h"
#include "pendingfiles.h"
#include "tempname.h"

namespace {

constexpr const char *kHeading = "KORVAL commit record 2";
constexpr const char *kArrow = " -> ";
constexpr const char *kEnd = "end";

// A short write goes on from where it stopped. A write of 0 bytes becomes EIO, as repeating it
// could loop forever. The fsync puts the bytes on disk before the caller renames the file.
int WriteWhole(int fd, const std::string &text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written < 0)
      return errno;
    if (written == 0)
      return EIO;
    done += static_cast<std::size_t>(written);
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// Text after the last line feed is dropped: "a\nb" gives only "a". ParseCommitRecord therefore
// tests for the final line feed itself.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos)
      break;
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Splits at the first arrow, so a final name may itself hold " -> ". The temporary must carry the
// record's own process and host, which keeps a record from moving another process's files.
bool EntryOfLine(const std::string &line, pid_t pid, const std::string &host, CommitEntry &entry) {
  const std::size_t arrow = line.find(kArrow);
  if (arrow == std::string::npos)
    return false;
  entry.temporary = line.substr(0, arrow);
  entry.final = line.substr(arrow + std::string(kArrow).size());
  pid_t owner = 0;
  std::string ownerHost;
  return ProcessOfFileName(entry.temporary, kTemporaryEnding, owner, ownerHost) && owner == pid &&
         ownerHost == host && IsOutputName(entry.final);
}

// The whole of an own plain file open at fd, at most kMaxRecordBytes: 0, or
// the error number of a read that failed (EFBIG for a larger file).
int ReadRecordFile(int fd, std::string &text) {
  // One byte more than the limit, so that a file which grew after its size was taken is seen as
  // too large instead of being cut to fit.
  char buffer[kMaxRecordBytes + 1];
  std::size_t size = 0;
  while (size < sizeof buffer) {
    const ssize_t got = Examine().read(fd, buffer + size, sizeof buffer - size);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return errno;
    if (got == 0)
      break;
    size += static_cast<std::size_t>(got);
  }
  if (size > kMaxRecordBytes)
    return EFBIG;
  text.assign(buffer, size);
  return 0;
}

std::string LargerText(off_t size) {
  return "it is larger than a record can be (" + std::to_string(size) + " bytes)";
}

// The record's text for this process and host.
std::string CommitRecordText(const std::vector<CommitEntry> &entries) {
  std::string text =
      std::string(kHeading) + "\nhost " + ThisHost() + "\npid " + std::to_string(::getpid()) + "\n";
  for (const CommitEntry &entry : entries)
    text += entry.temporary + kArrow + entry.final + "\n";
  return text + kEnd + "\n";
}

// The entries of a record's text written by the process and host given;
// false, with the reason, when the text is not such a record.
bool ParseCommitRecord(const std::string &text, pid_t pid, const std::string &host,
                       std::vector<CommitEntry> &entries, std::string &reason) {
  entries.clear();
  const std::vector<std::string> lines = Lines(text);
  // Five lines are the least a record with one file has: heading, host, pid, one entry and the end
  // line.
  if (text.empty() || text.back() != '\n' || lines.size() < 5 || lines[0] != kHeading ||
      lines.back() != kEnd) {
    reason = "it is not a whole record of this version";
    return false;
  }
  if (lines[1] != "host " + host || lines[2] != "pid " + std::to_string(pid)) {
    reason = "its host or process differs from its name";
    return false;
  }
  // Two entries with one final name would have the second rename overwrite the first file, so a
  // repeated name refuses the whole record.
  std::set<std::string> finals;
  for (std::size_t i = 3; i + 1 < lines.size(); ++i) {
    CommitEntry entry;
    if (!EntryOfLine(lines[i], pid, host, entry) || !finals.insert(entry.final).second ||
        entries.size() == kMaxCommitEntries) {
      reason = "its line \"" + lines[i] + "\" is not one the programs write";
      entries.clear();
      return false;
    }
    entries.push_back(entry);
  }
  return true;
}

} // namespace

bool IsOutputName(const std::string &name) {
  if (name.empty() || name.size() > kMaxOutputNameBytes || name == "." || name == ".." ||
      name.compare(0, 2, ".~") == 0)
    return false;
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there, fall
  // below 0x20 and be refused.
  for (const char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return false;
  return true;
}

int WriteCommitRecord(int directory, const std::vector<CommitEntry> &entries, std::string &name) {
  // ParseCommitRecord holds entries to the same name rule and count. A record beyond them would be
  // refused at its redo, after the commit point.
  for (const CommitEntry &entry : entries)
    if (!IsOutputName(entry.final) || entries.size() > kMaxCommitEntries) {
      name = entry.final;
      return EINVAL;
    }
  std::string temporary;
  const int fd = CreateProcessFile(directory, kTemporaryEnding, 0600, temporary);
  if (fd < 0) {
    name = temporary;
    return errno;
  }
  AddPendingFile(directory, temporary);
  int error = WriteWhole(fd, CommitRecordText(entries));
  // The first error is the one reported. A failed close counts too, since some file systems report
  // a lost write only there.
  if (::close(fd) != 0 && error == 0)
    error = errno;
  name = temporary;
  if (error == 0) {
    // A free name: a record left under a name of this number stays.
    name = FreeProcessFileName(directory, kCommitRecordEnding);
    if (::renameat(directory, temporary.c_str(), directory, name.c_str()) != 0) {
      error = errno;
      name = temporary;
    }
  }
  if (error != 0) {
    ::unlinkat(directory, temporary.c_str(), 0);
    ForgetPendingFile(directory, temporary);
    return error;
  }
  ForgetPendingFile(directory, temporary);
  // The file's own sync covered its bytes; the new name survives a power cut only once the folder
  // is synced.
  error = SyncFolder(directory);
  if (error != 0)
    ::unlinkat(directory, name.c_str(), 0); // not durable: the commit did not start
  return error;
}

// The mask can be read only by setting it, so it is set to 0 and put back at once. This happens on
// the first call; later changes of the mask are not seen. A mask of 022 gives 0644.
static mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

// A link at the name is judged itself, not its target, since a rename replaces the link. `owner`
// is set whenever another user's file is found and the folder's stat succeeds, even if the answer
// is 0; it is left alone when the user is root.
int MayReplace(int directory, const std::string &name, uid_t &owner) {
  struct stat status {
  }, folder{};
  if (Examine().fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? 0 : errno;
  const uid_t user = ::geteuid();
  if (status.st_uid == user || user == 0)
    return 0;
  if (Examine().fstat(directory, &folder) != 0)
    return errno;
  owner = status.st_uid;
  return (folder.st_mode & S_ISVTX) != 0 && folder.st_uid != user ? EPERM : 0;
}

namespace {

// Whether another user's file at a temporary's name can only have been
// put there after the temporary took its final name (`after`): in a sticky
// folder no one but the folder's owner (or root) may remove or replace the
// user's file. 0, or the error number of the folder's stat.
int PutAfterItsRename(int directory, const struct stat &stranger, bool &after) {
  struct stat folder {};
  if (Examine().fstat(directory, &folder) != 0)
    return errno;
  // A file of root or of the folder's owner proves nothing, as either could have removed the
  // user's temporary before its rename.
  after =
      (folder.st_mode & S_ISVTX) != 0 && stranger.st_uid != folder.st_uid && stranger.st_uid != 0;
  return 0;
}

// The step of one temporary before any is renamed, with its descriptor
// when it is the run's own and its final name free to take.
CommitStep CheckEntry(int directory, const CommitEntry &entry, int &fd) {
  // kRenamed is only the expected result here; RedoCommit overwrites it when the rename is held
  // back or fails. `fd` is set in the last branch alone, so a descriptor of 0 or more marks an
  // entry still to be renamed and a file still to be closed.
  CommitStep step{entry.final, CommitStep::kRenamed, 0, ""};
  const OwnFile temporary = OpenOwnFile(directory, entry.temporary);
  if (temporary.result == OwnFile::kAbsent) {
    step.result = CommitStep::kInPlace;
  } else if (temporary.result == OwnFile::kCheckFailed) {
    step.result = CommitStep::kFailed;
    step.error = temporary.error;
  } else if (temporary.result == OwnFile::kNotOwn) {
    step.refusal = temporary.Fault();
    step.stranger = temporary.status.st_uid != ::geteuid();
    bool after = false;
    step.error = step.stranger ? PutAfterItsRename(directory, temporary.status, after) : 0;
    // Another user's file in a sticky folder owned by a third user gives kInPlace; the same file
    // in a folder without the sticky bit gives kRefused, and so does a faulty file of the user's
    // own.
    step.result = step.error != 0 ? CommitStep::kFailed
                  : after         ? CommitStep::kInPlace
                                  : CommitStep::kRefused;
  } else if (const int error = MayReplace(directory, entry.final, step.owner); error != 0) {
    step.result = error == EPERM ? CommitStep::kBlocked : CommitStep::kFailed;
    step.error = error;
    ::close(temporary.fd);
  } else {
    fd = temporary.fd;
  }
  return step;
}

} // namespace

std::vector<CommitStep> RedoCommit(int directory, const std::vector<CommitEntry> &entries,
                                   CommitRename rename) {
  // Every temporary still there is checked before any is renamed: one that
  // is the user's yet not the run's own, or that cannot be checked, leaves
  // the whole set as it is.
  std::vector<CommitStep> steps;
  // Runs parallel to `entries`, with -1 where nothing is to be renamed. The descriptors stay open
  // across the renames so that the mode is set on the very file checked, whatever its name is by
  // then.
  std::vector<int> files;
  bool keep = false;
  for (const CommitEntry &entry : entries) {
    int fd = -1;
    steps.push_back(CheckEntry(directory, entry, fd));
    files.push_back(fd);
    const CommitStep &step = steps.back();
    // kBlocked is left out on purpose: it holds back one name while the others are still renamed.
    keep = keep || step.result == CommitStep::kRefused || step.result == CommitStep::kFailed;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (files[i] < 0)
      continue;
    if (keep) {
      // Only entries that passed their check become kKept; the refused or failed ones keep the
      // result that explains the stop.
      steps[i] = {entries[i].final, CommitStep::kKept, 0, ""};
    } else if (rename(directory, entries[i].temporary.c_str(), directory,
                      entries[i].final.c_str()) != 0) {
      steps[i] = {entries[i].final, CommitStep::kFailed, errno, ""};
    } else {
      // Written under 0600, the file takes the mode a new file of the user
      // has, or the one it had before a removal took it away.
      ::fchmod(files[i], entries[i].mode != kNewFileMode ? entries[i].mode : NewFileMode());
    }
    ::close(files[i]);
  }
  return steps;
}

bool AllInPlace(const std::vector<CommitStep> &steps) {
  for (const CommitStep &step : steps)
    if (step.result != CommitStep::kRenamed && step.result != CommitStep::kInPlace)
      return false;
  return true;
}

// One failure, or one refusal of the user's own file, settles the answer as false. A stranger's
// refusal with the rest kept gives true; a set wholly renamed gives false, as nothing is held.
bool HeldByStrangers(const std::vector<CommitStep> &steps) {
  bool held = false;
  for (const CommitStep &step : steps) {
    if (step.result == CommitStep::kFailed ||
        (step.result == CommitStep::kRefused && !step.stranger))
      return false;
    held = held || step.result == CommitStep::kBlocked || step.result == CommitStep::kRefused;
  }
  return held;
}

int SyncFolder(int directory) { return ::fsync(directory) == 0 ? 0 : errno; }

FoundRecord ExamineCommitRecord(int directory, const std::string &name) {
  FoundRecord found;
  if (!ProcessOfFileName(name, kCommitRecordEnding, found.pid, found.host)) {
    found.kind = FoundRecord::kStranger;
    found.reason = "its name is not of the form the programs write";
    return found;
  }
  if (found.host != ThisHost()) {
    found.kind = FoundRecord::kStranger;
    found.reason = "it was written on another machine (" + found.host + ")";
    return found;
  }
  const OwnFile file = OpenOwnFile(directory, name);
  found.reason = file.Fault();
  if (file.result == OwnFile::kAbsent) {
    found.kind = FoundRecord::kGone;
    return found;
  }
  // `found` still has its initial kUnreadable here, which makes RecordHoldingNames treat the
  // record as holding.
  if (file.result == OwnFile::kCheckFailed)
    return found;
  if (file.result == OwnFile::kNotOwn) {
    found.kind = file.status.st_uid != ::geteuid() ? FoundRecord::kStranger : FoundRecord::kRefused;
    return found;
  }
  // From here kRefused is the default: a text too large or not in the record's form keeps it, and
  // only a read error or a full parse changes it.
  found.kind = FoundRecord::kRefused;
  std::string text;
  const int error = file.status.st_size > static_cast<off_t>(kMaxRecordBytes)
                        ? EFBIG
                        : ReadRecordFile(file.fd, text);
  if (error == EFBIG) {
    // A file that grew after its stat has a recorded size within the limit, so that number is not
    // quoted as the reason.
    found.reason = file.status.st_size > static_cast<off_t>(kMaxRecordBytes)
                       ? LargerText(file.status.st_size)
                       : "it is larger than a record can be";
  } else if (error != 0) {
    found.kind = FoundRecord::kUnreadable;
    found.reason = std::string("it cannot be read: ") + std::strerror(error);
  } else if (ParseCommitRecord(text, found.pid, found.host, found.entries, found.reason)) {
    found.kind = FoundRecord::kSettle;
  }
  ::close(file.fd);
  return found;
}

int ProgramFileNames(int directory, std::vector<std::string> &names) {
  names.clear();
  // closedir closes the descriptor given to fdopendir, so a duplicate is handed over and the
  // caller's stays open. The two share one read position, hence the rewind before reading.
  const int listed = ::dup(directory);
  if (listed < 0)
    return errno;
  DIR *const listing = ::fdopendir(listed);
  if (listing == nullptr) {
    const int error = errno;
    ::close(listed);
    return error;
  }
  ::rewinddir(listing);
  int error = 0;
  for (;;) {
    // readdir returns null both at the end and on failure; only an errno cleared beforehand tells
    // them apart.
    errno = 0;
    const dirent *const entry = ::readdir(listing);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    if (std::strncmp(entry->d_name, ".~", 2) == 0)
      names.emplace_back(entry->d_name);
  }
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return error;
}

int RecordHoldingNames(int directory, const std::vector<std::string> &finals, std::string &record) {
  std::vector<std::string> names;
  record.clear();
  if (const int error = ProgramFileNames(directory, names))
    return error;
  const std::size_t size = std::strlen(kCommitRecordEnding);
  for (const std::string &name : names) {
    // The length is tested first because the subtraction would wrap: a name of 2 characters is
    // shorter than the 7 of ".commit".
    if (name.size() < size || name.compare(name.size() - size, size, kCommitRecordEnding) != 0)
      continue;
    // Set before the checks so that either EBUSY return names the record; it is cleared again once
    // no record holds a name.
    record = name;
    const FoundRecord found = ExamineCommitRecord(directory, name);
    if (found.kind == FoundRecord::kUnreadable)
      return EBUSY;
    // Entries are filled only for a record of kind kSettle, so strangers' and refused records pass
    // through this loop without effect.
    for (const CommitEntry &entry : found.entries) {
      struct stat status {};
      // errno is read only after the stat failed. ENOENT alone shows the temporary gone; another
      // error counts as still there.
      if (std::find(finals.begin(), finals.end(), entry.final) != finals.end() &&
          (Examine().fstatat(directory, entry.temporary.c_str(), &status, AT_SYMLINK_NOFOLLOW) ==
               0 ||
           errno != ENOENT))
        return EBUSY;
    }
  }
  record.clear();
  return 0;
}
