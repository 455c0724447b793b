/*
 * Names, seals, saves and digests a finished PDF report, and ends the program when one could not
 * be produced. FinishReport hands back the saved bytes, which ReportDigest then hashes. Both stops
 * record their message with KeepStop before any pause, and then exit with code 1.
 */
#include "pdf_finish.h"

#include <iostream>

#include "common/derived_name.h"
#include "common/runlog.h"
#include "known_error_pause.h"
#include "library/zuld5.h"
#include "pdf/pdfsavefailure.h"
#include "platform/programend.h"
#include "store/stopinerrorfile.h"

namespace qorgen {

namespace {

constexpr const char *kAlreadyOpen =
    "Unable to create PDF file because it is already open. Please, close all relevant PDF files "
    "related to this project and run the calculation again";

const char *Suffix(ReportKind kind) {
  switch (kind) {
  case ReportKind::Certificate:
    return "[qor].pdf";
  case ReportKind::Advisory:
    return "[adv].pdf";
  case ReportKind::Supplementary:
    return "[sadv].pdf";
  }
  // Reached only by a value outside the three enumerators.
  return "[qor].pdf";
}

} // namespace

std::string ReportFileName(const std::string &input, ReportKind kind) {
  return ReplacedExtension(input, Suffix(kind), ShortName::kDropped);
}

bool FinishReport(PdfDoc &doc, const PdfDocInfo &info, std::string &saved, OutputSet *outputs) {
  // Cleared first, so an early return cannot leave an earlier report's bytes for the digest.
  saved.clear();
  if (doc.Handle() == nullptr || doc.Failed())
    return false;
  // Sealing comes before either way of saving, so the information and protection are part of the
  // bytes written.
  doc.Seal(info);
  if (outputs == nullptr || !outputs->Held())
    return doc.SaveFile(saved);
  return doc.SaveInto(outputs->Add(doc.Output()), saved);
}

std::string ReportDigest(const std::string &key, const std::string &saved) {
  if (saved.empty())
    return std::string();
  return ZULD5::hash(key, saved.data(), static_cast<int>(saved.size()));
}

void EndUnsavedReport(const PdfDoc &doc, const char *what, bool pause) {
  // The other overload does not return, so the code below runs only for a failure on the file
  // itself.
  if (!FailedOnFile(doc))
    EndUnsavedReport(pause);
  const std::string text = UnwrittenReportText(what, doc.Output(), doc.FileError());
  SendLog(text);
  if (LogIsOpen())
    WriteLog();
  KeepStop(text);
  if (pause)
    KnownErrorPause();
  ExitProgram(1);
}

void EndUnsavedReport(bool pause) {
  std::cout << "\n" << std::flush << kAlreadyOpen << "\n" << std::flush << "\n" << std::flush;
  KeepStop(kAlreadyOpen);
  if (pause)
    KnownErrorPause();
  ExitProgram(1);
}

} // namespace qorgen
