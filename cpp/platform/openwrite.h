#pragma once
#include <string>

// Opens the native path for writing with these open flags (O_WRONLY is
// added), never waiting and never writing to what could make a write wait
// for good: a pipe, a socket or a block device at the path is refused with
// kSpecialFileError, also one that a program reads; a character device
// (such as /dev/null) is taken. The descriptor returned writes as a
// blocking one; -1 with errno set on failure.
int OpenForWriting(const std::string &native, int flags, int mode = 0666);

// The error number of a file refused for its kind, which SystemErrorText
// tells apart from the system's own use of it.
inline constexpr int kSpecialFileError = 29; // ESPIPE

// The system's words for the error number, and for kSpecialFileError the
// reason of the refusal.
std::string SystemErrorText(int error);

// True when the open descriptor or the native path (links followed) is a
// pipe, a socket or a block device: a file the programs neither read nor
// write.
bool IsSpecialFile(int fd);
bool IsSpecialPath(const std::string &native);
