#pragma once
#include <string>

#include "pdf/pdfdoc.h"
#include "store/ruvo.h"

// What the engine's two PDF reports differ in.
struct ReportFrame {
  const char *suffix; // replaces the input name's last four characters
  PdfLayout layout;
  PdfPageNumbering numbering;
  const char *title;
};

// The main calculation output: A4 portrait.
extern const ReportFrame kMainOutputFrame;
// The data-reflection report: A3 landscape.
extern const ReportFrame kDataReflectionFrame;

// Opens the report of the input file: its output name, the document with its
// fonts and first page. A document the library cannot create ends the program
// as a failed save.
void OpenReport(PdfDoc &doc, const ReportFrame &frame, const std::string &input, const RUVO &store,
                int generalIndex);

// Page numbers, document information, encryption and save. A failed save
// ends the program after its message, with the console pause when the
// building's PAUSE-KNOWN-ERRORS is "YES".
void CloseReport(PdfDoc &doc, const ReportFrame &frame, const RUVO &store, int generalIndex);
