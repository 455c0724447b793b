/*
 * Calculates a door through the store: the U-value written by one step is read back for the
 * transmission coefficient and the solar gain. The bridges come first because the transmission
 * coefficient adds theirs. The parent wall supplies type and orientation, and the grandparent zone
 * supplies the case of a generated building.
 */
#include "door.h"

#include "building_kind.h"
#include "envelope_terms.h"
#include "header_objects.h"
#include "store/valuetext.h"

namespace {

// Rows of Not_U_Values by the code id of the door's TYPE.
int NotionalUValueRow(const int doorType) {
  switch (doorType) {
  case kPersonnelDoor:
    return 5;
  case kVehicleDoor:
    return 7;
  default: // high-usage entrance door
    return 6;
  }
}

} // namespace

void DOOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  CalcBridges(bridges, defaults, tables, ruvo);
  fU_VALUE(defaults, tables, ruvo);
  fCM(defaults, ruvo);
  fH_TR(defaults, ruvo);
  fQ_SUN_NT(defaults, tables, ruvo);
}

void DOOR::fU_VALUE(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int door = ObjectIndex();
  const int zone = GrandparentIndex();
  double u = 0;
  // Only the 2017 reference building uses the table, in the column of the zone's NOT-CASE; a door
  // of a rating building takes its construction's value, as in an actual building.
  if (KindOfBuilding(ruvo, HeaderGeneral(*this, ruvo), zone) == BuildingKind::kReference2017)
    u = tables.Value("Not_U_Values", NotionalUValueRow(ruvo.Vcodid(door, "TYPE")),
                     ruvo.Vint(zone, "NOT-CASE"));
  else
    u = ruvo.Vnum(ruvo.Vrefid(door, "CONSTRUCTION"), "U-VALUE");
  ruvo.ModKeyNumber(door, "U-VALUE", u);
}

void DOOR::fCM(PROJECTDefaults &, RUVO &ruvo) {
  const int door = ObjectIndex();
  const int construction = ruvo.Vrefid(door, "CONSTRUCTION");
  const double area = ruvo.Vnum(door, "AREA");
  // CM values of 20 and 30 kJ/m2K on a door of 2 m2 give 40 and 60 kJ/K.
  ruvo.ModKeyNumbers(door, "CM",
                     std::vector<double>{ruvo.V1lnum(construction, "CM", 0) * area,
                                         ruvo.V1lnum(construction, "CM", 1) * area});
}

void DOOR::fH_TR(PROJECTDefaults &defaults, RUVO &ruvo) {
  const int door = ObjectIndex();
  const double b = AdjustmentFactor(defaults, ruvo.Vcodid(ParentIndex(), "TYPE"));
  // Towards conditioned space or the same zone b is 0, so the door's own term vanishes while the
  // bridges' terms are still added.
  const double h = AddWeightedCoefficients(b * ruvo.Vnum(door, "AREA") * ruvo.Vnum(door, "U-VALUE"),
                                           bridges, ruvo);
  ruvo.ModKeyNumber(door, "H-TR", h);
}

void DOOR::fQ_SUN_NT(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int door = ObjectIndex();
  WriteMonthly(ruvo, door, "Q-SUN-NT",
               OpaqueSolarGain(defaults, tables, ruvo, GeneralIndex(), ParentIndex(),
                               ruvo.Vnum(door, "U-VALUE"), ruvo.Vnum(door, "AREA")));
}

void DOOR::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  RecommendBridges(bridges, defaults, tables, ruvo);
}

void DOOR::Reset() { bridges.clear(); }

void DOOR::DtoV() {}
