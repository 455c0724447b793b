#pragma once
#include "ruvo.h"

// Code ids and marker values that the HVAC system's steps compare, each named
// beside its code word.

// TYPE of an HVAC system.
inline constexpr int kTypeRadiators = 1;       // keeps its bivalent lists as given
inline constexpr int kTypeObsoleteSplitA = 25; // replaced by "Split or multi-split system"
inline constexpr int kTypeObsoleteSplitB = 27; // replaced by "Split or multi-split system"
inline constexpr char kTypeSplitWord[] = "Split or multi-split system";

// HEAT-SOURCE and FUEL-TYPE of district heating.
inline constexpr int kHeatSourceDistrict = 15;
inline constexpr int kFuelDistrict = 13;
inline constexpr char kHeatSourceDistrictWord[] = "District heating";
inline constexpr char kNaturalGasWord[] = "Natural Gas";

// HEAT-REC-SYSTEM without heat recovery.
inline constexpr int kNoHeatRecoveryId = 1;

// COMPLIANCE codes of a shell whose services are assumed: SHELL-AND-CORE "YES",
// EPC-TYPE id 1, BR-STAGE id 2; the zone's SHELL-ASSUMED "YES".
inline constexpr int kShellAndCore = 1;
inline constexpr int kShellEpcType = 1;
inline constexpr int kShellStage = 2;
inline constexpr int kShellAssumedZone = 1;

// Markers: a library value that is not there (and the first entry of a
// bivalent list not given), an input number not given, a guide criterion
// that does not apply.
inline constexpr double kMissingValue = -5555;
inline constexpr char kMissingText[] = "-5555";
inline constexpr double kNotGivenNumber = -6666;
inline constexpr double kNoCode = -1111;

// The GENERAL object describes the user's building: its ACT-NOT is "ACT".
bool IsActualBuilding(const RUVO &ruvo, int general);
