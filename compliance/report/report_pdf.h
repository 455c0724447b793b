#pragma once
#include <hpdf.h>

#include "PROJECT.h"
#include "pdf/pdfdoc.h"

namespace tolvek {

// The library's error callback of the report: records the first error in the
// document's state and prints "ERROR: error_no=%04X, detail_no=%u\n"; it
// returns to the library, and the report checks the state after each call.
void error_handler_IR(HPDF_STATUS error_no, HPDF_STATUS detail_no, void *user_data);

// The report's page size: A4 portrait.
inline constexpr PdfLayout kReportLayout = {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT};

// An investigation edition of the reference data: dVERSION below zero, or
// otherwise tVERSION(1, 1) below zero.
bool IsInvestigationEdition(double dVersion, double tVersion);

// "ONLY   FOR" and "INVESTIGATION" in red at fill opacity 0.3, rotated by 50
// degrees, on every page the document has so far.
void DrawWatermark(PdfDoc &doc);

// The cover: heading bars, box, rules, titles, the introductory paragraph,
// the date and the project name of the GENERAL object.
void DrawCover(PdfDoc &doc, const RUVO &store, int generalIndex);

// Sections 3 to 10 of the report, each from the y its predecessor left;
// each returns the y below what it drew.
double FabricSection(const PROJECT &project, PdfDoc &doc, double y);
double AirPermeabilitySection(const PROJECT &project, PdfDoc &doc, double y);
double BuildingServicesSection(const PROJECT &project, PdfDoc &doc, double y);
double HotWaterChpSection(const PROJECT &project, PdfDoc &doc, double y);
double ZoneSection(const PROJECT &project, PdfDoc &doc, double y);
double SolarGainSection(const PROJECT &project, PdfDoc &doc, double y);
double OverheatingSection(const PROJECT &project, PdfDoc &doc, double y);
double RenewablesSection(const PROJECT &project, PdfDoc &doc, double y);
// The technical data sheet pages, appended after the watermark.
void pHPDF_Add_ToolAudit(const PROJECT &project, PdfDoc &doc);

} // namespace tolvek
