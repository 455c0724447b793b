/*
 * Ends the program with exit code 1 when a report could not be saved. The document form of
 * EndUnwrittenReport takes the file name and error number from the document and hands them to the
 * form that builds the message for FatalStop.
 */
#include "pdfsavefailure.h"

#include <cstring>
#include <iostream>

#include "filestop.h"
#include "platform/console.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"
#include "runlog.h"

void EndUnwrittenReport(const std::string &what, const std::string &file, int error) {
  const std::string native = NativePath(file);
  // Error 0 means no system cause is known, so the line naming one is left out.
  const std::string cause =
      error != 0 ? "ERROR: " + native + ": " + std::strerror(error) + "\n" : std::string();
  FatalStop("\n" + cause + "ERROR: The " + what + " " + native + " could not be written\n",
            LogIsOpen());
}

void EndUnwrittenReport(const std::string &what, const PdfDoc &doc) {
  EndUnwrittenReport(what, doc.Output(), doc.FileError());
}

bool FailedOnFile(const PdfDoc &doc) { return doc.FileError() != 0; }

void EndFailedSave(const std::string &message, bool pause) {
  std::cout << "\n" << message << "\n\n\n" << std::flush;
  if (pause)
    ConsolePause();
  ExitProgram(1);
}
