#pragma once
#include <cstdio>
#include <fstream>
#include <string>

// Open the program path for reading (binary) unless a pipe, socket or block
// device is there, which would hold the reader for ever: the stream stays
// closed (the file null) then, as for a file that cannot be opened, and
// NamesSpecialFile tells why.
void OpenToRead(std::ifstream &in, const std::string &path);
std::FILE *OpenToRead(const std::string &path);

// True when a pipe, socket or block device is at the program path (links
// followed). Never throws.
bool NamesSpecialFile(const std::string &path);
