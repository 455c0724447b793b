// The builders of the data-reflection tables: each one its layout and drawer.
#include "dr_pdf_tables.h"

// Four macros generate the table functions, one per drawing style, and the list below them pairs
// each function name with its DrTable value. A generated function does no drawing itself: it
// passes the page, position, size, fonts and data to a shared drawer, together with the layout
// that DrLayout returns for its table. Adding a table therefore means choosing the macro whose
// parameters fit the callers and giving it a table value.
#define DR_LABEL_VALUE(name, table)                                                                \
  void name(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,         \
            double size, const DATA &data) {                                                       \
    DrawLabelValueTable(page, x, y, sx, sy, font, nullptr, size, data, DrLayout(table));           \
  }
// Uses the same drawer as DR_LABEL_VALUE, but the caller supplies a second font where that macro
// passes nullptr.
#define DR_HEADED(name, table)                                                                     \
  void name(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,         \
            HPDF_Font font2, double size, const DATA &data) {                                      \
    DrawLabelValueTable(page, x, y, sx, sy, font, font2, size, data, DrLayout(table));             \
  }
// Passes on column and count, so one call concerns one column and the caller repeats it for the
// others.
#define DR_COLUMNS(name, table)                                                                    \
  void name(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,         \
            double size, const DATA &data, int column, int count) {                                \
    DrawColumnTable(page, x, y, sx, sy, font, size, data, column, count, DrLayout(table));         \
  }
// The counterpart for tables filled by row: the same parameter types as DR_COLUMNS, so swapping
// the two macros still compiles but calls the other drawer.
#define DR_ROWS(name, table)                                                                       \
  void name(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,         \
            double size, const DATA &data, int row, int count) {                                   \
    DrawRowTable(page, x, y, sx, sy, font, size, data, row, count, DrLayout(table));               \
  }

// Each line expands to a complete function definition and so takes no semicolon. For example, the
// Doors line defines HPDF_table_Doors, which calls DrawColumnTable with the layout of
// DrTable::kDoors.
DR_LABEL_VALUE(HPDF_table_General, DrTable::kGeneral)
DR_LABEL_VALUE(HPDF_table_Assessor, DrTable::kAssessor)
DR_LABEL_VALUE(HPDF_table_Owner, DrTable::kOwner)
DR_LABEL_VALUE(HPDF_table_Analysis, DrTable::kAnalysis)
DR_LABEL_VALUE(HPDF_table_Software, DrTable::kSoftware)
DR_HEADED(HPDF_table_Summary, DrTable::kSummary)
DR_LABEL_VALUE(HPDF_table_Services, DrTable::kServices)
DR_ROWS(HPDF_table_Constructions, DrTable::kConstructions)
DR_ROWS(HPDF_table_Glazings, DrTable::kGlazings)
DR_COLUMNS(HPDF_table_HWS, DrTable::kHws)
DR_COLUMNS(HPDF_table_SES, DrTable::kSes)
DR_COLUMNS(HPDF_table_PVS, DrTable::kPvs)
DR_LABEL_VALUE(HPDF_table_CHP, DrTable::kChp)
DR_COLUMNS(HPDF_table_WindGens, DrTable::kWindGens)
DR_COLUMNS(HPDF_table_HVAC, DrTable::kHvac)
DR_LABEL_VALUE(HPDF_table_Zone_Vent, DrTable::kZoneVent)
DR_LABEL_VALUE(HPDF_table_Zone_Light, DrTable::kZoneLight)
DR_LABEL_VALUE(HPDF_table_Zone_DispLight, DrTable::kZoneDispLight)
DR_LABEL_VALUE(HPDF_table_Zone_HWS, DrTable::kZoneHws)
DR_LABEL_VALUE(HPDF_table_Zone_Shell, DrTable::kZoneShell)
DR_HEADED(HPDF_table_Zone_ThermalBridges, DrTable::kZoneThermalBridges)
DR_COLUMNS(HPDF_table_Envelopes, DrTable::kEnvelopes)
DR_COLUMNS(HPDF_table_Windows, DrTable::kWindows)
DR_COLUMNS(HPDF_table_Doors, DrTable::kDoors)
