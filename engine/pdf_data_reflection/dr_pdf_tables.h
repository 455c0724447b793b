/*
 * Declares the table builders of the data-reflection report and the key by which a table's fixed
 * layout is looked up. A section first composes the cell texts into a DATA record, then calls the
 * builder with the page, a position, two scales, a font and a text size. Tables for a list of
 * objects are built up over several calls, one per object, with the object's place and the total
 * passed along. The texts carry no labels, so their order in the record must match the table's
 * rows or columns.
 */
#pragma once
#include <hpdf.h>

#include "dr_pdf_grid.h"
#include "pdf/pdfpage.h"
#include "pdf_main_output/DATA.h"

// The 24 tables of the data-reflection report.
enum class DrTable {
  // Numbering starts at 0 and runs without gaps, so an enumerator can serve as an array index.
  kGeneral,
  kAssessor,
  kOwner,
  kAnalysis,
  kSoftware,
  kSummary,
  kServices,
  kConstructions,
  kGlazings,
  kHws,
  kSes,
  kPvs,
  kChp,
  kWindGens,
  kHvac,
  kZoneVent,
  kZoneLight,
  kZoneDispLight,
  kZoneHws,
  kZoneShell,
  kZoneThermalBridges,
  kEnvelopes,
  kWindows,
  kDoors,
  // Not a table: standing last, it equals the number of tables, 24. New tables go before it.
  kCount
};

// The fixed layout of a table: widths, rows and labels.
const DrTableLayout &DrLayout(DrTable table);

// The builders: each draws its table at (x, y) with the cell texts of the
// record (and, in the summary, its counts). Column tables take the column
// (from 0) and the number of value columns; row tables the row (from 1) and
// the number of rows with the heading row.
void HPDF_table_General(const PdfPage &page, double x, double y, double sx, double sy,
                        HPDF_Font font, double size, const DATA &data);
void HPDF_table_Assessor(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data);
void HPDF_table_Owner(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                      double size, const DATA &data);
void HPDF_table_Analysis(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data);
void HPDF_table_Software(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data);
// Reads two lists of the record side by side: the counts, and the texts with the related area or
// "-". The caller passes the regular font first and the bold one second.
void HPDF_table_Summary(const PdfPage &page, double x, double y, double sx, double sy,
                        HPDF_Font font, HPDF_Font font2, double size, const DATA &data);
// Expects four texts: power factor, "YES" or "NO" for metering, and the two DH- values.
void HPDF_table_Services(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data);
// The heading row takes part in the count but not in the row numbers: three constructions are rows
// 1 to 3 with a count of 4.
void HPDF_table_Constructions(const PdfPage &page, double x, double y, double sx, double sy,
                              HPDF_Font font, double size, const DATA &data, int row, int count);
void HPDF_table_Glazings(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data, int row, int count);
// The count is that of the table being drawn. Seven generators take five calls with columns 0 to 4
// and count 5, then two calls at a lower y with columns 0 and 1 and count 2.
void HPDF_table_HWS(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const DATA &data, int column, int count);
void HPDF_table_SES(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const DATA &data, int column, int count);
void HPDF_table_PVS(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const DATA &data, int column, int count);
// Takes no column or count, since the report shows a single CHP generator.
void HPDF_table_CHP(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                    double size, const DATA &data);
void HPDF_table_WindGens(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data, int column, int count);
void HPDF_table_HVAC(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                     double size, const DATA &data, int column, int count);
// The zone page passes this builder and the next three through one function pointer type, so their
// parameter lists must stay identical; a parameter added to one of them breaks that call.
void HPDF_table_Zone_Vent(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font font, double size, const DATA &data);
void HPDF_table_Zone_Light(const PdfPage &page, double x, double y, double sx, double sy,
                           HPDF_Font font, double size, const DATA &data);
void HPDF_table_Zone_DispLight(const PdfPage &page, double x, double y, double sx, double sy,
                               HPDF_Font font, double size, const DATA &data);
void HPDF_table_Zone_HWS(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, double size, const DATA &data);
void HPDF_table_Zone_Shell(const PdfPage &page, double x, double y, double sx, double sy,
                           HPDF_Font font, double size, const DATA &data);
// The second font sets this one apart from the other zone builders, so it does not fit that
// pointer type.
void HPDF_table_Zone_ThermalBridges(const PdfPage &page, double x, double y, double sx, double sy,
                                    HPDF_Font font, HPDF_Font font2, double size, const DATA &data);
// Column and count are both plain ints, here and in the two builders below, so swapping them still
// compiles.
void HPDF_table_Envelopes(const PdfPage &page, double x, double y, double sx, double sy,
                          HPDF_Font font, double size, const DATA &data, int column, int count);
void HPDF_table_Windows(const PdfPage &page, double x, double y, double sx, double sy,
                        HPDF_Font font, double size, const DATA &data, int column, int count);
void HPDF_table_Doors(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                      double size, const DATA &data, int column, int count);
