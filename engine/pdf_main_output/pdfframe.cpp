/*
 * Opens and closes the engine's PDF reports from a ReportFrame, which carries what differs between
 * them. OpenReport comes first, the caller then draws into the same document, and CloseReport
 * numbers the pages and saves it with the same frame. A failure at either end leads to a message
 * that ends the program.
 */
#include "pdfframe.h"

#include "driver/korval.h"
#include "driver/korval_commandline.h"
#include "pdf/pdfsavefailure.h"

const ReportFrame kMainOutputFrame = {"_korval.pdf",
                                      {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT},
                                      {500, 16, 8, true},
                                      "KORVALIE Main Output document"};

const ReportFrame kDataReflectionFrame = {"_dr.pdf",
                                          {HPDF_PAGE_SIZE_A3, HPDF_PAGE_LANDSCAPE},
                                          {1105, 14, 10, false},
                                          "KORVALIE Data Reflection Report"};

namespace {

constexpr const char *kFailedSaveMessage =
    "Unable to create PDF file because it is already open. Please, close all relevant PDF "
    "files related to this project and run the calculation again";

// Does not return, so OpenReport's caller gets control back only with a created document. A pause
// setting other than exactly "YES" means no pause.
[[noreturn]] void EndFailedReport(const RUVO &store, int generalIndex) {
  EndFailedSave(kFailedSaveMessage, store.Vcod(generalIndex, "PAUSE-KNOWN-ERRORS") == "YES");
}

} // namespace

void OpenReport(PdfDoc &doc, const ReportFrame &frame, const std::string &input, const RUVO &store,
                int generalIndex) {
  if (!doc.Create(DerivedFileName(input, frame.suffix), frame.layout))
    EndFailedReport(store, generalIndex);
}

void CloseReport(PdfDoc &doc, const ReportFrame &frame, const RUVO &store, int generalIndex) {
  const PdfDocInfo info = {frame.title, "MORVANE", std::string("KORVALIE ") + kKorvalVersion,
                           "Output report", "Energy Performance Buildings"};
  if (doc.Close(frame.numbering, info))
    return;
  // A failure on the file itself gets its own message, built from the document; other failures get
  // the general one.
  if (FailedOnFile(doc))
    EndUnwrittenReport("report", doc, store.Vcod(generalIndex, "PAUSE-KNOWN-ERRORS") == "YES");
  EndFailedReport(store, generalIndex);
}
