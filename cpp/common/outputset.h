#pragma once
#include <memory>
#include <string>
#include <vector>

#include "files/wholefile.h"

// The output files of one run that take their names together, all or none,
// once the run is complete: a run stopped on the way leaves the earlier
// run's files as they were. Until Hold is called each file takes its name as
// soon as it is written.
class OutputSet {
public:
  void Hold() { held_ = true; }
  bool Held() const { return held_; }

  // A new file of the set, open under a temporary name.
  WholeFile &Add(const std::string &path);
  // The file is written: finished (held) or committed (not held); a failure
  // ends the program as assure_committed does.
  void Done(WholeFile &file);
  // Commits the files held, all or none; a failure ends the program as
  // assure_committed_all does.
  void Commit();

private:
  bool held_ = false;
  std::vector<std::unique_ptr<WholeFile>> files_;
};
