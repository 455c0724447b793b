#pragma once
#include <sys/types.h>

#include <string>

// Names of the files a process keeps beside its outputs while it writes and
// commits them: ".~<pid>-<n>@<host><ending>", n counting up in the process,
// so that the process and the machine that left one are known by its name.
// Base names, made and used relative to their folder.
std::string ProcessFileName(const char *ending);

// A host name as it enters those names: letters, digits, '.' and '-' as
// they are, every other byte (including '_') as '_' and its two lowercase
// hex digits, so that two names never give one text. At most 64 bytes of
// the name are taken (the most a host name has).
std::string EncodeHostName(const std::string &name);
// This machine's name, so encoded.
const std::string &ThisHost();

// The process and host of a name of exactly that form with this ending;
// false for any other name.
bool ProcessOfFileName(const std::string &name, const char *ending, pid_t &pid, std::string &host);

// True while a process with this number exists (or cannot be told not to).
bool ProcessAlive(pid_t pid);
// Whether a process with this number exists: kUnknown, with errno set, when
// the test itself fails (anything but a process found or none there).
enum class ProcessState { kAlive, kEnded, kUnknown };
ProcessState ProcessStateOf(pid_t pid);

// Creates a new file "ProcessFileName(ending)" in the open folder with this
// mode, skipping every name already taken: its descriptor, with its name;
// -1 with errno set when none could be made.
int CreateProcessFile(int directory, const char *ending, int mode, std::string &name);

// A name "ProcessFileName(ending)" that nothing in the open folder has yet
// (a leftover under a name of this number is left and the next one taken).
std::string FreeProcessFileName(int directory, const char *ending);
