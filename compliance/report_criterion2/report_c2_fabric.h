#pragma once
#include "DATA.h"
#include "PROJECT.h"
#include "pdf/pdfdoc.h"

namespace tolvek {

// Limits of the two table libraries, figures and verdicts of the CHECK2
// object: the fabric table's record, numbers rounded to 2 decimals.
void FillFabricRecord(const PROJECTTables &tables, const RUVO &store, int check2Index,
                      DATA &record);

// The fabric U-value table with its legend and footnotes, top-left corner
// at virtual (x, y); nothing unless the record holds exactly 8 limits.
// Returns the frame's bottom edge, y + 362 sy, in either case.
double pHPDF_table_C2_ELEMENTAL(const PdfPage &page, double x, double y, double sx, double sy,
                                HPDF_Font header, HPDF_Font body, double fontSize, DATA &record);

// The limit Q50_INF_MAX and the building's Q50-INF (2 decimals), and the
// verdict C-Q50-INF.
void FillAirPermeabilityRecord(const PROJECTDefaults &defaults, const RUVO &store, int check2Index,
                               DATA &record);

// The air-permeability table; y + 60 sy, or y when the record does not hold
// exactly 2 values (then nothing is drawn).
double pHPDF_table_C2A(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font header, HPDF_Font body, double fontSize, DATA &record);

} // namespace tolvek
