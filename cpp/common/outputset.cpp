/*
 * Owns a run's output files and commits them singly or together.
 */
#include "outputset.h"

#include "filestop.h"

WholeFile &OutputSet::Add(const std::string &path) {
  files_.push_back(std::make_unique<WholeFile>(path));
  return *files_.back();
}

void OutputSet::Done(WholeFile &file) {
  if (!held_ || !file.Finish())
    assure_committed(file);
}

void OutputSet::Commit() {
  std::vector<WholeFile *> files;
  for (const std::unique_ptr<WholeFile> &file : files_)
    files.push_back(file.get());
  assure_committed_all(files);
  // Destroys the files, so references that Add returned end here.
  files_.clear();
}
