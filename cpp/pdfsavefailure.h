#pragma once
#include <string>

#include "pdfdoc.h"

// The last act of a report that could not be written: on standard output only
// a line end, the message and three line ends; the console pause when asked
// for; then the program ends with exit code 1, so that nothing after the
// report is written and the run is not taken for a complete one.
[[noreturn]] void EndFailedSave(const std::string &message, bool pause);

// The stop of a report that was made but could not be written whole (a full
// disk, a name the system refuses): "ERROR: The <what> <file> could not be
// written" on the console and in the run log, then exit code 1.
[[noreturn]] void EndUnwrittenReport(const std::string &what, const std::string &file);

// True when the document's save failed in writing its bytes, not in taking
// the file's name.
bool FailedInWriting(const PdfDoc &doc);
