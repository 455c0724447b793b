#pragma once
#include <memory>
#include <string>

#include "files/wholefile.h"

// The name of a result file: the path less its last 4 characters (its
// extension), then the suffix; a path of fewer than 4 characters keeps its
// whole text and takes the suffix after it.
std::string ResultFileName(const std::string &path, const std::string &suffix);

// One text file of the engine's reports for people. Sections hand it LF text;
// every line end reaches the file as CR LF. The file takes its name only when
// it is whole (a stop before Close leaves none).
class ResultFile {
public:
  // What a file that cannot be created does: end the program with "Could not
  // open file" and exit code 1, or leave the file unwritten and say nothing.
  enum class OnOpenFailure { kStop, kSkip };

  // Creates the file new (an existing one is replaced).
  explicit ResultFile(const std::string &name, OnOpenFailure onFailure = OnOpenFailure::kStop);
  ResultFile(const ResultFile &) = delete;
  ResultFile &operator=(const ResultFile &) = delete;

  // False only for a skipped file that could not be created.
  bool IsOpen() const { return out_ != nullptr; }

  // Appends the text; a failed write ends the program with exit code 1.
  void Write(const std::string &text);

  // Closes the file; a failed write or close ends the program with exit code 1.
  void Close();

private:
  std::unique_ptr<WholeFile> out_;
};
