/*
 * Builds the message for a report that could not be saved and ends the run with exit code 1.
 * Without a pause the message goes through FatalStop; with one, the steps are taken here so that
 * the pause falls between the message and the exit.
 */
#include "pdfsavefailure.h"

#include <cstring>
#include <iostream>

#include "common/fatal.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/openwrite.h"
#include "platform/console.h"
#include "platform/programend.h"
#include "store/stopinerrorfile.h"

std::string UnwrittenReportText(const std::string &what, const std::string &file, int error) {
  const std::string native = NativePath(file);
  // An error number of 0 means the cause is unknown, and its line is left out.
  const std::string cause =
      error != 0 ? "ERROR: " + native + ": " + SystemErrorText(error) + "\n" : std::string();
  return "\n" + cause + "ERROR: The " + what + " " + native + " could not be written\n";
}

void EndUnwrittenReport(const std::string &what, const std::string &file, int error) {
  FatalStop(UnwrittenReportText(what, file, error), LogIsOpen());
}

void EndUnwrittenReport(const std::string &what, const PdfDoc &doc, bool pause) {
  // The call under this test does not return, so the steps below run only with a pause.
  if (!pause)
    EndUnwrittenReport(what, doc.Output(), doc.FileError());
  const std::string text = UnwrittenReportText(what, doc.Output(), doc.FileError());
  // The message is sent before WriteLog runs, and the log is dealt with before the pause.
  SendLog(text);
  if (LogIsOpen())
    WriteLog();
  KeepStop(text);
  ConsolePause();
  ExitProgram(1);
}

bool FailedOnFile(const PdfDoc &doc) { return doc.FileError() != 0; }

void EndFailedSave(const std::string &message, bool pause) {
  std::cout << "\n" << message << "\n\n\n" << std::flush;
  KeepStop(message);
  if (pause)
    ConsolePause();
  ExitProgram(1);
}
