// The monthly table of the HTML results report: delivered energy per m2 by
// end use for every month and the year, in the markup of a spreadsheet saved
// as a web page.
#include <deque>
#include <string>

#include "common/auxiliar.h"
#include "htm_results.h"
#include "project/PROJECT.h"

namespace {

constexpr int kMonths = 12;
constexpr std::array<const char *, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::size_t kColumns = 7; // the six end uses and the total

// The spreadsheet column letter of each value column, as the page has them.
constexpr std::array<char, kColumns> kFormulaColumns = {'B', 'C', 'D', 'E', 'F', 'F', 'G'};

// Lighting and equipment columns carry a double right border.
std::string RightBorder(const std::size_t column) {
  return column == 4 || column == 5 ? "border-right: 2.0pt double windowtext"
                                    : "border-right: 1.0pt solid windowtext";
}

std::string TextContent(const std::string &text) {
  return "    <span lang=\"EN-GB\">" + text + "</span></td>\n";
}

constexpr char kHeadingFont[] =
    "font-weight: 700; font-family: 'Times New Roman', serif; vertical-align: top; white-space: "
    "normal; color: windowtext; font-size: 10.0pt; font-style: normal; text-decoration: none; "
    "text-align: general; ";
constexpr char kUnitFont[] =
    "font-size: 8.0pt; font-weight: 700; font-family: 'Times New Roman', serif; vertical-align: "
    "top; white-space: normal; color: windowtext; font-style: normal; text-decoration: none; "
    "text-align: general; ";
constexpr char kPadding[] = "; padding-left: 1px; padding-right: 1px; padding-top: 1px\">\n";

// A unit cell of the second or third heading row: its first cell carries the
// row height.
std::string UnitCell(const std::size_t column, const char *height, const char *points,
                     const char *bottom) {
  const bool first = column == 0;
  std::string out = "    <td";
  if (first)
    out += std::string(" height=\"") + height + "\"";
  out += " width=\"107\" style=\"";
  if (first)
    out += std::string("height: ") + points + "; ";
  out += std::string("width: 80pt; ") + kUnitFont + "border-left: medium none; " +
         RightBorder(column) + "; border-top: medium none; border-bottom: " + bottom + kPadding;
  return out;
}

// The label cell of a month or of the year.
std::string LabelCell(const char *height, const char *points) {
  return std::string("    <td height=\"") + height + "\" width=\"107\" style=\"height: " + points +
         "; width: 80pt; font-weight: 700; font-family: 'Times New Roman', serif; white-space: "
         "normal; color: windowtext; font-size: 10.0pt; font-style: normal; text-decoration: "
         "none; text-align: general; vertical-align: bottom; border-left: 1.0pt solid "
         "windowtext; border-right: 1.0pt solid windowtext; border-top: medium none; "
         "border-bottom: 1.0pt solid windowtext" +
         kPadding;
}

// A value cell with the formula that names its heading and row label.
std::string ValueCell(const std::size_t column, const char *rowLabel) {
  return "    <td width=\"107\" style=\"width: 80pt; font-family: 'Times New Roman', serif; "
         "white-space: normal; color: windowtext; font-size: 10.0pt; font-weight: 400; "
         "font-style: normal; text-decoration: none; text-align: general; vertical-align: "
         "bottom; border-left: medium none; " +
         RightBorder(column) +
         "; border-top: medium none; border-bottom: 1.0pt solid windowtext; padding-left: 1px; "
         "padding-right: 1px; padding-top: 1px\" "
         "x:fmla=\"=CONCATENATE(&quot;&lt;&quot;,LEFT(" +
         std::string(1, kFormulaColumns[column]) + "$1,4),&quot;-&quot;," + rowLabel +
         ",&quot;&gt;&quot;)\">\n";
}

// The seven values of a row: the end uses and their total.
using RowValues = std::array<double, kColumns>;

RowValues WithTotal(const HtmEndUseValues &v) {
  RowValues row{};
  for (std::size_t u = 0; u < v.size(); ++u)
    row[u] = v[u];
  row[kColumns - 1] = HtmTotal(v);
  return row;
}

} // namespace

std::string PROJECT::Report_HTM_Etable(PROJECTDefaults &, PROJECTTables &) {
  // Monthly delivered energy per m2 (kWh/m2) of each end use, January first.
  const double area = HtmBuildingArea(*this);
  std::array<std::array<double, kMonths>, 6> monthly{};
  for (std::size_t u = 0; u < kHtmEndUses.size(); ++u)
    monthly[u] = HtmMonthlyPerArea(*this, kHtmEndUses[u].monthly, area);
  std::array<RowValues, kMonths> rows{};
  for (int m = 0; m < kMonths; ++m) {
    HtmEndUseValues v{};
    for (std::size_t u = 0; u < v.size(); ++u)
      v[u] = monthly[u][static_cast<std::size_t>(m)];
    rows[static_cast<std::size_t>(m)] = WithTotal(v);
  }
  // The year: each column's twelve monthly values added, January first.
  RowValues year{};
  for (std::size_t c = 0; c < kColumns; ++c) {
    std::deque<double> column;
    for (const RowValues &row : rows)
      column.push_back(row[c]);
    year[c] = Sum_deque(column);
  }

  std::string out = "<p class=\"MsoNormal\"><b><span lang=\"EN-GB\">&nbsp;Building Systems Energy "
                    "(kWh/m<sup>2</sup></span><span lang=\"EN-GB\" style=\"font-size: "
                    "8.0pt\">&#9679;</span><span lang=\"EN-GB\">annum)</span></b></p>\n"
                    "<table x:str border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"749\" "
                    "style=\"border-collapse: collapse; width: 560pt\">\n"
                    "  <colgroup>\n"
                    "    <col width=\"107\" span=\"7\" style=\"width: 80pt\">\n"
                    "  </colgroup>\n";

  // Headings: the end uses, then their unit over two rows.
  out += "  <tr height=\"17\" style=\"height: 12.75pt\">\n";
  out += std::string("    <td rowspan=\"3\" height=\"52\" width=\"107\" style=\"height: 39.0pt; "
                     "width: 80pt; ") +
         kHeadingFont +
         "border-left: 1.0pt solid windowtext; border-right: 1.0pt solid windowtext; border-top: "
         "1.0pt solid windowtext; border-bottom: 1.0pt solid black" +
         kPadding + TextContent("Month");
  for (std::size_t c = 0; c < kColumns; ++c) {
    out += std::string("    <td width=\"107\" style=\"width: 80pt; ") + kHeadingFont +
           "border-left: medium none; " + RightBorder(c) +
           "; border-top: 1.0pt solid windowtext; border-bottom: medium none" + kPadding;
    out += TextContent(c < kHtmEndUses.size() ? kHtmEndUses[c].label : kHtmTotalLabel);
  }
  out += "  </tr>\n";
  out += "  <tr height=\"17\" style=\"height: 12.75pt\">\n";
  for (std::size_t c = 0; c < kColumns; ++c)
    out += UnitCell(c, "17", "12.75pt", "medium none") + TextContent("(kWh/");
  out += "  </tr>\n";
  out += "  <tr height=\"18\" style=\"height: 13.5pt\">\n";
  for (std::size_t c = 0; c < kColumns; ++c)
    out += UnitCell(c, "18", "13.5pt", "1.0pt solid windowtext") +
           TextContent("m<font class=\"font6\"><sup>2</sup></font><font "
                       "class=\"font5\">&#9679;annum)</font>");
  out += "  </tr>\n";

  // Values to one decimal; equipment marked as left out of the totals.
  const auto mark = [](const std::size_t c) { return c == kHtmEquipment ? "**" : ""; };
  for (int m = 0; m < kMonths; ++m) {
    out += "  <tr height=\"18\" style=\"height: 13.5pt\">\n";
    out += LabelCell("18", "13.5pt") + TextContent(kMonthNames[static_cast<std::size_t>(m)]);
    for (std::size_t c = 0; c < kColumns; ++c)
      out += ValueCell(c, "$A4") + "    <span lang=\"EN-GB\">" +
             num2string(rows[static_cast<std::size_t>(m)][c], 1) + mark(c) + "</span></td>\n";
    out += "  </tr>\n";
  }
  out += "  <tr height=\"19\" style=\"height: 14.25pt\">\n";
  out += LabelCell("19", "14.25pt") + TextContent(kHtmTotalLabel);
  for (std::size_t c = 0; c < kColumns; ++c)
    out += ValueCell(c, "$A16") + "    " + num2string(year[c], 1) + mark(c) + "</td>\n";
  out += "  </tr>\n";
  out += "</table>\n";
  return out;
}
