#pragma once
#include <cstdio>
#include <fstream>
#include <string>

#include "filekind.h"

// Inputs are opened without waiting, so that a pipe put at the name (also
// between a look at the name and the open) cannot hold the run, and the
// descriptor opened is checked: only a regular file of at most
// kInputSizeLimit bytes is read. A directory fails with the system's EISDIR,
// a device with FileError::Refusal::kNotAFile, a pipe, socket or block device
// with kSpecialFile and a larger file with kTooLarge.

// The open descriptor, reading as a blocking one; -1 and the error set
// otherwise.
int OpenInput(const std::string &native, FileError &error);

// Every byte of the input file at the program path, no more than
// kInputSizeLimit also when it grows while read. On failure the text is
// empty, the error says why and `opened` whether the open went through (the
// read failed). Never throws: no room for the text is the system's ENOMEM.
FileError ReadInput(const std::string &path, std::string &text, bool &opened);

// What an open of the file at the program path meets now: the cause to name
// when an open of it failed; none when it opens.
FileError InputError(const std::string &path);

// The file at the program path opened as an input, as a binary stream or a
// file: the stream stays closed, the file null, when it is refused or cannot
// be opened, and InputError tells why. The stream reopens the checked
// descriptor through /proc/self/fd, never the name.
void OpenToRead(std::ifstream &in, const std::string &path);
std::FILE *OpenToRead(const std::string &path);

// True when a pipe, socket or block device is at the program path (links
// followed). Never throws.
bool NamesSpecialFile(const std::string &path);
