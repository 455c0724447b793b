#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// The commit of a set of files, all or none.
//
// Every file of a set lies in one folder, and every step below is taken
// relative to one open descriptor of that folder, on base names alone, so
// that it acts on nothing outside the folder and holds wherever the folder
// is moved or mounted.
//
//  1. Each file is written under a temporary ".~<pid>-<n>@<host>.tmp" and
//     synced.
//  2. The record ".~<pid>-<n>@<host>.commit" is written under a temporary,
//     synced, and renamed to its name; the folder is synced. That rename is
//     the commit point: before it the earlier files are all in place, after
//     it the new ones are, whatever happens next.
//  3. Each temporary is renamed to its final name (a link there is replaced,
//     never followed); the folder is synced; the record is removed.
//
// The record holds only what the redo needs: a text of lines
//     KORVAL commit record 2
//     host <host>
//     pid <pid>
//     <temporary> -> <final name>      (one line per file)
//     end
// A run cut after the commit point left a record; the next program that
// starts in the folder redoes step 3 for it: each temporary still there is
// renamed, the rest are already in place. The record's rename is atomic, so
// a record is whole or absent; nothing is undone.
//
// A record is settled only when its name and text have exactly this form,
// it is an own plain file (ownfile.h) no larger than kMaxRecordBytes,
// written on this host, and it names only its own temporaries and base
// names that hold no '/' and do not start with ".~". It is settled under
// the folder's lock, which every commit holds from before its record to
// after the record goes: no run of the user on this host is then
// mid-commit, whatever process now has the record's number. A record of
// another user, host or name form is passed over; any other file at a
// record's name is left as it was and named, and so are the temporaries of
// its process. A record that cannot be examined (an open, stat or read
// fails) is no answer: it and its process's temporaries stay, and the run
// stops before it writes. Its temporaries pass the same checks, and any
// refusal, or a check that fails, keeps the whole set as it is; but another
// user's file at a temporary's name in a sticky folder (not that user's)
// shows the temporary already took its name, as no one else could have
// removed it: it counts as in place, and the file is left.
//
// A final name held by a file the user may not replace (another user's in
// a sticky folder) is found before the commit point, and the set is not
// committed. One put there after it keeps only that name back: the record
// stays, holding it, and the rest take their names.
//
// A record that stays (a rename or sync failed, or a temporary was refused)
// holds its final names: no run commits a file under a name that a record
// of the user's own still has a temporary for, and a run whose settling
// leaves a record stops before it writes, unless only another user's files
// keep it back. A later run's commit does not
// supersede the record: that would need the record voided at the very rename
// that is the new commit point, and one rename cannot do that for two files;
// a cut between the two would leave both records, and the older, settled
// after, would put its files over the newer ones. Stopping writes nothing, so
// a cut at any step leaves the folder as the stop found it.

// One file of a set: its temporary and its final name, base names in the
// set's folder.
// The mode a new file of the user gets (the umask's), for an entry.
inline constexpr mode_t kNewFileMode = ~mode_t{0};

// A file put back by a set's removal keeps its own mode (`mode`); a file
// of a commit gets the mode a new file of the user gets.
struct CommitEntry {
  std::string temporary;
  std::string final;
  mode_t mode = kNewFileMode;
};

inline constexpr const char *kCommitRecordEnding = ".commit";
inline constexpr const char *kTemporaryEnding = ".tmp";
inline constexpr std::size_t kMaxCommitEntries = 16;
inline constexpr std::size_t kMaxRecordBytes = 16384;
inline constexpr std::size_t kMaxOutputNameBytes = 255;

// True for a base name the programs write as an output: not empty, no '/',
// no control byte, not "." or "..", not one of their own ".~" names, and at
// most 255 bytes.
bool IsOutputName(const std::string &name);

// Step 2: writes the record in the open folder and makes it the commit
// point. 0, with the record's name, once it is in place and synced; else the
// system's error number, with the name of what failed, and nothing of the
// record left.
int WriteCommitRecord(int directory, const std::vector<CommitEntry> &entries, std::string &name);

// What a step did to one file: renamed, found in place (its temporary gone),
// failed with the error number (a rename, or a check that could not be
// made), refused (its temporary is not the run's own, the refusal says why;
// `stranger` when it is another user's file, also for one found in place
// beside such a file), blocked (its final name holds
// a file of the user `owner` that this user may not replace), or kept as it
// was because another temporary of the set was refused or could not be
// checked.
struct CommitStep {
  enum Result { kRenamed, kInPlace, kFailed, kRefused, kBlocked, kKept };
  std::string final;
  Result result;
  int error;
  std::string refusal;
  bool stranger = false;
  uid_t owner = 0;
};

// Step 3's renames: each temporary still in the folder takes its final name
// and its entry's mode (they are written under 0600). Each must be an own
// plain file: a refusal, or a check that fails, keeps them all (another
// user's file at a temporary's name in a sticky folder shows it in place).
// A final name held by a file the user may not replace keeps that one back.
using CommitRename = int (*)(int fromDirectory, const char *from, int toDirectory, const char *to);
std::vector<CommitStep> RedoCommit(int directory, const std::vector<CommitEntry> &entries,
                                   CommitRename rename);
bool AllInPlace(const std::vector<CommitStep> &steps);
// True when only other users' files keep the set back (a temporary refused
// as another user's, a final name blocked, the rest kept for them): no
// check of the user's own can finish it.
bool HeldByStrangers(const std::vector<CommitStep> &steps);

// Whether the user may put a file under the name in the open folder: 0 when
// nothing is there, or what is there is the user's, or the folder lets the
// user replace it; EPERM, with its owner, for a file of another user in a
// sticky folder that is not the user's; else the error number of a check
// that failed.
int MayReplace(int directory, const std::string &name, uid_t &owner);

// fsync of the open folder: 0 or the system's error number.
int SyncFolder(int directory);

// What a record found in a folder is, by every check above: one to settle,
// with its entries; another user's, host's or name form's, passed over;
// a file of the user's that is not such a record, left; one that could not
// be examined; or gone since the folder was read. The reason for all but
// the first; the process and host of its name where it has that form.
struct FoundRecord {
  enum Kind { kSettle, kStranger, kRefused, kUnreadable, kGone };
  Kind kind = kUnreadable;
  std::string reason;
  std::vector<CommitEntry> entries;
  pid_t pid = 0;
  std::string host;
};
FoundRecord ExamineCommitRecord(int directory, const std::string &name);

// The names in the open folder that start with ".~", sorted: 0, or the
// error number when the folder could not be read whole.
int ProgramFileNames(int directory, std::vector<std::string> &names);

// Whether a record of the user's own in the open folder still holds one of
// the final names given, failing closed: 0 when none does; EBUSY with the
// record's name when one still has a temporary for one of them, or could
// not be examined; else the error number of a folder that could not be
// read ("record" then empty).
int RecordHoldingNames(int directory, const std::vector<std::string> &finals, std::string &record);
