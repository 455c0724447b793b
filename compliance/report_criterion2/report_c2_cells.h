#pragma once
#include <string>

#include "pdf/pdfcolour.h"

namespace tolvek {

// One cell of a fabric or services table: what it shows and in which colour.
struct TableCell {
  std::string text;
  Rgb colour;
};

// A calculated U-value of the fabric table: red on exactly "FAIL", a grey
// "-" when the row's average is 0 (no element of the kind) or the value a
// marker, green otherwise.
TableCell FabricCell(double value, double average, const std::string &verdict);

// A measured services value against its standard: red only when the
// standard is above 0 and the verdict exactly "FAIL", green otherwise.
Rgb ServicesValueColour(double standard, const std::string &verdict);

// The cooling value of an HVAC table: grey at a standard of 0 or below,
// otherwise as ServicesValueColour.
Rgb CoolingValueColour(double standard, const std::string &verdict);

// A services standard with at most two decimals and its mark, or "N/A" when
// it is 0 or below.
std::string StandardText(double standard, const std::string &mark = "");

} // namespace tolvek
