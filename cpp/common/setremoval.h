#pragma once
#include <string>
#include <vector>

#include "files/commitrecord.h"

// Removes files of one folder as a set, all or none, so that a cut at any
// point leaves either every one of them or none: each is first renamed to a
// temporary under a commit record that names it (commitrecord.h), which a
// run cut meanwhile leaves for the next program to redo, putting the files
// back; once all are renamed the record goes, and with it the files, whose
// temporaries the next program removes should this run be cut then.
//
// The names are base names in the open folder; those that are own plain
// files (ownfile.h; others' write bits are taken away first) are removed, in their order, and
// listed in `removed`; any other file at a name is left as it is and listed in `left`. 0 when done;
// else the system's error number, with `failed` the base name of what failed (or could not be
// checked), and every file in place as before, with its own mode.
int RemoveFileSet(int directory, const std::vector<std::string> &names,
                  std::vector<std::string> &removed, std::vector<std::string> &left,
                  std::string &failed);

// The rename of each file to its temporary; a test gives one that fails,
// null restores the system's.
void SetSetRemovalRenameForTesting(CommitRename rename);
