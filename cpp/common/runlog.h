#pragma once
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

// The run log of the program: what it sent, and the path of its log file.
namespace runlog {
extern std::ostringstream os; // every text sent, in order, for the whole run
extern std::string fileLOG;   // path of the log file
} // namespace runlog

// Appends the text to the in-memory log and echoes it to the console
// (WriteConsole, which sends progress marks in bursts); adds no line end of
// its own.
void SendLog(const std::string &text);

// Appends the text to the in-memory log only: a note for the log file that
// means nothing on the console.
void NoteLog(const std::string &text);

void SetFileLog(const std::string &path);

// Leaves the log file holding the whole log so far and nothing else, each line
// end as CR LF; a call with nothing new sent since the last one writes nothing.
void WriteLog();

// True once the run has written its log file (a stop then adds to it).
bool LogIsOpen();

// Ends the program after a failed file: "<what> <name>" and a line end on the
// error stream and, where a log is open and the file is not the log itself,
// in the log as well; exit code 1. A known system error number puts the
// system's words for it on a line before: "ERROR: <name>: <cause>". The
// advice, when given, is the line after, saying what to do. A progress text
// left without its line end is ended first, on the console and in the log.
[[noreturn]] void StopOnFile(const char *what, const std::string &name, int error = 0,
                             const std::string &advice = std::string());

// What to do when the folder refused a file the run writes (native path, the
// system's error number): the folder and the fix; empty for another cause.
std::string RefusedFolderAdvice(const std::string &native, int error);

// Local date and time, asctime layout with a zero-padded day, ending in a line end.
std::string Ahora();

// File-open guard: "Could not open file %s\n" on the error stream and exit
// code 1 when the stream did not open, or when the name of a file to be read
// is a directory; nothing otherwise. A file refused for its kind or size has
// its cause on a line before: "ERROR: <name>: <cause>".
void assure(const std::ifstream &in, const std::string &name);
void assure(const std::ofstream &out, const std::string &name);
void assure(const std::FILE *file, const std::string &name);

// The stop of assure, with its cause, when the file to be read, which may
// also be missing, is there but refused for its kind or size (a pipe, a
// device, a file past the input limit).
void assure_not_refused(const std::string &name);

// "Could not read file %s\n" on the error stream and exit code 1 when a read
// of the opened file failed, so that a cut text is never taken for the file.
void assure_read(const std::ifstream &in, const std::string &name);

// Closes a written file and ends the program with exit code 1 when a write or
// the close failed, so that a lost file is never taken for a written one.
void assure_closed(std::ofstream &out, const std::string &name);
