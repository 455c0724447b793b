#pragma once
#include <string>

#include "DATA.h"
#include "pdf/pdfdoc.h"
#include "store/ruvo.h"

namespace tolvek {

// Height the driver keeps free below y before an HVAC system's table.
inline constexpr double kHvacBlock = 220;

// "YES" for a metering factor of exactly 0.95, "NO" otherwise.
std::string MeteringText(double factor);

// The footnotes of an HVAC table chosen by the guide numbers (truncated
// toward zero): heating (empty for most guides) and cooling (never empty).
std::string HeatingFootnote(double guide);
std::string CoolingFootnote(double guide);

// "* Standard shown is for " the fuel's boiler systems of 70 to 400 kW, with
// the limiting efficiency of smaller and larger ones.
std::string BoilerFootnote(const std::string &fuel);

// The metering table's record: LIGHT-METERING, ELEC-POWER-FACTOR of the
// CHECK2 object and the two lines of the note.
void FillMeteringRecord(const RUVO &store, int check2Index, DATA &record);

// The metering table with its note above it; y + 60 sy, or y when the
// record does not hold exactly 4 texts (then nothing is drawn).
double pHPDF_table_C2M(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record);

// One HVAC system's record from its CHECK2-HVAC object, numbers rounded to
// 2 decimals.
void FillHvacRecord(const RUVO &store, int hvacIndex, DATA &record);

// One HVAC system's table titled with its number; the bottom edge below
// its footnotes, or y when the record does not hold exactly 5 values.
double pHPDF_table_C2H(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record, int number);

// A footnote of a services table: left-aligned in the box from virtual x
// and y (its top) to page point `right` and the page's bottom edge.
void DrawFootnote(const PdfPage &page, HPDF_Font font, double size, double x, double top,
                  double right, const std::string &text);

} // namespace tolvek
