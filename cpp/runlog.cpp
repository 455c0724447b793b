/*
 * Gathers the run's log text in memory while echoing it to standard output, and writes it to a
 * file when WriteLog is called. SetFileLog has to run before WriteLog, which takes the path from
 * shared state. The assure checks end the process with status 1 on failure, so a caller goes on
 * only after the check has passed.
 */
#include "runlog.h"

#include <cstdlib>
#include <iostream>

#include "platform/clock.h"
#include "platform/filekind.h"
#include "platform/nativepath.h"
#include "platform/textfile.h"

namespace runlog {
std::ostringstream os;
std::string fileLOG;
} // namespace runlog

namespace {
[[noreturn]] void StopOnFile(const char *what, const std::string &name) {
  // Flushed first so that progress text already sent comes out ahead of the error message.
  std::cout.flush();
  std::fprintf(stderr, "%s %s\n", what, name.c_str());
  std::fflush(stderr);
  std::exit(1);
}
} // namespace

void SendLog(const std::string &text) {
  runlog::os << text;
  std::cout << text << std::flush;
}

void SetFileLog(const std::string &path) { runlog::fileLOG = path; }

void WriteLog() {
  // The buffer is not emptied, so a second call replaces the file with the whole log so far.
  std::ofstream out(NativePath(runlog::fileLOG), std::ios::binary | std::ios::trunc);
  assure(out, runlog::fileLOG);
  out << InsertCR(runlog::os.str());
  assure_closed(out, runlog::fileLOG);
}

std::string Ahora() { return AsctimeText(ClockNow()); }

void assure(const std::ifstream &in, const std::string &name) {
  // On some platforms opening a directory for reading succeeds, so is_open alone is not enough.
  if (!in.is_open() || NamesDirectory(name))
    StopOnFile("Could not open file", name);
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
    StopOnFile("Could not open file", name);
}

void assure_closed(std::ofstream &out, const std::string &name) {
  // Closing flushes the last buffered bytes, so a full disk may show only here; an earlier failed
  // write also still counts.
  out.close();
  if (out.fail())
    StopOnFile("Could not write file", name);
}
