#include "door.h"

#include "notional_names.h"
#include "notional_object.h"
#include "object_kinds.h"

namespace {

// What sets the generated doors of one kind apart.
struct NotionalDoorKind {
  const char *suffix;   // added to the actual door's name
  const char *typeWord; // TYPE code word of the kind
  const char *construction;
};

const NotionalDoorKind kPersonnel = {"_Not_DOOR", "Personnel Doors",
                                     notional_names::kPersonnelDoor};
const NotionalDoorKind kHighUsage = {"_NotH_Door", "High Usage Entrance Doors",
                                     notional_names::kHighUsageDoor};
const NotionalDoorKind kVehicle = {"_NotV_Door", "Vehicle Access Doors",
                                   notional_names::kVehicleDoor};

// One generated door of area m2 in place of the actual door object, with no
// bridges: its multiplier is 1, the area already counts the actual one.
void AppendDoor(const RUVO &ruvo, RUVO &ruvoNot, const int object, const double area,
                const NotionalDoorKind &kind) {
  NotionalObject door(ruvo.objects[static_cast<std::size_t>(object)].name + kind.suffix, kKindDoor,
                      "DOOR");
  door.AddCode("TYPE", kind.typeWord);
  door.AddReference("CONSTRUCTION", kind.construction);
  door.AddNumber("AREA", area);
  door.AddNumber("MULTIPLIER", 1);
  door.AppendTo(ruvoNot);
}

} // namespace

void DOOR::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot,
                    const double area, int) const {
  AppendDoor(ruvo, ruvoNot, ObjectIndex(), area, kPersonnel);
}

void DOOR::NotionalHdoor(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot,
                         const double area, int) const {
  AppendDoor(ruvo, ruvoNot, ObjectIndex(), area, kHighUsage);
}

void DOOR::NotionalVdoor(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot,
                         const double area, int) const {
  AppendDoor(ruvo, ruvoNot, ObjectIndex(), area, kVehicle);
}
