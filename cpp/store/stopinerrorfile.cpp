#include "stopinerrorfile.h"

#include "common/fatalnote.h"
#include "common/runlog.h"
#include "files/openread.h"
#include "ruvo.h"
#include "textformat/filetext.h"

namespace {

bool keepNext = false;       // the next reading keeps the stops
std::string errorFilePath;   // the error file that a stop is added to
std::string listingPath;     // the listing, whose counts follow the error file's
RUVO *listedStore = nullptr; // the store that wrote them

// Within the stop itself: a file that cannot be read or written stays as it
// was and the log says so; the stop goes on.
void AddStopTo(const std::string &path, const std::string &message, const std::size_t errors) {
  std::string text;
  bool opened = false;
  const bool read = !ReadInput(path, text, opened).Failed();
  if (!read || !TryWriteFileText(path, RUVO::ErrorFileWithStop(text, message, errors)))
    SendLog("ERROR: The stop could not be added to " + path + "\n");
}

void AddStopToErrorFile(const std::string &message, const std::size_t errors) {
  // The warnings found before the stop stand before it.
  if (listedStore != nullptr)
    listedStore->ListLateFindings();
  AddStopTo(errorFilePath, message, errors);
  AddStopTo(listingPath, message, errors);
}

} // namespace

void KeepStopsOfNextReading() { keepNext = true; }

void ReadingListed(RUVO &store) {
  if (!keepNext)
    return;
  keepNext = false;
  listedStore = &store;
  errorFilePath = store.errfile;
  listingPath = store.bdlfile;
  SetFatalStopNote(&AddStopToErrorFile);
}

void ForgetKeptStops() {
  keepNext = false;
  errorFilePath.clear();
  listingPath.clear();
  listedStore = nullptr;
  SetFatalStopNote(nullptr);
}

void KeepStop(const std::string &message) {
  if (errorFilePath.empty())
    return;
  AddStopToErrorFile(message, 1);
  // A later fatal stop of the same run adds nothing more.
  ForgetKeptStops();
}
