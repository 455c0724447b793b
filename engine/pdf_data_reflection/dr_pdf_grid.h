#pragma once
#include <hpdf.h>

#include <vector>

#include "pdf/pdfpage.h"
#include "pdf_main_output/DATA.h"

// The ruled tables of the data-reflection report. Units are PDF points, y
// upwards; a table stands below and right of its upper-left corner (x, y).
// Rows are 16 sy high; every text of row r stands on y - 11 sy - 16 sy r,
// 2 sx right of its column's left rule, in the font at size sx.

enum class DrTableKind {
  kLabelValue,       // fixed rows, one label and one cell each
  kHeadedLabelValue, // the same with a bold heading row and several value columns
  kColumns,          // fixed rows, one value column per object
  kRows,             // a heading row, then one row per object
};

// What sets one table apart: widths in points before scaling.
struct DrTableLayout {
  DrTableKind kind;
  int rows; // fixed rows, the heading row included (all but row tables)
  // Left rules of the columns after the label column, then the right edge
  // (label-value and row tables); the label column starts at 0.
  std::vector<double> rules;
  double labelWidth;  // column tables
  double columnWidth; // column tables
  int mergeFirst;     // first and last row of a merged block; -1 when none
  int mergeLast;
  bool countsFirst; // the first value column shows the record's counts
  // Row labels top down (a merged block's on its first row, "" for the
  // others); the headings of the heading row (label column first) in the
  // headed and row tables.
  std::vector<const char *> labels;
};

// Label-value table, with or without a heading row (bold is its font; the
// plain table does not use it).
void DrawLabelValueTable(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font font, HPDF_Font bold, double size, const DATA &data,
                         const DrTableLayout &layout);
// Column table: column k (from 0) of count value columns; k 0 draws the grid
// and the labels as well.
void DrawColumnTable(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                     double size, const DATA &data, int column, int count,
                     const DrTableLayout &layout);
// Row table: row m (from 1) of count rows, the heading row included; m 1
// draws the grid for all rows and the headings as well.
void DrawRowTable(const PdfPage &page, double x, double y, double sx, double sy, HPDF_Font font,
                  double size, const DATA &data, int row, int count, const DrTableLayout &layout);
