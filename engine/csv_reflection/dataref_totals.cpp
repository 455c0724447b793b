/*
 * Walks a project's object tree once for the object summary and returns counts and area sums, then
 * separately judges the entered building area. CountModel fills a zeroed ModelTotals from the
 * project's lists and the nested walls, doors and windows, reading areas and multipliers from the
 * store by object index. Counts are numbers of objects and ignore multipliers, while the area sums
 * include them. BuildingAreaComment does not use those sums: it compares two figures held by the
 * general object.
 */
#include "dataref_totals.h"

#include <cmath>

#include "store/sentinels.h"

namespace {

constexpr int kActivated = 1;           // ACTIVATED YES
// Relative to the calculated area: 200 m2 from the zones allows a difference of 10 m2.
constexpr double kAreaTolerance = 0.05; // share of the calculated building area

// AREA x MULTIPLIER of a store object (m2).
double AreaTimesMultiplier(const RUVO &ruvo, const int object) {
  return ruvo.Vnum(object, "AREA") * ruvo.Vnum(object, "MULTIPLIER");
}

} // namespace

// The one test of activity, used by both generator loops of CountModel, so the hot-water count and
// the solar count follow the same rule.
bool IsActiveHotWater(const PROJECT &project, const DHW_GENERATOR &generator) {
  return project.ruvo.Vcodid(generator.ObjectIndex(), "ACTIVATED") == kActivated;
}

ModelTotals CountModel(const PROJECT &project) {
  const RUVO &ruvo = project.ruvo;
  // The arrays start at zero through their own initialisers, which the increments and sums below
  // depend on.
  ModelTotals t;
  auto &c = t.counts;
  auto &a = t.areas;
  c[ModelTotals::kConstructions] = static_cast<int>(project.constructions.size());
  c[ModelTotals::kGlazings] = static_cast<int>(project.glasses.size());
  for (const DHW_GENERATOR &generator : project.dhwGenerators)
    if (IsActiveHotWater(project, generator))
      ++c[ModelTotals::kHotWaterSystems];
  for (const DHW_GENERATOR &generator : project.dhwGenerators) {
    if (!IsActiveHotWater(project, generator))
      continue;
    for (const SES &ses : generator.solarSystems) {
      ++c[ModelTotals::kSolarThermalSystems];
      // A system with AREA 4 and MULTIPLIER 3 adds 1 to the count and 12 m2 to the area.
      a[ModelTotals::kSolarThermalArea] += AreaTimesMultiplier(ruvo, ses.ObjectIndex());
    }
  }
  for (const PVS &pvs : project.pvSystems) {
    ++c[ModelTotals::kPhotovoltaicSystems];
    a[ModelTotals::kPhotovoltaicArea] += AreaTimesMultiplier(ruvo, pvs.ObjectIndex());
  }
  c[ModelTotals::kWindGenerators] = static_cast<int>(project.windGenerators.size());
  c[ModelTotals::kHvacSystems] = static_cast<int>(project.hvacs.size());
  for (const HVAC &hvac : project.hvacs) {
    for (const ZONE &zone : hvac.zones) {
      ++c[ModelTotals::kZones];
      // Read once per zone and applied to the area of each wall, door and window in it. The counts
      // do not use it.
      const double zoneMultiplier = ruvo.Vnum(zone.ObjectIndex(), "MULTIPLIER");
      for (const WALL &wall : zone.walls) {
        ++c[ModelTotals::kWalls];
        const int w = wall.ObjectIndex();
        const double wallMultiplier = ruvo.Vnum(w, "MULTIPLIER");
        // A wall of 20 m2 with multiplier 2 in a zone with multiplier 3 adds 120 m2.
        a[ModelTotals::kWallArea] += ruvo.Vnum(w, "AREA") * wallMultiplier * zoneMultiplier;
        c[ModelTotals::kThermalBridges] += static_cast<int>(wall.bridges.size());
        for (const DOOR &door : wall.doors) {
          ++c[ModelTotals::kDoors];
          c[ModelTotals::kThermalBridges] += static_cast<int>(door.bridges.size());
          // The door's own multiplier comes on top of those of its wall and zone: 2 m2 x 1 x 2 x 3
          // gives 12 m2. Windows follow the same rule.
          a[ModelTotals::kDoorArea] +=
              AreaTimesMultiplier(ruvo, door.ObjectIndex()) * wallMultiplier * zoneMultiplier;
        }
        for (const WINDOW &window : wall.windows) {
          ++c[ModelTotals::kWindows];
          c[ModelTotals::kThermalBridges] += static_cast<int>(window.bridges.size());
          a[ModelTotals::kWindowArea] +=
              AreaTimesMultiplier(ruvo, window.ObjectIndex()) * wallMultiplier * zoneMultiplier;
        }
      }
    }
  }
  c[ModelTotals::kChpGenerators] = static_cast<int>(project.chpGenerators.size());
  return t;
}

std::string BuildingAreaComment(const RUVO &ruvo, const int general) {
  const double entered = ruvo.Vnum(general, "BUILDING-AREA");
  const double calculated = ruvo.Vnum(general, "BUILDING-AREA-CALC");
  // An area that was not entered is not compared. With 200 m2 calculated, 209 entered passes and
  // 211 gives the warning. If the calculated area is 0 the margin is 0 too, so any other entered
  // figure warns.
  if (entered != kNotGiven && std::fabs(calculated - entered) > kAreaTolerance * calculated)
    return "! Building area entered by user does not match sum of zone areas";
  return " ";
}
