#pragma once
#include <string>

// Opens the native path for writing with these open flags (O_WRONLY is
// added), never waiting: a pipe that no program reads fails at once (ENXIO)
// instead of blocking the run. The descriptor returned writes as a blocking
// one; -1 with errno set on failure.
int OpenForWriting(const std::string &native, int flags, int mode = 0666);
