#pragma once
#include <string>

#include "filekind.h"

// Opens the native path for writing with these open flags (O_WRONLY is
// added), never waiting and never writing to what could make a write wait
// for good: a file of kind kSpecial at the path (a pipe, a socket or a block
// device, also one that a program reads) is refused with errno set to
// kSpecialFileError, the refusal's own code; a character device (such as
// /dev/null) is taken. The descriptor returned writes as a blocking one; -1
// with errno set on failure.
int OpenForWriting(const std::string &native, int flags, int mode = 0666);
