#include "report_pdf.h"

#include "common/fatal.h"
#include "common/filestop.h"
#include "common/runlog.h"
#include "files/wholefile.h"
#include "pdf/pdfsavefailure.h"
#include "report_admin.h"
#include "report_c1.h"
#include "report_files.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

// Report name and key-file name of one run.
struct ReportNames {
  std::string input;
  std::string pdf;
  std::string key;
};

// A report that cannot be finished: the library's error line is out; neither
// the report nor its key file took its name.
[[noreturn]] void AbandonReport(const ReportNames &names) {
  EndUnwrittenReport("compliance report", names.pdf);
}

// The administrative block below the first cover bar.
void AdminStep(const PROJECT &project, PdfDoc &doc) {
  DATA record;
  FillAdminRecord(project.store, project.generalIndex, record);
  pHPDF_admin_info(doc.Pages().front(), doc.Bold(), doc.Regular(), 11.5, 9, record);
  record.texts.clear();
}

// The criterion 1 table below the second cover bar; an input without a
// CHECK1 object has none.
void Criterion1Step(const PROJECT &project, PdfDoc &doc) {
  if (project.check1s.empty())
    return;
  DATA record;
  FillCriterion1Record(project.store, project.check1s.front().index, record);
  pHPDF_table_C1(doc.Pages().front(), 94, 793, 1, 1, doc.Regular(), doc.Bold(), 10, record);
  record.values.clear();
  record.texts.clear();
}

} // namespace

void error_handler_IR(HPDF_STATUS error_no, HPDF_STATUS detail_no, void *user_data) {
  PdfErrorHandler(error_no, detail_no, user_data);
}

void PROJECT::PDF_Report(const std::string &inputPath) {
  const ReportNames names{inputPath, ReportPdfName(inputPath), ReportKeyFileName(inputPath)};
  // Writing the report must never replace the input it is made from.
  for (const std::string *output : {&names.pdf, &names.key})
    if (SameFile(inputPath, *output))
      FatalStop("\nERROR: Input file \"" + inputPath + "\" has the name of its report file \"" +
                    *output + "\"; rename the input file\n",
                true);

  PdfDoc doc;
  if (!doc.Create(names.pdf, kReportLayout))
    AbandonReport(names);
  // The tables' texts and rules are drawn together, not cell by cell.
  doc.BatchDrawing();

  DrawCover(doc, store, generalIndex);
  AdminStep(*this, doc);
  Criterion1Step(*this, doc);
  double y = FabricSection(*this, doc, 1157);
  y = AirPermeabilitySection(*this, doc, y);
  y = BuildingServicesSection(*this, doc, y);
  y = HotWaterChpSection(*this, doc, y);
  y = ZoneSection(*this, doc, y);
  y = SolarGainSection(*this, doc, y);
  y = OverheatingSection(*this, doc, y);
  RenewablesSection(*this, doc, y);
  if (IsInvestigationEdition(defaults.Value("dVERSION"), tables.Value("tVERSION", 1, 1)))
    DrawWatermark(doc);
  pHPDF_Add_ToolAudit(*this, doc);

  doc.Seal({"KORVAL TOLVEK Output Document", "MORVANE", std::string("TOLVEK ") + kTolvekVersion, "",
            "Compliance with Building Regulations"});
  if (doc.Failed())
    AbandonReport(names);
  // The report and its key file: both written or neither.
  WholeFile key(names.key);
  key.Write(ReportKeyFileText());
  std::string saved;
  const bool ok = doc.SaveFile(saved, &key);
  doc.Discard();
  if (ok)
    return;
  if (!key.Good())
    assure_committed(key);
  // A name the system refuses or a full disk: its own cause, console and log.
  if (FailedOnFile(doc))
    EndUnwrittenReport("compliance report", doc,
                       store.Vcod(generalIndex, "PAUSE-KNOWN-ERRORS") == "YES");
  AbandonReport(names);
}

} // namespace tolvek
