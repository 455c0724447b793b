#include "pdfsavefailure.h"

#include <iostream>

#include "filestop.h"
#include "platform/console.h"
#include "platform/fatal.h"
#include "runlog.h"

void EndUnwrittenReport(const std::string &what, const std::string &file) {
  FatalStop("\nERROR: The " + what + " " + file + " could not be written\n", LogIsOpen());
}

bool FailedInWriting(const PdfDoc &doc) { return doc.ErrorNo() == HPDF_FILE_IO_ERROR; }

void EndFailedSave(const std::string &message, bool pause) {
  std::cout << "\n" << message << "\n\n\n" << std::flush;
  if (pause)
    ConsolePause();
  ExitProgram(1);
}
