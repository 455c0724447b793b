/*
 * Names the report and its key file after the input and composes the key file's text. Both names
 * take the same route through ReplacedExtension and differ in the ending alone.
 */
#include "report_files.h"

#include "common/derived_name.h"
#include "common/runlog.h"
#include "files/filekind.h"
#include "files/nativepath.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

// Ahora's text with its line end as CR LF.
std::string DateLine() {
  // Dropping Ahora's own newline first keeps the result at one line end; an empty date gives just
  // CR LF.
  std::string date = Ahora();
  if (!date.empty() && date.back() == '\n')
    date.pop_back();
  return date + "\r\n";
}

} // namespace

std::string ReportPdfName(const std::string &inputFile) {
  return ReplacedExtension(inputFile, ".pdf", ShortName::kDropped);
}

std::string ReportKeyFileName(const std::string &inputFile) {
  return ReplacedExtension(inputFile, "_pdfkey.txt", ShortName::kDropped);
}

std::string ReportKeyFileText() {
  return std::string("TOLVEK Version: ") + kTolvekVersion + "\r\n" + "PDF security code: \r\n" +
         "Generated: " + DateLine();
}

bool SameFile(const std::string &a, const std::string &b) { return NamesSameFile(a, b); }

} // namespace tolvek
