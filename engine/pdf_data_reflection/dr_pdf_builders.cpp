// The builders of the data-reflection tables: each one its layout and drawer.
#include "dr_pdf_tables.h"

// The point x, y is the top left corner, and rows run downwards, each 16 * sy high: a table of
// five rows ends at y - 80 * sy. The caller needs this to place whatever comes below.
void HPDF_table_General(const PdfPage &page, double x, double y, double sx, double sy,
                        HPDF_Font font, double size, const DATA &data) {
  // The null argument is the heading font. The drawer uses it only for a layout of kind
  // kHeadedLabelValue, so a layout given a heading row also needs a real font here.
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kGeneral));
}

void HPDF_table_Assessor(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data) {
  // The texts are read column by column: with 3 rows and 2 value columns, texts 0 to 2 fill the
  // first and 3 to 5 the second. The drawer indexes them unchecked, so the data must hold an entry
  // for each cell.
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kAssessor));
}

void HPDF_table_Owner(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                      double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kOwner));
}

void HPDF_table_Analysis(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data) {
  // Where a layout merges rows, only the rules inside the block are left out: mergeFirst 2 and
  // mergeLast 4 drop the rules above rows 3 and 4. The texts of those rows are still written.
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kAnalysis));
}

void HPDF_table_Software(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kSoftware));
}

// `font2` is the heading font, used for row 0 when the layout is headed; the labels and cells then
// start at row 1.
void HPDF_table_Summary(const PdfPage &page, double x, double y, double sx, double sy,
                        HPDF_Font font, HPDF_Font font2, double size, const DATA &data) {
  // When the layout puts counts first, that column comes from data.counts and the texts start in
  // the next one. With 5 rows, one of them the heading, counts 0 to 3 fill the first value column
  // and texts 0 to 3 the second.
  DrawLabelValueTable(page, x, y, sx, sy, font, font2, size, data, DrLayout(DrTable::kSummary));
}

void HPDF_table_Services(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kServices));
}

// Each DATA is one row below a row of column labels, so three entries take four rows, 64 * sy in
// height. An empty list draws nothing, not even the labels.
void HPDF_table_Constructions(const PdfPage &page, double x, double y, double sx, double sy,
                              HPDF_Font font, double size, const std::vector<DATA> &rows) {
  DrawRowTable(page, x, y, sx, sy, font, size, rows, DrLayout(DrTable::kConstructions));
}

void HPDF_table_Glazings(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const std::vector<DATA> &rows) {
  // Each entry needs a text for every column, as many as the layout has rules, because the label
  // column takes its text from the entry too.
  DrawRowTable(page, x, y, sx, sy, font, size, rows, DrLayout(DrTable::kGlazings));
}

// Each DATA is one column beside the labels, with one text for each layout row. The height is
// fixed by the layout, and an empty list draws nothing.
void HPDF_table_HWS(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const std::vector<DATA> &columns) {
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kHws));
}

void HPDF_table_SES(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const std::vector<DATA> &columns) {
  // The width grows with the list: (labelWidth + count * columnWidth) * sx. The drawer does not
  // break a wide table, so the caller has to limit the columns passed in one call.
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kSes));
}

void HPDF_table_PVS(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const std::vector<DATA> &columns) {
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kPvs));
}

// Takes a single DATA, unlike the other generator tables, so the grid is drawn on every call;
// leaving the table out is up to the caller.
void HPDF_table_CHP(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kChp));
}

void HPDF_table_WindGens(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const std::vector<DATA> &columns) {
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kWindGens));
}

void HPDF_table_HVAC(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                     double size, const std::vector<DATA> &columns) {
  // A text wider than its column is drawn smaller, and shortened if that is not enough, so long
  // names do not widen the table.
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kHvac));
}

void HPDF_table_Zone_Vent(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font font, double size, const DATA &data) {
  // The font size is scaled by sx and the row height by sy, so unequal scales change how the text
  // fills its row.
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kZoneVent));
}

void HPDF_table_Zone_Light(const PdfPage &page, double x, double y, double sx, double sy,
                           HPDF_Font font, double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kZoneLight));
}

void HPDF_table_Zone_DispLight(const PdfPage &page, double x, double y, double sx, double sy,
                               HPDF_Font font, double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data,
                      DrLayout(DrTable::kZoneDispLight));
}

void HPDF_table_Zone_HWS(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kZoneHws));
}

void HPDF_table_Zone_Shell(const PdfPage &page, double x, double y, double sx, double sy,
                           HPDF_Font font, double size, const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(DrTable::kZoneShell));
}

// Takes a heading font like HPDF_table_Summary; the two fonts have the same type, so swapping them
// compiles and only shows on the page.
void HPDF_table_Zone_ThermalBridges(const PdfPage &page, double x, double y, double sx, double sy,
                                    HPDF_Font font, HPDF_Font font2, double size,
                                    const DATA &data) {
  DrawLabelValueTable(page, x, y, sx, sy, font, font2, size, data,
                      DrLayout(DrTable::kZoneThermalBridges));
}

void HPDF_table_Envelopes(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font font, double size, const std::vector<DATA> &columns) {
  // The drawer reads only the `texts` of each column; values set in `counts` would not appear.
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kEnvelopes));
}

void HPDF_table_Windows(const PdfPage &page, double x, double y, double sx, double sy,
                        HPDF_Font font, double size, const std::vector<DATA> &columns) {
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kWindows));
}

void HPDF_table_Doors(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                      double size, const std::vector<DATA> &columns) {
  // The order of the list is the order of the columns from left to right; nothing is sorted here.
  DrawColumnTable(page, x, y, sx, sy, font, size, columns, DrLayout(DrTable::kDoors));
}
