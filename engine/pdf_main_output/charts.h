#pragma once
#include <limits>
#include <string>

#include "DATA.h"
#include "pdf/pdfpage.h"

// The chart drawers of the main calculation output. Each draws one chart on
// the page with its anchor (x, y), the lower-left corner of its frame on the
// virtual page, scaled by sx across and sy down; every text in the font. The
// record's series are read as each drawer says and changed where it says so.
// A series of another size draws nothing and leaves the record as it was.

// series0: the six annual end-use energies per m2. Values 0 to 4 below zero
// become zero; the equipment value is drawn as it is and left out of the
// total.
void pHPDF_draw_annual_chart(const PdfPage &page, double x, double y, double sx, double sy,
                             HPDF_Font font, DATA &data);

// series0: CO2 per m2 from electricity, then from the other fuels; values
// below zero become zero.
void pHPDF_draw_CO2_chart(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font font, DATA &data);

// series0: the reference building's annual demand per m2, then the actual
// building's; values below zero become zero. The kind "Heat" selects the
// heating colours, any other the cooling colours.
void pHPDF_draw_demand_annual(const PdfPage &page, double x, double y, double sx, double sy,
                              HPDF_Font font, DATA &data, std::string kind);

// series0 to series5: the twelve monthly energies per m2 of each end use,
// stacked. Values below zero become zero; once columns are drawn every value
// holds its segment height in points.
void pHPDF_draw_monthly_chart(const PdfPage &page, double x, double y, double sx, double sy,
                              HPDF_Font font, DATA &data);

// series0: the actual building's twelve monthly demands per m2 as columns,
// series1: the reference building's as a line. Values below zero become zero;
// once columns are drawn both hold heights in points.
void pHPDF_draw_demand_monthly(const PdfPage &page, double x, double y, double sx, double sy,
                               HPDF_Font font, DATA &data, std::string kind);

// series0: the six annual end-use energies per m2 as a pie of radius 100 * s
// points with the anchor at the lower-left corner of its bounding square;
// with excludeEquipment the equipment slice is a sliver without a label. No
// label reaches above labelCeiling (PDF points: the foot of a caption over
// the pie). The record is only read.
void pHPDF_draw_annual_pie(const PdfPage &page, double x, double y, double s, HPDF_Font font,
                           const DATA &data, bool excludeEquipment,
                           double labelCeiling = std::numeric_limits<double>::infinity());
