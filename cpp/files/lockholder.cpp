/*
 * Builds the words that tell a user what holds a lock. Text read from a lock file is checked
 * strictly before its parts are used, and the process is looked up only when the host is this one,
 * since a pid means nothing on another machine. The other two texts name a lock file by its path
 * and say when to remove it.
 */
#include "lockholder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "ownfile.h"
#include "tempname.h"

namespace {

std::string ProcessName(long pid) {
  // When the process is gone or there is no /proc, the open fails and the name stays empty.
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

} // namespace

std::string LockHolderOfText(const std::string &text) {
  const std::size_t at = text.find('@');
  const std::size_t end = text.find('\n');
  const std::string number = text.substr(0, at);
  // Only one complete line passes: "4711@box" with its newline has at 4, end 8 and size 9. At most
  // nine digits keep the number within a 32-bit pid, and refusing a leading zero also refuses pid
  // 0.
  if (at == std::string::npos || end == std::string::npos || end != text.size() - 1 ||
      end == at + 1 || number.empty() || number.size() > 9 || number.front() == '0' ||
      number.find_first_not_of("0123456789") != std::string::npos)
    return "a process that has not named itself in the lock file";
  std::string host = text.substr(at + 1, end - at - 1);
  // Control bytes in the file's text must not reach the message.
  for (char &c : host)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      c = '?';
  const long pid = std::atol(number.c_str());
  std::string named = "process " + number;
  if (host == ThisHost()) {
    // Only the user can open the file: a process that the ended one started
    // holds it.
    const bool alive = ProcessAlive(static_cast<pid_t>(pid));
    // A live process whose name cannot be read is still given, by number and host alone.
    const std::string name = alive ? ProcessName(pid) : "";
    if (!name.empty())
      named += " (" + name + ")";
    else if (!alive)
      return named + " on " + host +
             ", which has ended (a process it started still holds the lock)";
  }
  return named + " on " + host;
}

std::string RefusedLockFileText(const std::string &path, const struct stat &status,
                                const std::string &fault) {
  const std::string owner = UserText(status.st_uid);
  const std::string fix =
      status.st_uid == ::geteuid()
          ? "it is the running user's own: remove it and run again"
          : "once no run of " + owner +
                " is going on in the folder, remove it (the folder lets every user who may "
                "write in it do so) and run again";
  return "the file " + path + " of the user " + owner +
         ", which the programs do not take as their lock (" + fault + "; " + fix + ")";
}

std::string OpenedLockFileText(const std::string &path) {
  return "the file " + path +
         " of the running user, which other users could open until this run made it 0600: a "
         "process that opened it before may hold it; once no run of the running user is going "
         "on in the folder, remove it and run again";
}
