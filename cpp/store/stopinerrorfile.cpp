#include "stopinerrorfile.h"

#include "common/runlog.h"
#include "platform/fatalnote.h"
#include "platform/openread.h"
#include "ruvo.h"
#include "textformat/filetext.h"

namespace {

bool keepNext = false;     // the next reading keeps the stops
std::string errorFilePath; // the error file that a stop is added to

// Within the stop itself: a file that cannot be read or written leaves the
// error file as it was and says so; the stop goes on.
void AddStopToErrorFile(const std::string &message) {
  std::string text;
  bool opened = false;
  const bool read = !ReadInput(errorFilePath, text, opened).Failed();
  if (!read || !TryWriteFileText(errorFilePath, ErrorFileWithStop(text, message)))
    SendLog("ERROR: The stop could not be added to " + errorFilePath + "\n");
}

} // namespace

void KeepStopsOfNextReading() { keepNext = true; }

void ReadingListed(const RUVO &store) {
  if (!keepNext)
    return;
  keepNext = false;
  errorFilePath = store.errfile;
  SetFatalStopNote(&AddStopToErrorFile);
}

void ForgetKeptStops() {
  keepNext = false;
  SetFatalStopNote(nullptr);
}
