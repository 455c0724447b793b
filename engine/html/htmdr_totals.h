#pragma once
#include <array>

#include "csv_reflection/dataref_totals.h"

// The model's counts and areas in the slots of the HTML object summary: count
// slot 10 and area slot 2 stay 0 and are not read.
struct HtmdrSummarySlots {
  enum Count : int {
    kConstructions = 0,
    kGlazings = 1,
    kHotWaterSystems = 2, // active generators only
    kSolarThermalSystems = 3,
    kPhotovoltaicSystems = 4,
    kWindGenerators = 5,
    kHvacSystems = 6,
    kZones = 7,
    kWalls = 8,
    kThermalBridges = 9, // of walls, doors and windows
    kDoors = 11,
    kWindows = 12,
    kChpGenerators = 13,
    kCountSlots = 14
  };
  enum Area : int {
    kSolarThermalArea = 0,
    kPhotovoltaicArea = 1,
    kWallArea = 3,
    kDoorArea = 4,
    kWindowArea = 5,
    kAreaSlots = 6
  };
  std::array<int, kCountSlots> counts{};
  std::array<double, kAreaSlots> areas{}; // m2
};

HtmdrSummarySlots HtmdrSlots(const ModelTotals &totals);
