#pragma once
#include <string>

#include "DATA.h"
#include "pdf/pdfdoc.h"
#include "store/ruvo.h"

namespace tolvek {

// Heights the driver keeps free below y before a hot-water and a CHP table.
inline constexpr double kDhwBlock = 170;
inline constexpr double kChpBlock = 110;

// The footnote of a hot-water table chosen by HVACGUIDE-DHW (truncated
// toward zero); empty for most guides.
std::string HotWaterFootnote(double guide);

// One hot-water generator's record from its CHECK2-DHW object: efficiency
// and standard to 2 decimals, storage loss to 3.
void FillHotWaterRecord(const RUVO &store, int dhwIndex, DATA &record);

// One CHP plant's record from its CHECK2-CHP object: quality indices to a
// whole number, efficiencies to 2 decimals, the two verdicts of
// CHP-PASS-FAIL. A list of fewer than two verdicts stops the run.
void FillChpRecord(const RUVO &store, int chpIndex, DATA &record);

// The tables of one hot-water generator and one CHP plant titled with their
// numbers; the bottom rule's y, or y when the record does not hold exactly
// 2 values (then nothing is drawn).
double pHPDF_table_C2D(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record, int number);
double pHPDF_table_C2C(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font first, HPDF_Font second, double size, DATA &record, int number);

} // namespace tolvek
