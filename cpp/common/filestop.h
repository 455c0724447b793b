#pragma once
#include <initializer_list>
#include <string>
#include <vector>

class WholeFile;

// Commits the file (or all the files, all or none) and ends the program with
// "Could not open file %s\n" when the final name could not be taken, or
// "Could not write file %s\n" when a write, flush or close failed, the file
// by its native path after the system's cause; "Could not write the files
// %s\n" with the set's files when their commit record could not be written;
// "ERROR: The commit record %s of an earlier run still holds a file for %s..."
// when a record holds the name; "ERROR: The file %s belongs to the user %s,
// and this user may not replace it..." when another user's file is at a
// final name that this user may not replace.
void assure_committed(WholeFile &file);
void assure_committed_all(std::initializer_list<WholeFile *> files);
void assure_committed_all(const std::vector<WholeFile *> &files);
