// Object summary of the HTML data reflection: the number and related area of
// every kind of object, with the check of the building area entered.
#include <string>

#include "common/auxiliar.h"
#include "htmdr_markup.h"
#include "htmdr_totals.h"
#include "project/PROJECT.h"

namespace {

constexpr int kAreaDecimals = 1;
constexpr int kSummaryTabs = 2;
constexpr int kSummarySpaces = 23;
constexpr char kBlank[] = " ";
constexpr char kNoArea[] = "N/A";

} // namespace

// Both arrays come without a length: `counts` is read up to slot 13 and `areas` up to slot 5, so
// they have to be filled in the HtmdrSummarySlots layout, as HtmdrSlots does.
std::string PROJECT::Report_HTMdr_summary(const int level, const int general, const int *counts,
                                          const double *areas, PROJECTDefaults &, PROJECTTables &) {
  using S = HtmdrSummarySlots;
  // Building area check: the entered area against the sum of the zones (m2).
  const double calculated = ruvo.Vnum(general, "BUILDING-AREA-CALC");
  const std::string zoneComment = BuildingAreaComment(ruvo, general);
  const auto area = [](const double m2) { return num2string(m2, kAreaDecimals); };

  // The order here is the order on the page, not that of the slots: CHP generators are the seventh
  // row but count slot 13. Kinds without an area slot show "N/A", except the zones, which show the
  // calculated building area.
  const struct {
    const char *label;
    int count;
    std::string area;
    std::string comment;
  } rows[] = {
      {"Envelope/Door Constructions", counts[S::kConstructions], kNoArea, kBlank},
      {"Window/Rooflight Constructions", counts[S::kGlazings], kNoArea, kBlank},
      {"HW Systems", counts[S::kHotWaterSystems], kNoArea, kBlank},
      {"SE Systems", counts[S::kSolarThermalSystems], area(areas[S::kSolarThermalArea]), kBlank},
      {"PV Systems", counts[S::kPhotovoltaicSystems], area(areas[S::kPhotovoltaicArea]), kBlank},
      {"Wind Generators", counts[S::kWindGenerators], kNoArea, kBlank},
      {"CHP Generators", counts[S::kChpGenerators], kNoArea, kBlank},
      {"HVAC Systems", counts[S::kHvacSystems], kNoArea, kBlank},
      {"Zones", counts[S::kZones], area(calculated), zoneComment},
      {"Envelopes", counts[S::kWalls], area(areas[S::kWallArea]), kBlank},
      {"Doors", counts[S::kDoors], area(areas[S::kDoorArea]), kBlank},
      {"Windows/Rooflights", counts[S::kWindows], area(areas[S::kWindowArea]), kBlank},
      {"Additional Thermal Bridges", counts[S::kThermalBridges], kNoArea, kBlank},
  };
  std::string out = HtmdrSpacerParagraph(kSummaryTabs, kSummarySpaces) + HtmdrTableOpening();
  out += Report_HTMdr_summary_title(level) + "\n";
  // A new kind of object needs only an entry in `rows`, plus its slot and its pair in HtmdrSlots.
  for (const auto &row : rows)
    out += Report_HTMdr_summary_row(level, row.label, row.count, row.area, row.comment) + "\n";
  return out + HtmdrTableClosing();
}
