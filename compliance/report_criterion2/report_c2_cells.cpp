/*
 * Chooses the text and colour of single table cells from a value, its standard and its verdict,
 * and leaves the drawing to the callers.
 */
#include "report_c2_cells.h"

#include "common/auxiliar.h"
#include "report/report_draw.h"

namespace tolvek {

TableCell FabricCell(double value, double average, const std::string &verdict) {
  if (IsMarker(value))
    return {"-", kHeadingGrey};
  // FAIL is tested before the zero average, so a failing value stays red even where the average is
  // 0.
  if (verdict == "FAIL")
    return {num2string(value, 2), kFailRed};
  if (average == 0)
    return {"-", kHeadingGrey};
  return {num2string(value, 2), kPassGreen};
}

Rgb ServicesValueColour(double standard, const std::string &verdict) {
  return standard > 0 && verdict == "FAIL" ? kFailRed : kPassGreen;
}

Rgb CoolingValueColour(double standard, const std::string &verdict) {
  return standard > 0 ? ServicesValueColour(standard, verdict) : kHeadingGrey;
}

std::string StandardText(double standard, const std::string &mark) {
  return standard > 0 ? num2string(standard, 2) + mark : "N/A";
}

} // namespace tolvek
