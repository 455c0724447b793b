// The notional version of a wall, roof or floor: the actual geometry with a
// notional construction, the notional display windows and doors in place of
// the actual ones, and one window or rooflight that makes up the glazing
// proportion of the case.
#include <cmath>
#include <cstddef>

#include "notional_names.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "wall.h"

namespace {

// Code ids of the wall keywords the choices follow.
enum SurfaceKind : int { kSurfaceWall = 1, kSurfaceRoof = 2, kSurfaceFloor = 3 };
const int kOutsideAir = 1;           // TYPE: the only surfaces that get glazing
const int kConditionedAdjoining = 4; // TYPE: internal surfaces, with kSameZone
const int kSameZone = 6;
const int kFlatRoofPitch = 2; // ROOF-PITCH ids up to this one: pitch up to 12.5 degrees
enum DoorKind : int { kPersonnelDoor = 1, kVehicleDoor = 2, kHighUsageDoor = 3 };

// Smallest notional window made, m2.
const double kLeastWindowArea = 0.001;

// The notional construction of a surface; nullptr for a kind with none.
const char *NotionalConstruction(const int surface, const int adjacent, const bool flatRoof,
                                 const bool metalClad) {
  const bool internal = adjacent == kConditionedAdjoining || adjacent == kSameZone;
  using namespace notional_names;
  switch (surface) {
  case kSurfaceRoof:
    if (flatRoof)
      return metalClad ? kFlatRoofMC : kFlatRoof;
    return metalClad ? kPitchedRoofMC : kPitchedRoof;
  case kSurfaceWall:
    if (internal)
      return kInternalWall;
    return metalClad ? kExposedWallMC : kExposedWall;
  case kSurfaceFloor:
    return internal ? kInternalFloor : kExposedFloor;
  default:
    return nullptr;
  }
}

// Area m2 handed to an opening maker: the opening's gross area, cut to what
// is left of the wall when the openings placed so far, this one included,
// exceed it.
double AreaLeft(const double wallArea, const double placed, const double gross) {
  return wallArea - placed < 0 ? wallArea - (placed - gross) : gross;
}

// The opening areas placed so far, m2 (gross, AREA x MULTIPLIER), and their
// total width, m. A cut area below 0 makes the width undefined (not a number).
struct PlacedOpenings {
  double display = 0;   // D
  double personnel = 0; // P
  double vehicle = 0;   // V: vehicle access and high-usage entrance doors
  double width = 0;     // W

  double Total() const { return vehicle + personnel + display; }
};

} // namespace

void WALL::Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot) {
  const int wall = ObjectIndex();
  const int zone = ParentIndex();

  // Case number: the column of the notional tables.
  int notCase = ruvo.Vint(GeneralIndex(), "NOT-CASE");
  bool metalClad = false;
  if (notCase >= 5) {
    notCase += ruvo.Vint(zone, "DRIVER2A");
    metalClad = ruvo.Vint(zone, "METAL-CLADDING") == 1;
  }

  const std::string &name = ruvo.objects[static_cast<std::size_t>(wall)].name;
  const int surface = ruvo.Vcodid(wall, "TYPE-ENV");
  const int adjacent = ruvo.Vcodid(wall, "TYPE");
  const bool flatRoof =
      surface == kSurfaceRoof && ruvo.Vcodid(wall, "ROOF-PITCH") <= kFlatRoofPitch;
  const double area = ruvo.Vnum(wall, "AREA");

  NotionalObject made(name, kKindWall, "WALL");
  if (const char *construction = NotionalConstruction(surface, adjacent, flatRoof, metalClad))
    made.AddReference("CONSTRUCTION", construction);
  if (surface == kSurfaceWall)
    made.AddNumber("LENGTH", ruvo.Vnum(wall, "LENGTH"));
  made.AddCode("TYPE", ruvo.Vcod(wall, "TYPE"));
  made.AddCode("TYPE-ENV", ruvo.Vcod(wall, "TYPE-ENV"));
  made.AddCode("ORIENTATION", ruvo.Vcod(wall, "ORIENTATION"));
  made.AddNumber("AREA", area);
  made.AddNumber("MULTIPLIER", ruvo.Vnum(wall, "MULTIPLIER"));
  made.AddNumber("PITCH", ruvo.Vnum(wall, "PITCH"));
  made.AppendTo(ruvoNot);

  PlacedOpenings placed;
  const double windowRatio = defaults.Value("dWindow_ratio");
  const double doorRatio = defaults.Value("dDoor_ratio"); // width over height

  // Display windows keep their area, up to what is left of the wall.
  if (notCase <= 4) {
    for (const WINDOW &window : windows) {
      const int w = window.ObjectIndex();
      if (ruvo.Vcodid(w, "DISP-WIND") != 1)
        continue;
      const double gross = ruvo.Vnum(w, "AREA") * ruvo.Vnum(w, "MULTIPLIER");
      placed.display += gross;
      const double a = AreaLeft(area, placed.display, gross);
      double ratio = ruvo.Vnum(w, "ASPECT-RATIO");
      if (ratio <= 0)
        ratio = windowRatio;
      placed.width += std::sqrt(a / ratio);
      if (a <= 0)
        break;
      window.NotionalDisp(defaults, tables, ruvo, ruvoNot, a, ratio, notCase);
    }
  }

  // Personnel doors.
  for (const DOOR &door : doors) {
    const int d = door.ObjectIndex();
    if (ruvo.Vcodid(d, "TYPE") != kPersonnelDoor)
      continue;
    const double gross = ruvo.Vnum(d, "AREA") * ruvo.Vnum(d, "MULTIPLIER");
    placed.personnel += gross;
    const double a = AreaLeft(area, placed.personnel + placed.display, gross);
    placed.width += std::sqrt(doorRatio * a);
    if (a <= 0)
      break;
    door.Notional(defaults, tables, ruvo, ruvoNot, a, notCase);
  }

  // Vehicle access doors, and above case 4 high-usage entrance doors, in door order.
  for (const DOOR &door : doors) {
    const int d = door.ObjectIndex();
    const int kind = ruvo.Vcodid(d, "TYPE");
    if (kind != kVehicleDoor && !(notCase >= 5 && kind == kHighUsageDoor))
      continue;
    const double gross = ruvo.Vnum(d, "AREA") * ruvo.Vnum(d, "MULTIPLIER");
    placed.vehicle += gross;
    const double a = AreaLeft(area, placed.Total(), gross);
    placed.width += std::sqrt(doorRatio * a);
    if (a <= 0)
      break;
    if (kind == kVehicleDoor)
      door.NotionalVdoor(defaults, tables, ruvo, ruvoNot, a, notCase);
    else
      door.NotionalHdoor(defaults, tables, ruvo, ruvoNot, a, notCase);
  }

  // The window or rooflight that makes up the glazing target, m2.
  if ((surface != kSurfaceWall && surface != kSurfaceRoof) || adjacent != kOutsideAir)
    return;
  double glazing = 0;
  if (notCase <= 4) {
    const int row = 3 * (surface - 1) + ruvo.V1lint(zone, "BR-LIGHT-CHECK", 4);
    glazing = tables.Value("Not_Win_Door_Area", row, notCase) * area / 100;
  } else {
    glazing = tables.Value("Not_Glazing_Percent", surface, notCase) * area / 100;
    if (surface == kSurfaceWall) {
      const double band = ruvo.Vnum(wall, "LENGTH") * defaults.Value("dNOT_WIN_HEIGHT");
      if (glazing > band)
        glazing = band;
    }
  }
  const double openings = placed.Total();
  if (!(glazing > openings))
    return;
  glazing -= openings;
  const double rest = ruvo.Vnum(wall, "LENGTH") - placed.width; // R, m
  const double ratio = rest > 0 && surface == kSurfaceWall ? glazing / (rest * rest) : windowRatio;
  if (glazing >= kLeastWindowArea)
    WINDOW::Notional(defaults, tables, ruvo, ruvoNot, name, glazing, ratio, surface, notCase, 0);
}
