// Steps of the run in their least form: later work fills them in.
#include "PROJECT.h"
#include "pdf_finish.h"

namespace qorgen {

void PROJECT::PDF_SADV_Report(const std::string &) {}

} // namespace qorgen
