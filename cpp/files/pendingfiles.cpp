#include "pendingfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT};

sigset_t EndingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals)
    sigaddset(&set, signal);
  return set;
}

struct PendingFile {
  int directory;
  std::string name;
  bool operator==(const PendingFile &other) const {
    return directory == other.directory && name == other.name;
  }
};

// Never destroyed, as the exit handler may run after static destructors. It
// changes only while the ending signals are held, so that their handler
// never sees it half changed.
std::vector<PendingFile> *pending = nullptr;

void RemovePending() {
  for (const PendingFile &file : *pending)
    ::unlinkat(file.directory, file.name.c_str(), 0);
}

// Removes the temporaries, then lets the signal end the program as it would
// have without the handler (the handler was installed with SA_RESETHAND).
void OnEndingSignal(int signal) {
  RemovePending();
  ::raise(signal);
}

void InstallHandlers() {
  std::atexit(RemovePending);
  for (const int signal : kEndingSignals) {
    struct sigaction current {};
    // A signal the program was started to ignore stays ignored.
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
      continue;
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_mask = EndingSignals();
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

std::vector<PendingFile> &Pending() {
  if (pending == nullptr) {
    pending = new std::vector<PendingFile>;
    InstallHandlers();
  }
  return *pending;
}

} // namespace

void AddPendingFile(int directory, const std::string &name) {
  const SignalHold hold;
  Pending().push_back({directory, name});
}

void ForgetPendingFile(int directory, const std::string &name) {
  const SignalHold hold;
  std::vector<PendingFile> &list = Pending();
  const auto at = std::find(list.begin(), list.end(), PendingFile{directory, name});
  if (at != list.end())
    list.erase(at);
}

bool IsPendingFile(int directory, const std::string &name) {
  struct stat folder {};
  if (pending == nullptr || ::fstat(directory, &folder) != 0)
    return false;
  const SignalHold hold;
  for (const PendingFile &file : *pending) {
    struct stat other {};
    if (file.name == name && ::fstat(file.directory, &other) == 0 &&
        other.st_dev == folder.st_dev && other.st_ino == folder.st_ino)
      return true;
  }
  return false;
}

void RemovePendingFiles() {
  const SignalHold hold;
  if (pending != nullptr) {
    RemovePending();
    pending->clear();
  }
}

SignalHold::SignalHold() {
  const sigset_t set = EndingSignals();
  ::sigprocmask(SIG_BLOCK, &set, &previous_);
}

SignalHold::~SignalHold() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }
