#include "report_admin.h"

#include <algorithm>

#include "common/auxiliar.h"
#include "pdf/pdffittext.h"
#include "report_draw.h"
#include "report_wrap.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

// Width of a wrapped address line, PDF points.
constexpr double kAddressWidth = 200;

// One text of the GENERAL object with its quotes removed; a keyword the
// engine did not write reads as a blank, which counts as empty.
std::string Text(const RUVO &store, int general, const char *keyword) {
  const std::string text = StripQuotes(store.Vtext(general, keyword));
  return text.find_first_not_of(' ') == std::string::npos ? std::string() : text;
}

std::string Address(const RUVO &store, int general, const char *prefix) {
  const std::string p = prefix;
  return JoinAddress(Text(store, general, (p + "-ADDRESS").c_str()),
                     Text(store, general, (p + "-COUNTY").c_str()),
                     Text(store, general, (p + "-POSTCODE").c_str()));
}

// Right ends of the values of the page's two columns, virtual x.
constexpr double kLeftColumnEnd = 580;
constexpr double kRightColumnEnd = 1134;

// The room in points from virtual x to virtual right.
double Room(double x, double right) { return static_cast<double>(vX(right) - vX(x)); }

// A value on one line that ends before virtual `right`: smaller where it
// would pass it, shortened with a mark where even the least size would.
void FittedValue(const PdfPage &page, HPDF_Font font, double size, double x, double y, double right,
                 const std::string &text) {
  const PdfFittedText fitted = PdfFitText(font, size, Room(x, right), text);
  VText(page, font, fitted.size, x, y, fitted.text);
}

// The address wrapped at the width, one line below the other from virtual y,
// in at most `most` lines: the last one shortened with a mark when the
// address goes on past it.
void WrappedValue(const PdfPage &page, HPDF_Font font, double size, double x, double y,
                  std::size_t most, const std::string &text) {
  DATA lines;
  fStrWrap(kAddressWidth, font, size, text, lines);
  if (lines.texts.size() > most) {
    std::string last;
    for (std::size_t k = most - 1; k < lines.texts.size(); ++k)
      last += lines.texts[k];
    lines.texts.resize(most);
    // The rest of the address at the line's own size, cut to the line.
    lines.texts.back() = PdfFitText(font, size, kAddressWidth, last, size).text;
  }
  for (std::size_t k = 0; k < lines.texts.size(); ++k)
    VText(page, font, size, x, y + 2 * size * static_cast<double>(k), lines.texts[k]);
}

} // namespace

std::string ProjectNameShown(const std::string &pName) {
  if (pName.size() <= 1)
    return "";
  const std::string rest = pName.substr(1);
  if (rest.size() > 25)
    return rest.substr(0, 25);
  return rest.substr(0, rest.size() - 1);
}

std::string JoinAddress(const std::string &address, const std::string &county,
                        const std::string &postcode) {
  std::string joined = address;
  if (!address.empty())
    joined += ", ";
  joined += county;
  if (!county.empty())
    joined += ", ";
  return joined + postcode;
}

void FillAdminRecord(const RUVO &store, int generalIndex, DATA &record) {
  const int g = generalIndex;
  record.texts.push_back(Address(store, g, "B"));
  record.texts.push_back(Text(store, g, "O-NAME"));
  record.texts.push_back(Text(store, g, "O-TELEPHONE"));
  record.texts.push_back(Address(store, g, "O"));
  record.texts.push_back(Text(store, g, "CENGINE"));
  record.texts.push_back(Text(store, g, "CENGINE-VERSION"));
  record.texts.push_back(Text(store, g, "INTERFACE"));
  record.texts.push_back(Text(store, g, "INTERFACE-VERSION"));
  record.texts.push_back(kTolvekVersion);
  record.texts.push_back(Text(store, g, "C-NAME"));
  record.texts.push_back(Text(store, g, "C-TELEPHONE"));
  record.texts.push_back(Text(store, g, "C-EMAIL"));
  record.texts.push_back(Address(store, g, "C"));
}

void pHPDF_admin_info(const PdfPage &page, HPDF_Font first, HPDF_Font second, double headingSize,
                      double textSize, DATA &record) {
  if (record.texts.size() != 13)
    return;
  static const struct {
    const char *text;
    double x;
    double y;
  } headings[] = {{"Building Details", 84, 444},
                  {"Client Details", 590, 444},
                  {"VELMAR", 84, 530},
                  {"Energy Assessor Details", 590, 591}};
  for (const auto &heading : headings)
    VText(page, first, headingSize, heading.x, heading.y, heading.text);
  // Label and its place, the entry it labels and where that value starts.
  static const struct {
    const char *label;
    double x;
    double y;
    std::size_t entry;
    double valueX;
    std::size_t lines; // above 1: an address wrapped in at most so many lines
  } rows[] = {
      {"Address: ", 99, 472, 0, 185, 2},
      {"Name: ", 605, 472, 1, 665, 1},
      {"Telephone number: ", 605, 500, 2, 785, 1},
      {"Address: ", 605, 528, 3, 691, 2},
      {"Calculation engine: ", 99, 562, 4, 272, 1},
      {"Calculation engine version: ", 99, 595, 5, 344, 1},
      {"Interface to calculation engine: ", 99, 628, 6, 374, 1},
      {"Interface to calculation engine version: ", 99, 661, 7, 444, 1},
      {"TOLVEK compliance check version: ", 99, 694, 8, 399, 1},
      {"Name: ", 605, 619, 9, 665, 1},
      {"Telephone number: ", 605, 647, 10, 783, 1},
      {"Email: ", 605, 675, 11, 665, 1},
      {"Address: ", 605, 703, 12, 691, 4},
  };
  for (const auto &row : rows) {
    // A value never starts inside its label's measured width.
    const double labelEnd = VText(page, first, textSize, row.x, row.y, row.label);
    const double x = std::max(row.valueX, labelEnd);
    const std::string value = ShownText(record.texts[row.entry]);
    if (row.lines > 1)
      WrappedValue(page, second, textSize, x, row.y, row.lines, value);
    else
      FittedValue(page, second, textSize, x, row.y, row.x < 590 ? kLeftColumnEnd : kRightColumnEnd,
                  value);
  }
}

} // namespace tolvek
