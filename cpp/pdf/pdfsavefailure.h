#pragma once
#include <string>

#include "pdfdoc.h"

// The last act of a report that could not be written: on standard output only
// a line end, the message and three line ends; the console pause when asked
// for; then the program ends with exit code 1, so that nothing after the
// report is written and the run is not taken for a complete one.
[[noreturn]] void EndFailedSave(const std::string &message, bool pause);

// The stop of a report that was made but could not be written whole (a full
// disk, a name the system refuses): the system's cause, "ERROR: <file>:
// <cause>", when its error number is known, then "ERROR: The <what> <file>
// could not be written", the file by its native path, on the console and in
// the run log; exit code 1.
[[noreturn]] void EndUnwrittenReport(const std::string &what, const std::string &file,
                                     int error = 0);

// The same for a document whose save failed on its file, with the console
// pause after the message when asked for.
[[noreturn]] void EndUnwrittenReport(const std::string &what, const PdfDoc &doc,
                                     bool pause = false);

// The text of that stop, from its first line end to its last.
std::string UnwrittenReportText(const std::string &what, const std::string &file, int error);

// True when the document's save failed on its file (it could not be made,
// written or put under its name), not in the library.
bool FailedOnFile(const PdfDoc &doc);
