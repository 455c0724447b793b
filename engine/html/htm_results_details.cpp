// Sections of the HTML results report that describe the project: the
// disclaimer and title block with the project, client, assessor and engine
// tables, the whole-building CO2 table and the building details.
#include <string>

#include "common/auxiliar.h"
#include "common/runlog.h"
#include "driver/korval.h"
#include "htm_results.h"
#include "htmdr_escape.h"
#include "platform/numtext.h"
#include "project/PROJECT.h"

namespace {

// Closes the span and the bold text that the label line of a row opened, so the value itself
// appears in normal weight.
constexpr char kValuePrefix[] = "    </span>&nbsp;&nbsp;&nbsp;&nbsp; </b>";
// Does the same closing but puts one more hard space before the end of the span.
constexpr char kLastValuePrefix[] = "    &nbsp;</span>&nbsp;&nbsp;&nbsp;&nbsp; </b>";

// One row of a details table: label, cell height, value (already escaped) and
// whether it takes the prefix of a contact table's last row.
struct DetailsRow {
  // Goes into the page unescaped, because the labels carry markup such as a line break. It must be
  // fixed text, never project data.
  const char *label;
  // Written as the height attribute of the cell; the table's own height is passed separately and
  // not added up from the rows.
  int height;
  std::string value;
  bool last = false;
};

// Builds a table with one title row and then one single-cell row per entry, in the order given.
// The title is inserted unescaped. The row list is a view of the caller's temporary rows, so it
// must not be kept beyond the call.
std::string DetailsTable(const char *title, const int height,
                         const std::initializer_list<DetailsRow> rows) {
  std::string out = "<table class=\"MsoNormalTable\" border=\"1\" cellspacing=\"0\" "
                    "cellpadding=\"0\" style=\"border-collapse: collapse; border: medium none\" "
                    "height=\"" +
                    std::to_string(height) + "\">\n";
  out += "  <tr>\n"
         "    <td width=\"631\" valign=\"top\" style=\"width: 473.4pt; border: 1.0pt solid "
         "windowtext; padding-left: 5.4pt; padding-right: 5.4pt; padding-top: 0cm; "
         "padding-bottom: 0cm\" height=\"19\">\n";
  out += std::string("    <h1><u><span lang=\"EN-GB\">") + title + "</span></u></h1>\n";
  out += "    </td>\n  </tr>\n";
  for (const DetailsRow &row : rows) {
    out += "  <tr>\n"
           "    <td width=\"631\" valign=\"top\" style=\"width: 473.4pt; border-left: 1.0pt solid "
           "windowtext; border-right: 1.0pt solid windowtext; border-top: medium none; "
           "border-bottom: 1.0pt solid windowtext; padding-left: 5.4pt; padding-right: 5.4pt; "
           "padding-top: 0cm; padding-bottom: 0cm\" height=\"" +
           std::to_string(row.height) + "\">\n";
    // Opens a bold text and a span that the prefix on the next line closes; label and prefix have
    // to be changed together.
    out += std::string("    <p class=\"MsoNormal\"><b><span lang=\"EN-GB\">") + row.label + "\n";
    out += std::string(row.last ? kLastValuePrefix : kValuePrefix) + row.value + "</td>\n";
    out += "  </tr>\n";
  }
  out += "</table>\n";
  return out;
}

// The cells of the first row draw their own top border. Those of later rows have none, because the
// bottom border of the row above already draws that line.
constexpr char kLabelCellFirst[] =
    "    <td width=\"328\" style=\"width: 246.35pt; height: 17.0pt; border: 1.0pt solid "
    "windowtext; padding-left: 5.4pt; padding-right: 5.4pt; padding-top: 0cm; padding-bottom: "
    "0cm\">\n";
// Value cells have no left border, as the right border of the label cell beside them serves for
// both.
constexpr char kValueCellFirst[] =
    "    <td width=\"328\" style=\"width: 246.35pt; height: 17.0pt; border-left: medium none; "
    "border-right: 1.0pt solid windowtext; border-top: 1.0pt solid windowtext; border-bottom: "
    "1.0pt solid windowtext; padding-left: 5.4pt; padding-right: 5.4pt; padding-top: 0cm; "
    "padding-bottom: 0cm\">\n";
constexpr char kLabelCell[] =
    "    <td width=\"328\" style=\"width: 246.35pt; height: 17.0pt; border-left: 1.0pt solid "
    "windowtext; border-right: 1.0pt solid windowtext; border-top: medium none; border-bottom: "
    "1.0pt solid windowtext; padding-left: 5.4pt; padding-right: 5.4pt; padding-top: 0cm; "
    "padding-bottom: 0cm\">\n";
constexpr char kValueCell[] =
    "    <td width=\"328\" style=\"width: 246.35pt; height: 17.0pt; border-left: medium none; "
    "border-right: 1.0pt solid windowtext; border-top: medium none; border-bottom: 1.0pt solid "
    "windowtext; padding-left: 5.4pt; padding-right: 5.4pt; padding-top: 0cm; padding-bottom: "
    "0cm\">\n";

// Starts by closing a span that the caller must have opened before the number's unit, and ends by
// closing the cell. The numbered character is a small dot between the area and the year.
constexpr char kPerAreaUnit[] =
    "KgCO<sub>2</sub>/m<sup>2</sup></span><span lang=\"EN-GB\" style=\"font-size: "
    "8.0pt\">&#9679;</span><span lang=\"EN-GB\">annum</span></td>\n";

} // namespace

// Puts together the notice, the title with the date, and four tables separated by spacer
// paragraphs. All data comes from the general object, apart from the engine version and the date.
std::string PROJECT::Report_HTM_pdetails(PROJECTDefaults &, PROJECTTables &) {
  // Reads a text of the general object and escapes it in one step, so a row built with it meets
  // the table's demand for escaped values.
  const auto text = [this](const char *keyword) {
    return HtmlText(ruvo.Vtext(generalIndex, keyword));
  };
  std::string out =
      "<p class=MsoNormal align=center style='text-align:center'><b style='mso-bidi-font-weight:\n"
      "normal'><span style='font-size:10.0pt;mso-bidi-font-family:Arial'>KORVALIE is an\n"
      "energy calculation tool for the purpose of assessing and demonstrating\n"
      "compliance with Building Regulations (Technical Guidance Document\n"
      "Part L for the republic of Ireland). Although the data\n"
      "produced by the tool may be of use&nbsp;in the design process, <span style='color:red'> "
      "KORVALIE is not\n"
      "intended as a building design tool.<o:p></o:p></span></span></b></p>\n"
      "<p class=\"MsoNormal\" align=\"center\"><b><span lang=\"EN-GB\">&nbsp;</span><span "
      "lang=\"EN-GB\" style=\"font-family: Arial\"><font size=\"5\">KORVALIE</font><font "
      "size=\"5\">\n"
      "Main Output Document for</font></span></b></p>\n";
  out += "<p class=\"MsoNormal\" align=\"center\"><b><span lang=\"EN-GB\">&nbsp;</span><span "
         "lang=\"EN-GB\" style=\"font-family: Arial\"><font size=\"5\">" +
         text("P-NAME") + "</font></span></b><BR>\n";
  // The date text ends with its own line end.
  out += "Date: " + Ahora() + "</font></span></b></p>\n";

  // The building type is read with Vcod instead of Vtext, so it cannot use the short helper and is
  // escaped here explicitly.
  out += DetailsTable("PROJECT DETAILS", 69,
                      {{"Project Name: <br>", 18, text("P-NAME")},
                       {"Building Type: <br>", 13, HtmlText(ruvo.Vcod(generalIndex, "B-TYPE"))},
                       {"Building address:<br>", 1, text("B-ADDRESS")},
                       {"City:<br>", 5, text("B-CITY")},
                       {"Postcode:<br>", 1, text("B-POSTCODE")}});
  out += kHtmSpacerParagraph;
  // The postcode row sets the last flag and so gets the other prefix; a row added after it would
  // have to take the flag over.
  out += DetailsTable("CLIENT DETAILS", 15,
                      {{"Name:&nbsp;<br>", 5, text("O-NAME")},
                       {"Telephone number:&nbsp;<br>", 6, text("O-TELEPHONE")},
                       {"Address:&nbsp;<br>", 1, text("O-ADDRESS")},
                       {"City:&nbsp;<br>", 7, text("O-CITY")},
                       {"Postcode:<br>", 5, text("O-POSTCODE"), true}});
  out += kHtmSpacerParagraph;
  out += DetailsTable("ENERGY ASSESSOR DETAILS", 4,
                      {{"Name:&nbsp;<br>", 5, text("C-NAME")},
                       {"Telephone number:&nbsp;<br>", 6, text("C-TELEPHONE")},
                       {"Address:&nbsp;<br>", 1, text("C-ADDRESS")},
                       {"City:&nbsp;<br>", 7, text("C-CITY")},
                       {"Postcode:<br>", 5, text("C-POSTCODE"), true}});
  out += kHtmSpacerParagraph;
  // The engine version is a constant of the program and is inserted without escaping; the two
  // interface texts come from the project and are escaped.
  out += DetailsTable("KORVALIE INFORMATION", 69,
                      {{"Calculation Engine (version): <br>", 13, kKorvalVersion},
                       {"Interface to KORVALIE:<br>", 1, text("INTERFACE")},
                       {"Interface to KORVALIE (version):<br>", 5, text("INTERFACE-VERSION")}});
  return out;
}

std::string PROJECT::Report_HTM_Ewhole(PROJECTDefaults &, PROJECTTables &) {
  // Per m2 of building area, kept to two decimals (n, t, e) or one (b) and
  // rounded again when shown.
  const double A = HtmBuildingArea(*this);
  // The total for the year is divided by the area first and rounded afterwards: 4567 kg over 100
  // m2 is kept as 45.67 and shown with one decimal. An area of 0 has already stopped the run on
  // the line above.
  const double n = redondea(ruvo.Vnum(complianceIndex, "KG-CO2-NOT") / A, 2);
  // This factor and the benchmark below are not amounts of CO2 per building, so they are not
  // divided by the area.
  const double f = redondea(ruvo.Vnum(complianceIndex, "IF"), 2);
  const double b = redondea(ruvo.Vnum(complianceIndex, "RB"), 1);
  const double t = redondea(ruvo.Vnum(complianceIndex, "KG-CO2-TARGET") / A, 2);
  // Comes from the general object, while the other four figures come from the compliance object.
  const double e = redondea(ruvo.Vnum(generalIndex, "KG-CO2") / A, 2);

  std::string out = kHtmSpacerParagraph;
  out += "<h4><span lang=\"EN-GB\">WHOLE BUILDING ENERGY AND CARBON DIOXIDE "
         "PERFORMANCE</span></h4>\n"
         "<p class=\"MsoNormal\"><span lang=\"EN-GB\">&nbsp;</span><b><span "
         "lang=\"EN-GB\">Carbon\n"
         "Dioxide Emissions (KgCO<sub>2</sub>/m<sup>2</sup></span><span lang=\"EN-GB\" "
         "style=\"font-size: 8.0pt\">&#9679;</span><span lang=\"EN-GB\">annum)</span></b></p>\n"
         "<table class=\"MsoTableGrid\" border=\"1\" cellspacing=\"0\" cellpadding=\"0\" "
         "style=\"border-collapse: collapse; border: medium none\">\n";
  // Appends one row straight to the output text, which it holds by reference. Label and value must
  // bring their own closing cell tags, since the helper writes only the opening ones.
  const auto row = [&out](const bool first, const std::string &label, const std::string &value,
                          const bool last) {
    out += "  <tr style=\"height: 17.0pt\">\n";
    out += first ? kLabelCellFirst : kLabelCell;
    out += label;
    out += first ? kValueCellFirst : kValueCell;
    out += value;
    out += last ? "  </tr> \n" : "  </tr>\n";
  };
  const std::string open = "    <p class=\"MsoNormal\">";
  // Used in the two rows without a unit, where a hard space stands before the number.
  const std::string blank = open + "<span lang=\"EN-GB\">&nbsp;</span>";
  // The first flag must be set for this row alone, or the table gets a missing or a doubled line
  // at the top.
  row(true,
      open + "<b><span lang=\"EN-GB\">Calculated CO<sub>2</sub>\n"
             "    emission rate for the notional building</span></b></td>\n",
      open + num2string(n, 1) + "<span lang=\"EN-GB\">&nbsp; " + kPerAreaUnit, false);
  row(false, open + "<b><span lang=\"EN-GB\">Improvement factor</span></b></td>\n",
      blank + num2string(f, 2) + "</td>\n", false);
  row(false, open + "<b><span lang=\"EN-GB\">LZC benchmark</span></b></td>\n",
      blank + num2string(b, 2) + "</td>\n", false);
  row(false,
      open + "<b><span lang=\"EN-GB\">Target CO<sub>2</sub> Emissions\n"
             "    Rating (TER)</span></b></td>\n",
      open + num2string(t, 1) + "<span lang=\"EN-GB\"> <b>&nbsp;</b>" + kPerAreaUnit, false);
  // The last flag changes nothing but the spacing after the row's closing tag; the table itself is
  // closed below.
  row(false,
      open + "<b><span lang=\"EN-GB\">Building CO<sub>2</sub> Emissions\n"
             "    Rating (QOR) for building as designed</span></b></td>\n",
      open + num2string(e, 1) + "<span lang=\"EN-GB\"><b>&nbsp; </b>" + kPerAreaUnit, true);
  out += "</table>\n";
  return out;
}

// Repeats the project name and building type from the general object and adds the weather location
// and the floor area. Codes and texts are escaped on the way, as in the tables above.
std::string PROJECT::Report_HTM_bdetails(PROJECTDefaults &, PROJECTTables &) {
  std::string out = kHtmSpacerParagraph;
  out += "<h1><u><span lang=\"EN-GB\">PROJECT DETAILS</span></u></h1>\n";
  out += "<p class=\"MsoNormal\"><b><span lang=\"EN-GB\">Project Name: </span></b>" +
         HtmlText(ruvo.Vtext(generalIndex, "P-NAME")) + "</p>\n";
  out += "<p class=\"MsoNormal\"><b><span lang=\"EN-GB\">Building Type: </span></b>" +
         HtmlText(ruvo.Vcod(generalIndex, "B-TYPE")) + "</p>\n";
  out += "<p class=\"MsoNormal\"><b><span lang=\"EN-GB\">Weather (location): </span></b>\n";
  out += "<span lang=\"EN-GB\">" + HtmlText(ruvo.Vcod(generalIndex, "WEATHER")) + "</span></p>\n";
  // The area is printed here and not divided by, so it is read directly instead of through the
  // checked helper.
  out += "<p class=\"MsoNormal\"><b><span lang=\"EN-GB\">Building floor "
         "area:</span></b><span lang=\"EN-GB\">&nbsp;\n";
  // The superscript and the last paragraph stay open, as the page has them.
  out += "</span>" + FormatNumber(ruvo.Vnum(generalIndex, "AREA")) + " m<sup>2</p>\n";
  out += "<p>\n";
  return out;
}
