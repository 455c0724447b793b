#pragma once
#include <csignal>
#include <string>

// Temporaries not yet committed or removed, each by its name in an open
// folder. They are removed at exit and on SIGTERM or SIGINT (the signal then
// ends the program as it would have), so that a run ended by a stop or a
// signal leaves none behind. The folder's descriptor must stay open while
// its name is pending.
void AddPendingFile(int directory, const std::string &name);
void ForgetPendingFile(int directory, const std::string &name);
// True when the name in the open folder is one of this process's pending
// temporaries (the folder compared by its device and inode).
bool IsPendingFile(int directory, const std::string &name);
// Removes the temporaries still pending now, as the exit handler does, for
// an end that runs no exit handlers.
void RemovePendingFiles();

// Holds SIGTERM and SIGINT back while it lives: one that comes meanwhile
// takes effect when the hold ends, so that the steps in between are never
// cut by it.
class SignalHold {
public:
  SignalHold();
  ~SignalHold();
  SignalHold(const SignalHold &) = delete;
  SignalHold &operator=(const SignalHold &) = delete;

private:
  sigset_t previous_;
};
