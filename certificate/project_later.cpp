// Steps of the run in their least form: later work fills them in.
#include "PROJECT.h"

namespace qorgen {

namespace {
// The input name with its last four characters replaced by the suffix.
std::string OutputName(const std::string &inputFile, const std::string &suffix) {
  return inputFile.substr(0, inputFile.size() - 4) + suffix;
}
} // namespace

void PROJECT::PDF_QOR_Report_IR(const std::string &inputFile) {
  store.ModKey(general_index, "PATH-FILE-QORPDF", OutputName(inputFile, "[qor].pdf"));
}

void PROJECT::PDF_SADV_Report(const std::string &) {}

} // namespace qorgen
