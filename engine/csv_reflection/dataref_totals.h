#pragma once
#include <array>
#include <string>

#include "project/PROJECT.h"

// Object counts and area sums of a model, as the object summary of the data
// reflections shows them.
struct ModelTotals {
  enum Count : int {
    kConstructions,
    kGlazings,
    kHotWaterSystems, // active generators only
    kSolarThermalSystems,
    kPhotovoltaicSystems,
    kWindGenerators,
    kHvacSystems,
    kZones,
    kWalls,
    kThermalBridges, // of walls, doors and windows
    kDoors,
    kWindows,
    kChpGenerators,
    kCountEntries
  };
  enum Area : int {
    kSolarThermalArea,
    kPhotovoltaicArea,
    kWallArea,
    kDoorArea,
    kWindowArea,
    kAreaEntries
  };
  std::array<int, kCountEntries> counts{};
  std::array<double, kAreaEntries> areas{}; // m2
};

// Walks the model in input order: hot-water generators count only when their
// ACTIVATED id is 1, and so do their solar thermal systems; areas are AREA x
// MULTIPLIER of the object times those of its wall and zone (no system
// multiplier).
ModelTotals CountModel(const PROJECT &project);

// True for a hot-water generator whose ACTIVATED code id is 1.
bool IsActiveHotWater(const PROJECT &project, const DHW_GENERATOR &generator);

// The zones row's comment of the object summary: a warning when the building
// area the user entered differs from the sum of the zones by more than 5 % of
// that sum, else one blank.
std::string BuildingAreaComment(const RUVO &ruvo, int general);
