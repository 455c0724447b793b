#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <string>

// What kept a file from its final name: the temporary could not be made or
// the final name could not be taken (kOpen), or a write, flush or close
// failed (kWrite).
enum class FileFault { kNone, kOpen, kWrite };

// One output file, written under a temporary name in the directory of its
// final name and renamed to that name only when all of it was written and
// closed, so that a failed write never leaves a cut file under the final
// name. A temporary that is not committed is removed: by Abandon, by the
// destructor, or at exit when the program ends before either.
class WholeFile {
public:
  // Opens the temporary at once for the program path given; a path that
  // names a directory fails as an open would. A link is followed (the
  // link stays); a device or pipe at the path is written in place.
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
  // Takes the final name again from a committed file (all-or-none commits).
  void Uncommit();
  friend const WholeFile *CommitAll(std::initializer_list<WholeFile *> files);

  std::string path_;
  std::string native_;
  std::string temporary_;
  std::FILE *file_ = nullptr;
  FileFault fault_ = FileFault::kNone;
  int error_ = 0;
  bool committed_ = false;
};

// Finishes every file, then commits them in order, all or none: when one
// fails, the files committed before it are removed again and the rest
// abandoned. The file that failed, or null when all are under their names.
const WholeFile *CommitAll(std::initializer_list<WholeFile *> files);
