// The advisory report's information, finishing, save check and digest.
#include "pdf_adv_work.h"
#include "pdf_shared/pdf_finish.h"

namespace qorgen {

std::string AdvFinish(const ADVIR &record, AdvWork &work, const std::string &key,
                      OutputSet *outputs) {
  PdfDocInfo info;
  info.title = "Advisory Report";
  info.author = "MORVANE";
  info.creator = "QORgen ";
  info.subject = record.C_REG_NUMBER;
  info.keywords = "Advisory Report Energy Performance Certificate";
  std::string saved;
  const bool ok = FinishReport(work.doc, info, saved, outputs);
  work.doc.Discard();
  if (!ok)
    EndUnsavedReport(work.doc, "advisory report", false);
  // The digest covers exactly the bytes written.
  return ReportDigest(key, saved);
}

} // namespace qorgen
