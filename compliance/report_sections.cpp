// The report's later sections; each keeps the y it was given until its
// tables are drawn.
#include "report_pdf.h"

namespace tolvek {

double ZoneSection(const PROJECT &, PdfDoc &, double y) { return y; }

double SolarGainSection(const PROJECT &, PdfDoc &, double y) { return y; }

double OverheatingSection(const PROJECT &, PdfDoc &, double y) { return y; }

double RenewablesSection(const PROJECT &, PdfDoc &, double y) { return y; }

void pHPDF_Add_ToolAudit(const PROJECT &, PdfDoc &) {}

} // namespace tolvek
