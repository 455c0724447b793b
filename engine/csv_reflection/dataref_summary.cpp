// Object summary and the closing rating sections of the CSV data reflection.
#include <sstream>

#include "common/auxiliar.h"
#include "dataref_totals.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"

namespace {

// One blank, not an empty text, so the comment cell still holds a character. BuildingAreaComment
// returns the same when it has nothing to report.
constexpr char kBlank[] = " ";
// For rows whose objects have no area sum in ModelTotals. The area column is text for this reason.
constexpr char kNoArea[] = "N/A";

} // namespace

// Both arrays are indexed by the ModelTotals enumerators, up to the last count and the last area.
// The caller must pass full arrays of kCountEntries and kAreaEntries elements, since no length
// comes with the pointers.
std::string PROJECT::Report_CSVdr_summary(const int level, const int object, const int *counts,
                                          const double *areas, PROJECTDefaults &, PROJECTTables &) {
  using T = ModelTotals;
  // Building area check: the entered area against the sum of the zones (m2).
  const double calculated = ruvo.Vnum(object, "BUILDING-AREA-CALC");
  // ModelTotals holds no zone area, so the zones row takes its area from BUILDING-AREA-CALC and
  // its comment from the check against the entered area. Both are read from the object passed in.
  const std::string zoneComment = BuildingAreaComment(ruvo, object);

  // The array order is the order in the file. It differs from the enumerators, where thermal
  // bridges come before doors, so rows are matched by enumerator and not by position.
  const struct {
    const char *label;
    int count;
    std::string area;
    std::string comment;
  } rows[] = {
      {"Envelope/Door Constructions", counts[T::kConstructions], kNoArea, kBlank},
      {"Window/Rooflight Constructions", counts[T::kGlazings], kNoArea, kBlank},
      {"HW Systems", counts[T::kHotWaterSystems], kNoArea, kBlank},
      {"SE Systems", counts[T::kSolarThermalSystems], num2string(areas[T::kSolarThermalArea], 3),
       kBlank},
      {"PV Systems", counts[T::kPhotovoltaicSystems], num2string(areas[T::kPhotovoltaicArea], 3),
       kBlank},
      {"Wind Generators", counts[T::kWindGenerators], kNoArea, kBlank},
      {"CHP Generators", counts[T::kChpGenerators], kNoArea, kBlank},
      {"HVAC Systems", counts[T::kHvacSystems], kNoArea, kBlank},
      {"Zones", counts[T::kZones], num2string(calculated, 1), zoneComment},
      {"Envelopes", counts[T::kWalls], num2string(areas[T::kWallArea], 3), kBlank},
      {"Doors", counts[T::kDoors], num2string(areas[T::kDoorArea], 3), kBlank},
      {"Windows & Rooflights", counts[T::kWindows], num2string(areas[T::kWindowArea], 3), kBlank},
      {"Additional Thermal Bridges", counts[T::kThermalBridges], kNoArea, kBlank},
  };
  std::ostringstream out;
  out << Report_CSVdr_summary_title(level) << "\n";
  // Each row is written even when its count is 0, so the summary has the same thirteen rows for
  // each model.
  for (const auto &row : rows)
    out << Report_CSVdr_summary_row(level, row.label, row.count, row.area, row.comment) << "\n";
  return out.str();
}

// Echoes the kinds of analysis chosen for the run. The texts come from the object passed in, while
// the condition on the last row reads the project's compliance object.
std::string PROJECT::Report_CSVdr_rating_act(const int level, const int object, PROJECTDefaults &,
                                             PROJECTTables &) {
  std::ostringstream out;
  out << Report_CSVdr_table_title(level, "BR Compliance / EPC Generation / GD Assessment") << "\n";
  out << Report_CSVdr_table_row(level, "Analysis for Building Regulations Compliance",
                                ruvo.Vtext(object, "BR-TYPE"), kBlank)
      << "\n";
  out << Report_CSVdr_table_row(level, "Analysis for Asset Rating", ruvo.Vtext(object, "EPC-TYPE"),
                                kBlank)
      << "\n";
  // Tests the code id and not the printed text, so rewording the text does not affect the choice.
  // For another kind of run the stage row is left out altogether, not written with a blank value.
  if (ruvo.Vcodid(complianceIndex, "EPC-TYPE") == kCertificateRun)
    out << Report_CSVdr_table_row(level, "Stage of QOR Analysis", ruvo.Vtext(object, "QOR-STAGE"),
                                  kBlank)
        << "\n";
  return out.str();
}

// A title and one row. It repeats the BR-TYPE text of Report_CSVdr_rating_act under another label,
// so the two sections agree as long as they are given the same object.
std::string PROJECT::Report_CSVdr_rating(const int level, const int object, PROJECTDefaults &,
                                         PROJECTTables &) {
  std::ostringstream out;
  out << Report_CSVdr_table_title(level, "Compliance - CO2 Emissions Check") << "\n";
  out << Report_CSVdr_table_row(level, "Relevant Compliance", ruvo.Vtext(object, "BR-TYPE"), kBlank)
      << "\n";
  return out.str();
}
