/*
 * Appends a fixed set of notional constructions to the notional store, one for each entry of a
 * constant table that applies to the case. The entry picks the table rows and notCase picks the
 * column. Nothing is read from the record or the actual store.
 */
#include "construction.h"

#include "building_kind.h"
#include "notional_names.h"
#include "notional_object.h"
#include "object_kinds.h"

namespace {

// One notional construction: its row of the U-value table and of its
// thermal-capacity table, and the code keyword only it carries.
struct NotionalConstruction {
  // Generated doors refer to their construction by this same notional_names constant, so the two
  // must stay in step.
  const char *name;
  // Used in both Not_U_Values and the table named by capacityTable, so a construction must have
  // the same row in each.
  int row;
  const char *capacityTable;
  bool onlyAboveCase4; // the high-usage entrance door of the 2017 reference building
  // Null when there is no extra keyword; extraWord is then not read.
  const char *extraKeyword;
  const char *extraWord;
};

const char *const kCapacity = "Not_CM_Values";
// Metal-clad entries share the U-value row of their plain counterpart and differ in the capacity
// table.
const char *const kCapacityMetalClad = "Not_CM_Values_MC";

// In the order of appending.
const NotionalConstruction kConstructions[] = {
    {notional_names::kPitchedRoof, 1, kCapacity, false, nullptr, nullptr},
    {notional_names::kPitchedRoofMC, 1, kCapacityMetalClad, false, "METAL-CLADDING", "YES"},
    {notional_names::kFlatRoof, 2, kCapacity, false, nullptr, nullptr},
    {notional_names::kFlatRoofMC, 2, kCapacityMetalClad, false, "METAL-CLADDING", "YES"},
    {notional_names::kExposedWall, 3, kCapacity, false, nullptr, nullptr},
    {notional_names::kExposedWallMC, 3, kCapacityMetalClad, false, "METAL-CLADDING", "YES"},
    {notional_names::kInternalWall, 9, kCapacity, false, nullptr, nullptr},
    {notional_names::kPersonnelDoor, 5, kCapacity, false, nullptr, nullptr},
    {notional_names::kVehicleDoor, 7, kCapacity, false, nullptr, nullptr},
    {notional_names::kHighUsageDoor, 6, kCapacity, true, nullptr, nullptr},
    {notional_names::kExposedFloor, 4, kCapacity, false, "U-VALUE-CORR", "NO"},
    {notional_names::kInternalFloor, 10, kCapacity, false, nullptr, nullptr},
};

} // namespace

void CONSTRUCTION::Notional(PROJECTDefaults &, PROJECTTables &tables, RUVO &, RUVO &ruvoNot,
                            const int notCase) {
  for (const NotionalConstruction &c : kConstructions) {
    // Cases 3 and 4 skip the high-usage door and append 11 constructions; case 5 and above append
    // all 12.
    if (c.onlyAboveCase4 && !IsReference2017Case(notCase))
      continue;
    NotionalObject construction(c.name, kKindConstruction, "CONSTRUCTION");
    construction.AddCode("TYPE", "U_VALUE");
    construction.AddNumber("U-VALUE", tables.Value("Not_U_Values", c.row, notCase));
    // Thermal capacity kJ/m2K, the same cell for both faces.
    construction.AddNumberPair("CM", tables.Value(c.capacityTable, c.row, notCase),
                               tables.Value(c.capacityTable, c.row, notCase));
    if (c.extraKeyword != nullptr)
      construction.AddCode(c.extraKeyword, c.extraWord);
    construction.AppendTo(ruvoNot);
  }
}
