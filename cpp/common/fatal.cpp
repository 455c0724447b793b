/*
 * Ends the program on a fatal condition: the message goes to the log, then to the registered note,
 * and the log file is written last if asked.
 */
#include "fatal.h"
#include "fatalnote.h"

#include "platform/programend.h"
#include "refusals.h"
#include "runlog.h"

namespace {

void (*stopNote)(const std::string &, std::size_t) = nullptr;

} // namespace

void SetFatalStopNote(void (*note)(const std::string &message, std::size_t errors)) {
  stopNote = note;
}

void StopCountingErrors(const std::string &message, const std::size_t errors,
                        const bool rewriteLog) {
  SendLog(message);
  if (void (*const note)(const std::string &, std::size_t) = stopNote) {
    stopNote = nullptr;
    note(message, errors);
  }
  if (rewriteLog)
    WriteLog();
  ExitProgram(1);
}

void FatalStop(const std::string &message, bool rewriteLog) {
  // The refusals the reading recorded before this stop come first.
  const std::size_t refusals = RecordedRefusalCount();
  // Counted beforehand because the order in which arguments are evaluated is unspecified; the
  // added 1 is this stop's own message.
  StopCountingErrors(TakeRecordedRefusals() + message, refusals + 1, rewriteLog);
}
