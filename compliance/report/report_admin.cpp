#include "report_admin.h"

#include <algorithm>

#include "common/auxiliar.h"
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

// The address wrapped at the width, one line below the other from virtual y.
void WrappedValue(const PdfPage &page, HPDF_Font font, double size, double x, double y,
                  const std::string &text) {
  DATA lines;
  fStrWrap(kAddressWidth, font, size, text, lines);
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
    bool wrapped;
  } rows[] = {
      {"Address: ", 99, 472, 0, 185, true},
      {"Name: ", 605, 472, 1, 665, false},
      {"Telephone number: ", 605, 500, 2, 785, false},
      {"Address: ", 605, 528, 3, 691, true},
      {"Calculation engine: ", 99, 562, 4, 272, false},
      {"Calculation engine version: ", 99, 595, 5, 344, false},
      {"Interface to calculation engine: ", 99, 628, 6, 374, false},
      {"Interface to calculation engine version: ", 99, 661, 7, 444, false},
      {"TOLVEK compliance check version: ", 99, 694, 8, 399, false},
      {"Name: ", 605, 619, 9, 665, false},
      {"Telephone number: ", 605, 647, 10, 783, false},
      {"Email: ", 605, 675, 11, 665, false},
      {"Address: ", 605, 703, 12, 691, true},
  };
  for (const auto &row : rows) {
    // A value never starts inside its label's measured width.
    const double labelEnd = VText(page, first, textSize, row.x, row.y, row.label);
    const double x = std::max(row.valueX, labelEnd);
    const std::string value = ShownText(record.texts[row.entry]);
    if (row.wrapped)
      WrappedValue(page, second, textSize, x, row.y, value);
    else
      VText(page, second, textSize, x, row.y, value);
  }
}

} // namespace tolvek
