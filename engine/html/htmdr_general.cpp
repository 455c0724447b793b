// General section of the HTML data reflection: the page title with the time
// of the run and the project, client, assessor and engine tables of the
// GENERAL object.
#include <string>

#include "common/auxiliar.h"
#include "common/buildingtype.h"
#include "common/runlog.h"
#include "csv_reflection/dataref_general_rows.h"
#include "driver/korval.h"
#include "htmdr_escape.h"
#include "htmdr_markup.h"
#include "platform/numtext.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

constexpr char kBlank[] = " ";
constexpr char kActualWord[] = "ACT";
constexpr char kGeneratedWord[] = "NOT";
constexpr int kBuildingNotTurned = 1; // BUILD-ORIENTATION of no turn
constexpr int kClientSpacerTabs = 1;
constexpr int kClientSpacerSpaces = 11;

// Both titles stop inside the single-quoted style attribute of the span, so the font-family text
// that closes the quote must be the next thing appended.
constexpr char kActualTitle[] =
    "<p class=MsoTitle><span class=GramE>KORVAL</span> Data Reflection Report - Actual building "
    "<br><span style='font-size:10.0pt;mso-bidi-font-size:10.0pt;\t\t\n";
constexpr char kReferenceTitle[] =
    "<p class=MsoTitle><span class=GramE>KORVALIE</span> Data Reflection Report - Reference "
    "building <br><span style='font-size:10.0pt;mso-bidi-font-size:10.0pt;\t\t\n";

// The close of a table and the empty paragraph ahead of the next one.
std::string TableBreak() {
  // The font-family text finishes a style attribute that kHtmdrParagraphOpen leaves open, so
  // nothing can go between the two.
  return HtmdrTableClosing() + kHtmdrParagraphOpen +
         "font-family:Arial'><o:p>&nbsp;</o:p></span></p>\t\t\n\t\t\n";
}

} // namespace

// Builds the section in one string: the lambdas append to out in call order, and each table is
// opened, titled, filled and closed before the next. Values come from object, but building type,
// MPRN and the first rotation test come from generalIndex; dataref_htm passes generalIndex as
// object, so there both are one record.
std::string PROJECT::Report_HTMdr_general(const int level, const int object, PROJECTDefaults &,
                                          PROJECTTables &) {
  std::string out;
  // Passes label and value on unchanged, so store texts are escaped before the call, in text, in
  // code or at the MPRN row.
  const auto row = [&](const std::string &label, const std::string &value,
                       const std::string &comment = kBlank) {
    out += Report_HTMdr_table_row(level, label, value, comment, -1) + "\n";
  };
  const auto title = [&](const std::string &t) {
    out += Report_HTMdr_table_title(level, t) + "\n";
  };
  const auto text = [&](const char *keyword) { return HtmlText(ruvo.Vtext(object, keyword)); };
  const auto rows = [&](const auto &table) {
    for (const GeneralTextRow &r : table)
      row(r.label, text(r.keyword));
  };
  const auto code = [&](const char *keyword) { return HtmlText(ruvo.Vcod(object, keyword)); };
  const auto spacer = [&] { out += std::string(kHtmdrSpacerRow) + "\n"; };
  // Reads the compliance record, not object, and gates rows in two tables: the MPRN group and the
  // extra assessor rows.
  const auto certificateRows = [&] {
    return ruvo.Vcodid(complianceIndex, "EPC-TYPE") != kNoCertificate;
  };

  // The body and the Section1 division stay open on return, so the blocks written later fall
  // inside them until Report_HTMdr_end.
  out +=
      "<body lang=EN-GB style='tab-interval:36.0pt'>\t\t\n\t\t\n<div class=Section1>\t\t\n\t\t\n";
  // A generated building takes the reference title, whatever its run codes.
  out += ruvo.Vtext(object, "ACT-NOT") == kGeneratedWord ? kReferenceTitle : kActualTitle;
  out += "font-family:Arial'>" + Ahora() + "</span></p>\t\t\n";
  out += "\t\t\n<p class=MsoNormal><span style='font-family:Arial'><o:p>&nbsp;</o:p></span></p>"
         "\t\t\n\t\t\n";

  out += HtmdrTableOpening();
  title("Project Details");
  rows(kProjectDetailRows);
  spacer();
  row("Building type", BuildingTypeText(ruvo.Vcodid(generalIndex, "B-TYPE")));
  row("Weather (location)", code("WEATHER"));
  if (certificateRows()) {
    // The checked reader stops the run on a list without a first text.
    row("MPRN", HtmlText(StripQuotes(ruvo.V1ltext(generalIndex, "MPRN", 0))));
    row("Construction date", text("B-CONS-DATE"));
    row("Project complexity", code("NOS-LEVEL"));
  }
  spacer();
  // The number is compared with the sentinel first, so an area that was not given shows as words
  // instead of the stored marker.
  const bool areaGiven = ruvo.Vnum(object, "BUILDING-AREA") != kNotGiven;
  row("Building area [m2]", areaGiven ? text("BUILDING-AREA") : "Not provided");
  row("Maximum number of storeys", text("MAX-STOREY"));
  row("Electric power factor", code("ELEC-POWER-FACTOR"));
  // Lighting correction: the complement of the metering factor; its line end
  // stays inside the cell.
  row("Controls correction for lighting systems for sub-metering and out-of-range alarms",
      FormatNumber(1 - ruvo.Vnum(object, "LIGHT-METERING")) + "\n");
  // Three cases: a run code other than ACT says the rotation is already in the walls; ACT with
  // orientation id 1 leaves the comment blank; ACT with another id, such as 2, prints the note.
  // The choice uses the code id, while the row shows the code word.
  std::string rotation;
  if (ruvo.Vcod(generalIndex, "ACT-NOT") != kActualWord)
    rotation = "Any rotation already applied to orientations of walls";
  else if (ruvo.Vcodid(object, "BUILD-ORIENTATION") == kBuildingNotTurned)
    rotation = kBlank;
  else
    rotation = "Note impact of rotation on orientations of all walls";
  row("Building (clockwise) rotation [degrees]", code("BUILD-ORIENTATION"), rotation);
  // For any other word, NOT included, the two factors are left out and the table goes straight to
  // its closing spacer.
  if (ruvo.Vtext(object, "ACT-NOT") == kActualWord) {
    row("CO2 emission factor for district heating [kgCO2/kWh]", text("DH-CO2F"));
    row("Primary energy factor for district heating [kWh/kWh]", text("DH-PRIMF"));
  }
  spacer();

  out += HtmdrTableClosing() + HtmdrSpacerParagraph(kClientSpacerTabs, kClientSpacerSpaces);
  out += HtmdrTableOpening();
  title("Client Details");
  rows(kClientRows);

  out += TableBreak() + HtmdrTableOpening();
  title("Energy Assessor Details");
  rows(kAssessorRows);
  if (certificateRows())
    rows(kAssessorCertificateRows);

  out += TableBreak() + HtmdrTableOpening();
  title("KORVALIE Information");
  row("Calculation engine (version)", kKorvalVersion);
  rows(kInterfaceRows);
  return out + HtmdrTableClosing();
}
