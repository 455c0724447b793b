/*
 * Decides whether a file is one the running user alone controls, and puts the answer into words.
 * OpenOwnFile opens the name and hands the descriptor to CheckOwnFile, which judges its status, so
 * the answer holds for the opened file even if the name changes. When the open fails, the status
 * of the name itself is judged instead. System calls that feed the verdict go through Examine().
 */
#include "ownfile.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "examinecalls.h"

// The order matters: the write bits come last, so a caller that waives that rule knows all the
// others were kept. kNoAccess never comes from here, as it needs a failed open.
OwnFileRule BrokenOwnFileRule(const struct stat &status) {
  if (S_ISLNK(status.st_mode))
    return OwnFileRule::kLink;
  if (S_ISDIR(status.st_mode))
    return OwnFileRule::kFolder;
  if (!S_ISREG(status.st_mode))
    return OwnFileRule::kNotPlain;
  if (status.st_uid != ::geteuid())
    return OwnFileRule::kOtherOwner;
  if (status.st_nlink != 1)
    return OwnFileRule::kLinks;
  // Mode 0664 leaves 0020 under this mask and breaks the rule; 0644 leaves 0 and keeps it.
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return OwnFileRule::kOthersWrite;
  return OwnFileRule::kNone;
}

std::string OwnFileRuleText(OwnFileRule rule, const struct stat &status) {
  switch (rule) {
  case OwnFileRule::kNone:
    return "";
  case OwnFileRule::kLink:
    return "it is a link";
  case OwnFileRule::kFolder:
    return "it is a folder";
  case OwnFileRule::kNotPlain:
    return "it is not a plain file";
  case OwnFileRule::kOtherOwner:
    return "it belongs to another user (" + std::to_string(status.st_uid) + ")";
  case OwnFileRule::kLinks:
    return "it has " + std::to_string(status.st_nlink) + " links";
  case OwnFileRule::kOthersWrite:
    return "other users may write it";
  case OwnFileRule::kNoAccess:
    return "its mode does not let its user open it";
  }
  return "";
}

std::string OwnFile::Fault() const {
  switch (result) {
  case kOwn:
    return "";
  case kNotOwn:
    return OwnFileRuleText(rule, status);
  case kAbsent:
    return "it is no longer there";
  case kCheckFailed:
    break;
  }
  return (!opened ? "it cannot be opened: " : "it cannot be examined: ") +
         std::string(std::strerror(error));
}

namespace {

OwnFile Failed(int error) {
  OwnFile found;
  found.result = OwnFile::kCheckFailed;
  found.error = error;
  return found;
}

OwnFile Judged(const struct stat &status, bool othersMayWrite) {
  OwnFile found;
  found.status = status;
  found.rule = BrokenOwnFileRule(status);
  // Only this rule is waived; a second link or another owner still gives kNotOwn.
  if (othersMayWrite && found.rule == OwnFileRule::kOthersWrite)
    found.rule = OwnFileRule::kNone;
  found.result = found.rule == OwnFileRule::kNone ? OwnFile::kOwn : OwnFile::kNotOwn;
  return found;
}

} // namespace

OwnFile CheckOwnFile(int fd, bool othersMayWrite) {
  struct stat status {};
  if (Examine().fstat(fd, &status) != 0) {
    OwnFile found = Failed(errno);
    found.opened = true;
    return found;
  }
  OwnFile found = Judged(status, othersMayWrite);
  // For a file that is not own, fd stays -1 although the descriptor is still open, so the caller
  // must close the one it passed.
  if (found.Own())
    found.fd = fd;
  return found;
}

OwnFile OpenOwnFile(int directory, const std::string &name, int flags, mode_t mode,
                    bool othersMayWrite) {
  const int fd =
      Examine().openat(directory, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    // Kept now, because the fstatat below may overwrite errno.
    const int error = errno;
    if (error == ENOENT) {
      OwnFile found;
      found.result = OwnFile::kAbsent;
      return found;
    }
    // Why it cannot be opened, where its status breaks a rule (a link,
    // another user's file) or its own mode keeps its user out: that is an
    // answer; anything else is not.
    struct stat status {};
    // If the name cannot be examined either, the error of the open is the one reported.
    if (Examine().fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
      return Failed(error);
    OwnFile found = Judged(status, othersMayWrite);
    // Every rule is kept, yet access was denied.
    if (found.result == OwnFile::kOwn && error == EACCES) {
      found.result = OwnFile::kNotOwn;
      found.rule = OwnFileRule::kNoAccess;
    }
    if (found.result == OwnFile::kNotOwn)
      return found;
    return Failed(error);
  }
  OwnFile found = CheckOwnFile(fd, othersMayWrite);
  if (!found.Own())
    ::close(fd);
  return found;
}

std::string UserText(uid_t uid) {
  struct passwd entry {};
  struct passwd *found = nullptr;
  char buffer[1024];
  const std::string number = "uid " + std::to_string(uid);
  // An entry too large for the buffer also falls back to the number. The name points into the
  // buffer, so it is copied before returning.
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr)
    return number;
  return std::string(found->pw_name) + " (" + number + ")";
}
