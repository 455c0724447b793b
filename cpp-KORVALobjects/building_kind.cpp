/*
 * Sorts a building into actual, rating or 2017 reference, by the GENERAL code word first and the
 * zone's NOT-CASE second.
 */
#include "building_kind.h"

std::string BuildingWord(const RUVO &ruvo, const int general) {
  return ruvo.Vcod(general, kBuildingKindKeyword);
}

bool IsActualBuilding(const RUVO &ruvo, const int general) {
  return BuildingWord(ruvo, general) != kGeneratedBuildingWord;
}

BuildingKind KindOfBuilding(const RUVO &ruvo, const int general, const int zone) {
  // An actual building is decided here, so its zone's NOT-CASE is not read.
  if (IsActualBuilding(ruvo, general))
    return BuildingKind::kActual;
  return IsReference2017Case(ruvo.Vint(zone, "NOT-CASE")) ? BuildingKind::kReference2017
                                                          : BuildingKind::kRating;
}
