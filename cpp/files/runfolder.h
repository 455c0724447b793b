#pragma once
#include <string>

// The folders a run reads and writes in, each opened once: every later
// open, write, rename and removal of the run in a folder of that path goes
// through that same open folder, so that a folder moved, or swapped for a
// link, while the run goes on never splits the run's files across two
// places. A folder removed meanwhile is opened again at its path.

// A descriptor of the folder at the native directory path (with its slash;
// empty for the current one), which the caller closes: it refers to the
// folder the run first opened at that path. -1 with errno set when none can
// be opened.
int OpenRunFolder(const std::string &directory);

// The base name of a native path and the descriptor of its folder as
// OpenRunFolder gives it.
struct RunFolderName {
  int directory = -1;
  std::string name;
};
RunFolderName OpenRunFolderOf(const std::string &native);
