// Steps of the run in their least form: later work fills them in.
#include "PROJECT.h"
#include "pdf_finish.h"

namespace qorgen {

void PROJECT::PDF_ADV_Report_IR(const std::string &inputFile) {
  store.ModKey(general_index, "PATH-FILE-ADVPDF", ReportFileName(inputFile, ReportKind::Advisory));
}

void PROJECT::PDF_SADV_Report(const std::string &) {}

} // namespace qorgen
