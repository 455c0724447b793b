#include "fatal.h"
#include "fatalnote.h"

#include "platform/programend.h"
#include "runlog.h"

namespace {

void (*stopNote)(const std::string &) = nullptr;

} // namespace

void SetFatalStopNote(void (*note)(const std::string &message)) { stopNote = note; }

void FatalStop(const std::string &message, bool rewriteLog) {
  SendLog(message);
  if (void (*const note)(const std::string &) = stopNote) {
    stopNote = nullptr;
    note(message);
  }
  if (rewriteLog)
    WriteLog();
  ExitProgram(1);
}
