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
// it is a plain file of the running user, of one link, that no one else may
// write, no larger than kMaxRecordBytes, written on this host by a process
// that has ended, and it names only its own temporaries and base names that
// hold no '/' and do not start with ".~". Any other file is left as it was
// and named in the log. Its temporaries pass the same checks, or none of
// them is renamed.
//
// A record that stays (a rename or sync failed, or a temporary was refused)
// holds its final names: no run commits a file under a name that a record
// of the user's own still has a temporary for, and a run whose settling
// leaves a record stops before it writes. A later run's commit does not
// supersede the record: that would need the record voided at the very rename
// that is the new commit point, and one rename cannot do that for two files;
// a cut between the two would leave both records, and the older, settled
// after, would put its files over the newer ones. Stopping writes nothing, so
// a cut at any step leaves the folder as the stop found it.

// One file of a set: its temporary and its final name, base names in the
// set's folder.
struct CommitEntry {
  std::string temporary;
  std::string final;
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
// failed with the error number, refused (its temporary is not the run's
// own, the refusal says why), or kept as it was because another temporary
// of the set was refused.
struct CommitStep {
  enum Result { kRenamed, kInPlace, kFailed, kRefused, kKept };
  std::string final;
  Result result;
  int error;
  std::string refusal;
};

// Step 3's renames: each temporary still in the folder takes its final name
// and the mode a new file of the user gets (they are written under 0600).
// Each must be a plain file of the running user, opened without following,
// of one link, that no one else may write; when one is not, none is renamed.
using CommitRename = int (*)(int fromDirectory, const char *from, int toDirectory, const char *to);
std::vector<CommitStep> RedoCommit(int directory, const std::vector<CommitEntry> &entries,
                                   CommitRename rename);
bool AllInPlace(const std::vector<CommitStep> &steps);

// Opens the file in the open folder for reading, without following a link,
// when it is a plain file of the running user, of one link, that no one
// else may write: its descriptor; else -1, with what it is instead.
int OpenOwnFile(int directory, const std::string &name, std::string &fault);

// fsync of the open folder: 0 or the system's error number.
int SyncFolder(int directory);

// What a record found in a folder is, by every check above; the entries
// when it may be settled, else the reason it is left.
// A record of the user's own (whatever its process) has its entries and
// `own`; it may be settled when its process has ended too.
struct FoundRecord {
  bool own = false;
  bool settle = false;
  std::string reason;
  std::vector<CommitEntry> entries;
};
FoundRecord ExamineCommitRecord(int directory, const std::string &name);

// The names in the open folder that start with ".~", sorted.
std::vector<std::string> ProgramFileNames(int directory);

// The name of a record of the user's own in the open folder that still has
// a temporary for one of the final names given, or "" when there is none.
std::string RecordHoldingNames(int directory, const std::vector<std::string> &finals);
