#pragma once
#include <fcntl.h>
#include <sys/stat.h>

#include <sys/types.h>

#include <string>

// "An own plain file": what the programs act on among the names they write
// (a record, a temporary, a file of a set they remove, a lock file). It is
// opened without following a link, and it is a plain file of the running
// user, of one link, that no one else (its group or others) may write.

// Each rule such a file keeps.
enum class OwnFileRule {
  kNone,        // it keeps them all
  kLink,        // "it is a link"
  kFolder,      // "it is a folder"
  kNotPlain,    // "it is not a plain file"
  kOtherOwner,  // "it belongs to another user (<uid>)"
  kLinks,       // "it has <n> links"
  kOthersWrite, // "other users may write it"
  kNoAccess,    // "its mode does not let its user open it" (found when an open fails)
};

// The first rule the status breaks, kNone when it keeps them all.
OwnFileRule BrokenOwnFileRule(const struct stat &status);
// The rule's text for the log, with the owner or links the status gives.
std::string OwnFileRuleText(OwnFileRule rule, const struct stat &status);

// What the check found: an own plain file (open), a file that is not one
// (with the rule it breaks), nothing at the name, or a check that could not
// be made (an open or stat failed, with its error number): never an answer.
struct OwnFile {
  enum Result { kOwn, kNotOwn, kAbsent, kCheckFailed };
  Result result = kCheckFailed;
  int fd = -1;                           // kOwn: open; the caller closes it
  OwnFileRule rule = OwnFileRule::kNone; // kNotOwn
  int error = 0;                         // kCheckFailed
  bool opened = false;                   // kCheckFailed: the open worked, its stat failed
  struct stat status {};                 // kOwn, kNotOwn

  bool Own() const { return result == kOwn; }
  // What it is instead of an own plain file, for the log: the rule's text,
  // "it cannot be opened: <cause>" or "it cannot be examined: <cause>".
  std::string Fault() const;
};

// Opens the name in the open folder with the flags given (O_NOFOLLOW,
// O_NONBLOCK and O_CLOEXEC added; a mode for O_CREAT) and checks what it
// opened. A file it cannot open is examined without following, so that a
// link or another user's file is named as what it is. `othersMayWrite`
// waives the last rule, for a caller that takes those write bits away
// before it trusts the file (the removal of a set, a lock file).
OwnFile OpenOwnFile(int directory, const std::string &name, int flags = O_RDONLY, mode_t mode = 0,
                    bool othersMayWrite = false);

// The check alone, on a descriptor already open (kOwn keeps it open; the
// caller closes it in every case).
OwnFile CheckOwnFile(int fd, bool othersMayWrite = false);

// A user as the log names them: "<name> (uid <n>)", or "uid <n>" when the
// user has no name.
std::string UserText(uid_t uid);
