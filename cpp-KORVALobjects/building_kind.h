#pragma once
#include "store/ruvo.h"

// Which building a calculation works on: the user's building or one that the
// engine generated, and the NOT-CASE numbers that name the generated ones.
// Every step that treats one kind of building differently asks here; a new
// kind or case number goes here too.

// NOT-CASE of the actual GENERAL object while a building is generated, and of
// the generated building's zones.
inline constexpr int kRatingNotionalCase = 3;  // the rating's notional building
inline constexpr int kRatingReferenceCase = 4; // the rating's reference building
inline constexpr int kReference2017Case = 5;   // the 2017 reference building

// A case of the 2017 reference building: its zones carry 5 plus their
// DRIVER2A, which is also their column of the notional-value tables.
constexpr bool IsReference2017Case(const int notCase) { return notCase > kRatingReferenceCase; }

enum class BuildingKind {
  kActual,        // ACT-NOT "ACT": the user's building
  kRating,        // ACT-NOT "NOT", NOT-CASE 4 or less: the rating's notional or reference building
  kReference2017, // ACT-NOT "NOT", NOT-CASE above 4: the 2017 reference building
};

// ACT-NOT code word of a generated building's GENERAL object.
inline constexpr char kGeneratedBuildingWord[] = "NOT";

// The GENERAL object describes the user's building: its ACT-NOT is not "NOT".
// `general` is a record's GENERAL object (HeaderGeneral).
bool IsActualBuilding(const RUVO &ruvo, int general);
// The kind of building that the GENERAL object describes; in a generated
// building the case is the NOT-CASE of `zone`, the zone being calculated.
BuildingKind KindOfBuilding(const RUVO &ruvo, int general, int zone);
