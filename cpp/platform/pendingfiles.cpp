#include "pendingfiles.h"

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

// Never destroyed, as the exit handler may run after static destructors. It
// changes only while the ending signals are held, so that their handler
// never sees it half changed.
std::vector<std::string> *pending = nullptr;

void RemovePending() {
  for (const std::string &name : *pending)
    ::unlink(name.c_str());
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

std::vector<std::string> &Pending() {
  if (pending == nullptr) {
    pending = new std::vector<std::string>;
    InstallHandlers();
  }
  return *pending;
}

} // namespace

void AddPendingFile(const std::string &name) {
  const SignalHold hold;
  Pending().push_back(name);
}

void ForgetPendingFile(const std::string &name) {
  const SignalHold hold;
  std::vector<std::string> &list = Pending();
  const auto at = std::find(list.begin(), list.end(), name);
  if (at != list.end())
    list.erase(at);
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
