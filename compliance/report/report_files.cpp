#include "report_files.h"

#include "common/runlog.h"
#include "platform/filekind.h"
#include "platform/nativepath.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

constexpr std::size_t kExtensionLength = 4;

std::string Stem(const std::string &inputFile) {
  const std::size_t keep =
      inputFile.size() >= kExtensionLength ? inputFile.size() - kExtensionLength : 0;
  return inputFile.substr(0, keep);
}

// Ahora's text with its line end as CR LF.
std::string DateLine() {
  std::string date = Ahora();
  if (!date.empty() && date.back() == '\n')
    date.pop_back();
  return date + "\r\n";
}

} // namespace

std::string ReportPdfName(const std::string &inputFile) { return Stem(inputFile) + ".pdf"; }

std::string ReportKeyFileName(const std::string &inputFile) {
  return Stem(inputFile) + "_pdfkey.txt";
}

std::string ReportKeyFileText() {
  return std::string("TOLVEK Version: ") + kTolvekVersion + "\r\n" + "PDF security code: \r\n" +
         "Generated: " + DateLine();
}

bool SameFile(const std::string &a, const std::string &b) { return NamesSameFile(a, b); }

} // namespace tolvek
