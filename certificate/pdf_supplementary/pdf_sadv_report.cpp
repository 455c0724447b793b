// The supplementary recommendations report: document, flow, finishing and
// the rating object's report keywords.
#include "PROJECT.h"
#include "commandline.h"
#include "common/runlog.h"
#include "pdf/pdfsavefailure.h"
#include "pdf/pdftextstate.h"
#include "pdf_sadv_work.h"
#include "pdf_shared/pdf_finish.h"

namespace qorgen {

namespace {
constexpr const char *kEncoding = "ISO8859-15";

// False when the report could not be written; `error` then holds the
// system's error number of its file, when that was the cause.
bool WriteReport(const PROJECT &project, const std::string &file, OutputSet &outputs, int &error) {
  SadvWork work;
  error = 0;
  if (!work.doc.Create(file, PdfLayout{HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT},
                       PdfDocFonts::kBoldOnly))
    return false;
  // The lines of the report's sections are drawn together, not one by one.
  work.doc.BatchDrawing();
  work.regular = DocumentFont(work.doc, "Helvetica", kEncoding);
  work.bold = DocumentFont(work.doc, "Helvetica-Bold", kEncoding);
  SadvFirstPage(project, work, Ahora());
  work.data.X = 95;
  work.data.Y = 580;
  work.data.LabelWidth = 250;
  SadvCategories(project, work);
  SadvPagePasses(work);

  PdfDocInfo info;
  info.title = "Building Advisory Report.";
  info.author = "MORVANE";
  info.creator = std::string("QORgen ") + kQorgenVersion;
  info.subject = project.store.Vtext(project.general_index, "C-REG-NUMBER");
  info.keywords = "Advisory Report Energy Performance Certificate";
  std::string saved;
  const bool ok = FinishReport(work.doc, info, saved, &outputs);
  error = work.doc.FileError();
  work.doc.Discard();
  return ok;
}
} // namespace

void PROJECT::PDF_SADV_Report(const std::string &inputFile) {
  const std::string file = ReportFileName(inputFile, ReportKind::Supplementary);
  // Nothing is written after a report that could not be saved.
  int error = 0;
  if (!WriteReport(*this, file, outputs, error))
    EndUnwrittenReport("supplementary report", file, error);
  const int q = qors.front().object_index;
  store.ModKey(q, "REC-REP-TITLE", "Building Advisory Report");
  store.ModKey(q, "REC-REP-REFERENCE", "Insert Unique Reference here");
  store.ModKey(q, "REC-REP-DATE", Ahora());
}

} // namespace qorgen
