/*
 * Copies the model's counts and areas into the slots the HTML object summary reads. Two tables
 * pair each source entry with its slot, so the model's numbering and the page's can change
 * independently. Slots that no pair names keep the 0 they start with.
 */
#include "htmdr_totals.h"

#include <iterator>

HtmdrSummarySlots HtmdrSlots(const ModelTotals &totals) {
  using M = ModelTotals;
  using S = HtmdrSummarySlots;
  static constexpr struct {
    M::Count from;
    S::Count to;
  } kCounts[] = {
      {M::kConstructions, S::kConstructions},
      {M::kGlazings, S::kGlazings},
      {M::kHotWaterSystems, S::kHotWaterSystems},
      {M::kSolarThermalSystems, S::kSolarThermalSystems},
      {M::kPhotovoltaicSystems, S::kPhotovoltaicSystems},
      {M::kWindGenerators, S::kWindGenerators},
      {M::kHvacSystems, S::kHvacSystems},
      {M::kZones, S::kZones},
      {M::kWalls, S::kWalls},
      {M::kThermalBridges, S::kThermalBridges},
      {M::kDoors, S::kDoors},
      {M::kWindows, S::kWindows},
      {M::kChpGenerators, S::kChpGenerators},
  };
  static constexpr struct {
    M::Area from;
    S::Area to;
  } kAreas[] = {
      {M::kSolarThermalArea, S::kSolarThermalArea},
      {M::kPhotovoltaicArea, S::kPhotovoltaicArea},
      {M::kWallArea, S::kWallArea},
      {M::kDoorArea, S::kDoorArea},
      {M::kWindowArea, S::kWindowArea},
  };
  // A count added to the model without a pair here stops the build. Only the number of pairs is
  // checked, so an entry listed twice in place of another would still compile.
  static_assert(std::size(kCounts) == M::kCountEntries, "every count has its slot");
  static_assert(std::size(kAreas) == M::kAreaEntries, "every area has its slot");
  S slots;
  for (const auto &c : kCounts)
    slots.counts[static_cast<std::size_t>(c.to)] = totals.counts[static_cast<std::size_t>(c.from)];
  for (const auto &a : kAreas)
    slots.areas[static_cast<std::size_t>(a.to)] = totals.areas[static_cast<std::size_t>(a.from)];
  return slots;
}
