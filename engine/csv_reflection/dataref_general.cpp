// General section of the CSV data reflection: the building-wide inputs of the
// GENERAL object.
#include <sstream>

#include "common/buildingtype.h"
#include "common/runlog.h"
#include "dataref_general_rows.h"
#include "driver/korval.h"
#include "pdf_main_output/mainoutput_texts.h"
#include "platform/numtext.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// A single blank, not an empty text, fills label, value and comment cells that have nothing to
// show.
constexpr char kBlank[] = " ";
constexpr char kActualWord[] = "ACT";
constexpr int kBuildingNotTurned = 1; // BUILD-ORIENTATION of no turn

} // namespace

// Builds the section top to bottom in one stream, so the order of the calls is the order of the
// lines. Most values come from the object passed in, but the building type and the rotation note
// read the object at generalIndex, and the certificate test reads the compliance object.
std::string PROJECT::Report_CSVdr_general(const int level, const int object, PROJECTDefaults &,
                                          PROJECTTables &) {
  std::ostringstream out;
  const auto row = [&](const std::string &label, const std::string &value,
                       const std::string &comment = kBlank) {
    out << Report_CSVdr_table_row(level, label, value, comment) << "\n";
  };
  const auto text = [&](const char *keyword) { return ruvo.Vtext(object, keyword); };
  const auto rows = [&](const auto &table) {
    for (const GeneralTextRow &r : table)
      row(r.label, text(r.keyword));
  };
  const auto title = [&](const std::string &t) {
    out << Report_CSVdr_table_title(level, t) << "\n";
  };
  const auto blankLine = [&] { out << kBlank << "\n"; };
  // Asked twice, for the project rows and for the assessor's extra rows, so both groups appear or
  // stay away together.
  const auto certificateRows = [&] {
    return ruvo.Vcodid(complianceIndex, "EPC-TYPE") != kNoCertificate;
  };

  row("Date", TitleDate(Ahora()));
  // A full table row with blank cells, unlike blankLine(), which writes a line holding one blank
  // and no row around it.
  row(kBlank, kBlank);
  title("Project Details");
  rows(kProjectDetailRows);
  blankLine();
  row("Building type", BuildingTypeText(ruvo.Vcodid(generalIndex, "B-TYPE")));
  row("Weather (location)", ruvo.Vcod(object, "WEATHER"));
  if (certificateRows()) {
    row("MPRN", ruvo.V1ltext(object, "MPRN", 0));
    row("Construction date", text("B-CONS-DATE"));
    row("Project complexity", ruvo.Vcod(object, "NOS-LEVEL"));
  }
  blankLine();
  // The number is tested against the sentinel before the text is used, so an area not given reads
  // "Not provided" instead of the sentinel's own text.
  const bool areaGiven = ruvo.Vnum(object, "BUILDING-AREA") != kNotGiven;
  row("Building area [m2]", areaGiven ? text("BUILDING-AREA") : "Not provided");
  row("Maximum number of storeys", text("MAX-STOREY"));
  row("Electric power factor", ruvo.Vcod(object, "ELEC-POWER-FACTOR"));
  // Lighting correction: the complement of the metering factor.
  row("Controls correction for lighting systems for sub-metering and out-of-range alarms",
      FormatNumber(1 - ruvo.Vnum(object, "LIGHT-METERING")));
  // Only the comment depends on the case. A building whose code word is not ACT gets the note on
  // applied rotation whatever its orientation; the actual one gets a blank for id 1 and a warning
  // for any other id.
  std::string rotation;
  if (ruvo.Vcod(generalIndex, "ACT-NOT") != kActualWord)
    rotation = "Any rotation already applied to orientations of walls";
  else if (ruvo.Vcodid(object, "BUILD-ORIENTATION") == kBuildingNotTurned)
    rotation = kBlank;
  else
    rotation = "Note impact of rotation on orientations of all walls";
  row("Building (clockwise) rotation [degrees]", ruvo.Vcod(object, "BUILD-ORIENTATION"), rotation);
  // Compares the keyword's text on the object passed in, while the rotation note above compares
  // the code word at generalIndex.
  if (text("ACT-NOT") == kActualWord) {
    row("CO2 emission factor for district heating [kgCO2/kWh]", text("DH-CO2F"));
    row("Primary energy factor for district heating [kWh/kWh]", text("DH-PRIMF"));
  }
  blankLine();
  title("Client Details");
  rows(kClientRows);
  title("Energy Assessor Details");
  rows(kAssessorRows);
  if (certificateRows())
    rows(kAssessorCertificateRows);
  title("KORVALIE Information");
  row("Calculation engine (version)", kKorvalVersion);
  rows(kInterfaceRows);
  return out.str();
}
