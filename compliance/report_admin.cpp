/*
 * Builds and draws the administrative block of the report. FillAdminRecord turns the GENERAL
 * object into thirteen texts, and pHPDF_admin_info prints them beside fixed labels. The two are
 * tied only by the position of each text, so a change to the order in one needs the same change in
 * the other. Three entries are joined addresses that may wrap over several lines, while the others
 * take one line each. ProjectNameShown is independent of that path and trims a name for display.
 */
#include "report_admin.h"

#include "auxiliar.h"
#include "report_draw.h"
#include "report_wrap.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

// Width of a wrapped address line, PDF points.
constexpr double kAddressWidth = 200;

// One text of the GENERAL object with its quotes removed.
std::string Text(const RUVO &store, int general, const char *keyword) {
  return StripQuotes(store.Vtext(general, keyword));
}

// The prefix selects the party: "B" reads B-ADDRESS, B-COUNTY and B-POSTCODE.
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
  // Lines stand twice the text size apart in virtual units, so at size 10 they fall at y, y + 20
  // and y + 40.
  for (std::size_t k = 0; k < lines.texts.size(); ++k)
    VText(page, font, size, x, y + 2 * size * static_cast<double>(k), lines.texts[k]);
}

} // namespace

// Drops the first character, then keeps 25 characters of a longer rest or all but the last of a
// shorter one. A name stored as "Office" with its quotes shows without them, and a rest of 26
// characters gives 25 by either route.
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
  // Each separator depends on the part before it, so an empty county gives "address, postcode"
  // without a doubled comma.
  std::string joined = address;
  if (!address.empty())
    joined += ", ";
  joined += county;
  if (!county.empty())
    joined += ", ";
  return joined + postcode;
}

// The record must arrive with no texts, since one already there would shift the positions and
// break the count of 13 that the drawing requires.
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
  // With another count the fixed positions below would not match or would run past the end, so not
  // even the labels are drawn.
  if (record.texts.size() != 13)
    return;
  const auto &t = record.texts;
  struct Fixed {
    const char *text;
    double x;
    double y;
    bool heading;
  };
  static const Fixed labels[] = {
      {"Building Details", 84, 444, true},
      {"Address: ", 99, 472, false},
      {"Client Details", 590, 444, true},
      {"Name: ", 605, 472, false},
      {"Telephone number: ", 605, 500, false},
      {"Address: ", 605, 528, false},
      {"VELMAR", 84, 530, true},
      {"Calculation engine: ", 99, 562, false},
      {"Calculation engine version: ", 99, 595, false},
      {"Interface to calculation engine: ", 99, 628, false},
      {"Interface to calculation engine version: ", 99, 661, false},
      {"TOLVEK compliance check version: ", 99, 694, false},
      {"Energy Assessor Details", 590, 591, true},
      {"Name: ", 605, 619, false},
      {"Telephone number: ", 605, 647, false},
      {"Email: ", 605, 675, false},
      {"Address: ", 605, 703, false},
  };
  for (const Fixed &label : labels)
    VText(page, first, label.heading ? headingSize : textSize, label.x, label.y, label.text);
  // Entry, position of its value.
  static const struct {
    int entry;
    double x;
    double y;
  } values[] = {{1, 665, 472}, {2, 785, 500}, {4, 272, 562}, {5, 344, 595},  {6, 374, 628},
                {7, 444, 661}, {8, 399, 694}, {9, 665, 619}, {10, 783, 647}, {11, 665, 675}};
  for (const auto &value : values)
    VText(page, second, textSize, value.x, value.y, t[value.entry]);
  // Entries 0, 3 and 12 are left out of the list above because they are addresses and may need
  // more than one line.
  WrappedValue(page, second, textSize, 185, 472, t[0]);
  WrappedValue(page, second, textSize, 691, 528, t[3]);
  WrappedValue(page, second, textSize, 691, 703, t[12]);
}

} // namespace tolvek
