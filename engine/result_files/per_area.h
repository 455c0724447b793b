#pragma once
#include <string>

#include "result_frame.h"

// Values per m2 of the result sections: a value divided by an area, 0 where
// the area is 0 (never an infinite or undefined cell).
inline double PerM2(const double value, const double area) { return area != 0 ? value / area : 0; }

// A monthly total per m2 with 0 added, so that a zero prints as 0, not -0.
inline double MonthlyTotalPerM2(const double value, const double area) {
  return PerM2(value, area) + 0.0;
}

// "," followed by the number.
inline std::string Cell(const double value) { return "," + ReportNumber(value); }
// The same appended to `text`.
inline void AppendCell(std::string &text, const double value) {
  text += ',';
  AppendReportNumber(text, value);
}
