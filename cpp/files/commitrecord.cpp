#include "commitrecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>

#include "pendingfiles.h"
#include "tempname.h"

namespace {

constexpr const char *kHeading = "KORVAL commit record 2";
constexpr const char *kArrow = " -> ";
constexpr const char *kEnd = "end";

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

// A plain file of the running user, of one link, that no one else may
// write: the empty text, else what it is instead.
std::string OwnFileFault(const struct stat &status) {
  if (!S_ISREG(status.st_mode))
    return S_ISLNK(status.st_mode)   ? "it is a link"
           : S_ISDIR(status.st_mode) ? "it is a folder"
                                     : "it is not a plain file";
  if (status.st_uid != ::geteuid())
    return "it belongs to another user (" + std::to_string(status.st_uid) + ")";
  if (status.st_nlink != 1)
    return "it has " + std::to_string(status.st_nlink) + " links";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return "other users may write it";
  return "";
}

// Such a file within the size a record can have.
std::string RecordFileFault(const struct stat &status) {
  if (const std::string fault = OwnFileFault(status); !fault.empty())
    return fault;
  if (status.st_size > static_cast<off_t>(kMaxRecordBytes))
    return "it is larger than a record can be (" + std::to_string(status.st_size) + " bytes)";
  return "";
}

// The whole file, at most kMaxRecordBytes; false with the reason otherwise.
bool ReadRecordFile(int directory, const std::string &name, std::string &text,
                    std::string &reason) {
  const int fd = ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = std::string("it cannot be opened: ") + std::strerror(errno);
    return false;
  }
  struct stat status {};
  reason = ::fstat(fd, &status) == 0 ? RecordFileFault(status) : std::strerror(errno);
  char buffer[kMaxRecordBytes + 1];
  std::size_t size = 0;
  while (reason.empty() && size < sizeof buffer) {
    const ssize_t got = ::read(fd, buffer + size, sizeof buffer - size);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      reason = std::string("it cannot be read: ") + std::strerror(errno);
    if (got <= 0)
      break;
    size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (reason.empty() && size > kMaxRecordBytes)
    reason = "it is larger than a record can be";
  text.assign(buffer, size);
  return reason.empty();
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
  if (text.empty() || text.back() != '\n' || lines.size() < 5 || lines[0] != kHeading ||
      lines.back() != kEnd) {
    reason = "it is not a whole record of this version";
    return false;
  }
  if (lines[1] != "host " + host || lines[2] != "pid " + std::to_string(pid)) {
    reason = "its host or process differs from its name";
    return false;
  }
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
  for (const char c : name)
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return false;
  return true;
}

int WriteCommitRecord(int directory, const std::vector<CommitEntry> &entries, std::string &name) {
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
  error = SyncFolder(directory);
  if (error != 0)
    ::unlinkat(directory, name.c_str(), 0); // not durable: the commit did not start
  return error;
}

int OpenOwnFile(int directory, const std::string &name, std::string &fault) {
  const int fd = ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fault = errno == ELOOP ? "it is a link"
                           : std::string("it cannot be opened: ") + std::strerror(errno);
    return -1;
  }
  struct stat status {};
  fault = ::fstat(fd, &status) == 0 ? OwnFileFault(status) : std::strerror(errno);
  if (fault.empty())
    return fd;
  ::close(fd);
  return -1;
}

static mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

std::vector<CommitStep> RedoCommit(int directory, const std::vector<CommitEntry> &entries,
                                   CommitRename rename) {
  // Every temporary still there is checked before any is renamed: one that
  // is not the run's own leaves the whole set as it is.
  std::vector<CommitStep> steps;
  std::vector<int> files;
  bool refused = false;
  for (const CommitEntry &entry : entries) {
    CommitStep step{entry.final, CommitStep::kRenamed, 0, ""};
    int fd = -1;
    struct stat status {};
    if (::fstatat(directory, entry.temporary.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      step.result = errno == ENOENT ? CommitStep::kInPlace : CommitStep::kFailed;
      step.error = errno == ENOENT ? 0 : errno;
    } else if (fd = OpenOwnFile(directory, entry.temporary, step.refusal); fd < 0) {
      step.result = CommitStep::kRefused;
      refused = true;
    }
    steps.push_back(step);
    files.push_back(fd);
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (files[i] < 0)
      continue;
    if (refused) {
      steps[i] = {entries[i].final, CommitStep::kKept, 0, ""};
    } else if (rename(directory, entries[i].temporary.c_str(), directory,
                      entries[i].final.c_str()) != 0) {
      steps[i] = {entries[i].final, CommitStep::kFailed, errno, ""};
    } else {
      // Written under 0600, the file takes the mode a new file of the user has.
      ::fchmod(files[i], NewFileMode());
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

int SyncFolder(int directory) { return ::fsync(directory) == 0 ? 0 : errno; }

FoundRecord ExamineCommitRecord(int directory, const std::string &name) {
  FoundRecord found;
  pid_t pid = 0;
  std::string host;
  struct stat status {};
  std::string text;
  if (!ProcessOfFileName(name, kCommitRecordEnding, pid, host))
    found.reason = "its name is not of the form the programs write";
  else if (host != ThisHost())
    found.reason = "it was written on another machine (" + host + ")";
  else if (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    found.reason = std::string("it cannot be examined: ") + std::strerror(errno);
  else if (found.reason = RecordFileFault(status); !found.reason.empty())
    ;
  else if (ReadRecordFile(directory, name, text, found.reason) &&
           ParseCommitRecord(text, pid, host, found.entries, found.reason))
    found.own = true;
  if (found.own && pid != ::getpid() && ProcessAlive(pid))
    found.reason = "its process " + std::to_string(pid) + " is still running";
  found.settle = found.own && found.reason.empty();
  return found;
}

std::vector<std::string> ProgramFileNames(int directory) {
  std::vector<std::string> names;
  const int listed = ::dup(directory);
  if (listed < 0)
    return names;
  DIR *const listing = ::fdopendir(listed);
  if (listing == nullptr) {
    ::close(listed);
    return names;
  }
  ::rewinddir(listing);
  while (const dirent *entry = ::readdir(listing))
    if (std::strncmp(entry->d_name, ".~", 2) == 0)
      names.emplace_back(entry->d_name);
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

std::string RecordHoldingNames(int directory, const std::vector<std::string> &finals) {
  for (const std::string &name : ProgramFileNames(directory)) {
    const std::size_t size = std::strlen(kCommitRecordEnding);
    if (name.size() < size || name.compare(name.size() - size, size, kCommitRecordEnding) != 0)
      continue;
    const FoundRecord found = ExamineCommitRecord(directory, name);
    for (const CommitEntry &entry : found.own ? found.entries : std::vector<CommitEntry>{}) {
      struct stat status {};
      if (std::find(finals.begin(), finals.end(), entry.final) != finals.end() &&
          ::fstatat(directory, entry.temporary.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return name;
    }
  }
  return "";
}
