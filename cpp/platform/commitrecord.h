#pragma once
#include <string>
#include <vector>

// One file of a set being committed: its finished temporary, its final name
// and the second name that keeps the earlier file there meanwhile (empty
// when the final name held no file). Full native paths.
struct CommitEntry {
  std::string temporary;
  std::string final;
  std::string earlier;
};

// What a commit record asks of the one who finds it: to finish the commit
// (put every temporary still there under its final name) or to undo it
// (every final name back as it was before).
enum class CommitState { kFinish, kUndo };

// The record of a set's commit, written and synced before its first rename
// and removed after its last step, so that a commit cut anywhere by a kill
// or a power cut is finished or undone by the next program that starts in
// its directory. Its name is ".~<pid>-<n>.commit" in that directory.
class CommitRecord {
public:
  // Writes the record in the directory (with its slash, or empty); false
  // with errno set when it could not be written whole.
  bool Write(const std::string &directory, const std::vector<CommitEntry> &entries);
  // Turns the record into one that undoes the commit; false when it could
  // not be changed.
  bool MarkUndo();
  // Takes on a record found at the path, to mark or remove it.
  void Adopt(const std::string &path) { path_ = path; }
  // Removes the record once the commit is finished or undone.
  void Remove();
  const std::string &Path() const { return path_; }

private:
  std::string path_;
};

// The ending of a record's name.
inline constexpr const char *kCommitRecordEnding = ".commit";

// Reads a record; false when it is not a whole record.
bool ReadCommitRecord(const std::string &path, CommitState &state,
                      std::vector<CommitEntry> &entries);

// The steps that settle a record found or a commit that failed; each can be
// taken again after a kill at any point of it and gives the same end.
// Finishing: every temporary still there takes its final name, then the
// earlier files' second names go. False when a temporary could not take its
// name.
bool FinishCommit(const std::vector<CommitEntry> &entries);
// Undoing: every earlier file back under its final name, every final name
// that held no file before emptied, and every temporary removed.
void UndoCommit(const std::vector<CommitEntry> &entries);

// Called on entering each rename of a commit of several files (the record's
// and the files'): with KORVAL_TEST_KILL_AT_RENAME=<n> in the environment the
// n-th of the process ends it with SIGKILL, as a test of a kill at that
// point.
void BeforeCommitRename();
// Counts the renames from here on, for a test that runs several commits.
void ResetCommitRenamesForTesting();

// Syncs the directory (with its slash, or empty), so that the renames in it
// are kept across a power cut.
void SyncDirectory(const std::string &directory);
