#include "runlog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "files/filekind.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "files/openwrite.h"
#include "files/textfile.h"
#include "files/wholefile.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/programend.h"

namespace runlog {
std::ostringstream os;
std::string fileLOG;
} // namespace runlog

namespace {

// What the last WriteLog left: the log file's path, the log text it holds and
// the file's size on disk.
struct WrittenLog {
  std::string path;
  std::string text;
  std::uintmax_t size = 0;
};
WrittenLog written;

// Whether the log file still holds exactly the text the last WriteLog wrote
// and the log has only grown since, so that adding the rest gives the same file.
bool OnlyGrown(const std::string &text) {
  if (written.path.empty() || written.path != runlog::fileLOG ||
      text.size() < written.text.size() || text.compare(0, written.text.size(), written.text) != 0)
    return false;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(NativePath(runlog::fileLOG), error);
  return !error && size == written.size;
}

// The folder that holds a path, absolute where it can be made so.
std::string FolderOf(const std::string &native) {
  const std::filesystem::path path(native);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  std::string text = (error ? folder : absolute.lexically_normal()).string();
  if (text.size() > 1 && text.back() == '/')
    text.pop_back();
  return text;
}

// The log itself cannot be written. Where the folder refuses it, the folder
// is named with what to do; any other cause stops as every file does.
[[noreturn]] void StopOnLogFile(const char *what, const std::string &native, const int error) {
  if (error != EACCES && error != EPERM && error != EROFS)
    StopOnFile(what, native, error);
  std::cout.flush();
  const std::string cause = error != 0 ? ": " + SystemErrorText(error) : std::string();
  std::fprintf(stderr,
               "ERROR: The run log %s cannot be written in the folder %s%s\n%s %s\n"
               "The run writes its log in that folder: run it from a folder you may write "
               "to, or give a folder you may write to as the log folder (the third line of "
               "the ini file given with /I).\n",
               native.c_str(), FolderOf(native).c_str(), cause.c_str(), what, native.c_str());
  ExitProgram(1);
}
} // namespace

// The line goes to the error stream and, where a log is open and the file is
// not the log itself, into the log too. A log that cannot be written then
// stops here again, with the log's own name.
void StopOnFile(const char *what, const std::string &name, int error, const std::string &advice) {
  static bool stopping = false;
  // On a line of its own, also after a progress text without a line end, on
  // the console as in the log.
  const std::string sent = runlog::os.str();
  const bool midLine = !sent.empty() && sent.back() != '\n';
  if (midLine)
    std::cout << '\n';
  std::cout.flush();
  const std::string cause =
      error != 0 ? "ERROR: " + name + ": " + SystemErrorText(error) + "\n" : std::string();
  const std::string advised = advice.empty() ? std::string() : advice + "\n";
  std::fprintf(stderr, "%s%s %s\n%s", cause.c_str(), what, name.c_str(), advised.c_str());
  std::fflush(stderr);
  if (!stopping && LogIsOpen() && name != NativePath(runlog::fileLOG) && name != runlog::fileLOG) {
    stopping = true;
    if (midLine)
      runlog::os << "\n";
    runlog::os << cause << what << " " << name << "\n" << advised;
    WriteLog();
  }
  std::exit(1);
}

std::string RefusedFolderAdvice(const std::string &native, const int error) {
  if (error != EACCES && error != EPERM && error != EROFS)
    return {};
  return "The run writes its files in the folder " + FolderOf(native) +
         ", which refused this one: make that folder and the run's files in it writable for "
         "you, or copy the input into a folder you may write to and run it there.";
}

void SendLog(const std::string &text) {
  runlog::os << text;
  WriteConsole(text);
}

void NoteLog(const std::string &text) { runlog::os << text; }

void SetFileLog(const std::string &path) { runlog::fileLOG = path; }

namespace {

// Says in the log that the file at the native path replaced a link there.
void LogReplacedLink(const std::string &native) {
  SendLog(native + " was a link: the file now takes its place, and what the link led to is left "
                   "as it was\n");
}

// The warning when a set is under its names but its folder's last sync
// failed (the folder and record native, the system's error number), and its
// sending to the log and console.
std::string UnsyncedSetText(const std::string &folder, const std::string &record, int error) {
  return "WARNING: The files of a set are written under their names in " + folder +
         ", but the folder could not be synced to the disk (" + SystemErrorText(error) +
         "): they may not outlast a power cut. Their commit record " + record +
         " stays, so that the next run finds them in place or finishes them\n";
}

void LogUnsyncedSet(const std::string &folder, const std::string &record, int error) {
  SendLog(UnsyncedSetText(folder, record, error));
}

// Every program that commits a file says where an output replaced a link,
// and where a set is in place but not yet on the disk for sure.
[[maybe_unused]] const bool kLinksLogged = (SetReplacedLinkNotice(LogReplacedLink), true);
[[maybe_unused]] const bool kUnsyncedLogged = (SetUnsyncedSetNotice(LogUnsyncedSet), true);

} // namespace

bool LogIsOpen() { return !runlog::fileLOG.empty() && written.path == runlog::fileLOG; }

// The file holds the whole log after every call; when it already holds the
// log up to an earlier call, only the text sent since is added to it.
void WriteLog() {
  // A link at the log's name is replaced by the file, never written through.
  const std::string native = NativePath(runlog::fileLOG);
  struct stat status {};
  if (written.path != runlog::fileLOG && ::lstat(native.c_str(), &status) == 0 &&
      S_ISLNK(status.st_mode) && ::unlink(native.c_str()) == 0)
    LogReplacedLink(native);
  const std::string text = runlog::os.str();
  const bool append = OnlyGrown(text);
  if (append && text.size() == written.text.size())
    return;
  const std::string added = InsertCR(append ? text.substr(written.text.size()) : text);
  // Opened without waiting: a pipe at the log's name that no program reads
  // is a log that cannot be opened, not a run that hangs.
  const int fd = OpenForWriting(native, O_CREAT | O_NOFOLLOW | (append ? O_APPEND : O_TRUNC));
  std::FILE *const out = fd < 0 ? nullptr : ::fdopen(fd, "wb");
  if (out == nullptr) {
    const int error = errno;
    if (fd >= 0)
      ::close(fd);
    StopOnLogFile("Could not open file", native, error);
  }
  written.path.clear(); // until the file is known to be whole
  bool whole = std::fwrite(added.data(), 1, added.size(), out) == added.size() &&
               std::fflush(out) == 0 && !std::ferror(out);
  int error = errno;
  if (std::fclose(out) != 0 && whole) {
    whole = false;
    error = errno;
  }
  if (!whole)
    StopOnLogFile("Could not write file", native, error);
  written.size = (append ? written.size : 0) + added.size();
  written.text = text;
  written.path = runlog::fileLOG;
}

std::string Ahora() { return AsctimeText(ClockNow()); }

void assure(const std::ifstream &in, const std::string &name) {
  if (!in.is_open() || NamesDirectory(name))
    StopOnFile("Could not open file", name, InputError(name).RefusalCode());
}

void assure_not_refused(const std::string &name) {
  if (const int code = InputError(name).RefusalCode())
    StopOnFile("Could not open file", name, code);
}

void assure_read(const std::ifstream &in, const std::string &name) {
  if (in.bad())
    StopOnFile("Could not read file", name);
}

void assure(const std::ofstream &out, const std::string &name) {
  if (!out.is_open())
    StopOnFile("Could not open file", name);
}

void assure(const std::FILE *file, const std::string &name) {
  if (file == nullptr)
    StopOnFile("Could not open file", name, InputError(name).RefusalCode());
}

void assure_closed(std::ofstream &out, const std::string &name) {
  out.close();
  if (out.fail())
    StopOnFile("Could not write file", name);
}
