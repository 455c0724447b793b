// The notional version of a wall, roof or floor: the actual geometry with a
// notional construction, the notional display windows and doors in place of
// the actual ones, and one window or rooflight that makes up the glazing
// proportion of the case.
#include <cmath>
#include <cstddef>
#include <vector>

#include "building_kind.h"
#include "header_objects.h"
#include "notional_names.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "records/code_ids.h"
#include "wall.h"

namespace {

// Smallest notional window made, m2.
const double kLeastWindowArea = 0.001;

// The notional construction of a surface; nullptr for a kind with none.
const char *NotionalConstruction(const int surface, const int adjacent, const bool flatRoof,
                                 const bool metalClad) {
  const bool internal = adjacent == kAdjacentConditioned || adjacent == kAdjacentSameZone;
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

// What the steps of one notional wall share.
struct WallBuild {
  PROJECTDefaults &defaults;
  PROJECTTables &tables;
  RUVO &ruvo;    // the actual building, only read
  RUVO &ruvoNot; // the generated building, appended to
  int wall;      // actual wall object
  int zone;      // its zone object
  int notCase;   // case number, the column of the notional tables
  bool metalClad;
  double area; // wall AREA, m2
};

// The case number: NOT-CASE, plus the zone's DRIVER2A from case 5 up, where
// the zone's METAL-CLADDING 1 also asks for the metal-clad constructions.
void SetCase(WallBuild &b, const int general) {
  b.notCase = b.ruvo.Vint(general, "NOT-CASE");
  b.metalClad = false;
  if (IsReference2017Case(b.notCase)) {
    b.notCase += b.ruvo.Vint(b.zone, "DRIVER2A");
    b.metalClad = b.ruvo.Vint(b.zone, "METAL-CLADDING") == 1;
  }
}

// The actual geometry with the notional construction of its kind.
void AppendWallObject(const WallBuild &b, const int surface, const int adjacent) {
  const RUVO &ruvo = b.ruvo;
  const bool flatRoof =
      surface == kSurfaceRoof && ruvo.Vcodid(b.wall, "ROOF-PITCH") <= kLastFlatRoofPitch;
  NotionalObject made(ruvo.objects[static_cast<std::size_t>(b.wall)].name, kKindWall, "WALL");
  if (const char *construction = NotionalConstruction(surface, adjacent, flatRoof, b.metalClad))
    made.AddReference("CONSTRUCTION", construction);
  if (surface == kSurfaceWall)
    made.AddNumber("LENGTH", ruvo.Vnum(b.wall, "LENGTH"));
  made.AddCode("TYPE", ruvo.Vcod(b.wall, "TYPE"));
  made.AddCode("TYPE-ENV", ruvo.Vcod(b.wall, "TYPE-ENV"));
  made.AddCode("ORIENTATION", ruvo.Vcod(b.wall, "ORIENTATION"));
  made.AddNumber("AREA", b.area);
  made.AddNumber("MULTIPLIER", ruvo.Vnum(b.wall, "MULTIPLIER"));
  made.AddNumber("PITCH", ruvo.Vnum(b.wall, "PITCH"));
  made.AppendTo(b.ruvoNot);
}

// Display windows keep their area, up to what is left of the wall; the pass
// ends at the first one that finds nothing left.
void PlaceDisplayWindows(const WallBuild &b, const std::vector<WINDOW> &windows,
                         PlacedOpenings &placed) {
  const RUVO &ruvo = b.ruvo;
  for (const WINDOW &window : windows) {
    const int w = window.ObjectIndex();
    if (!IsDisplayWindow(ruvo, w))
      continue;
    const double gross = ruvo.Vnum(w, "AREA") * ruvo.Vnum(w, "MULTIPLIER");
    placed.display += gross;
    const double a = AreaLeft(b.area, placed.display, gross);
    double ratio = ruvo.Vnum(w, "ASPECT-RATIO"); // height over width
    if (ratio <= 0)
      ratio = b.defaults.Value("dWindow_ratio");
    placed.width += std::sqrt(a / ratio);
    if (a <= 0)
      return;
    window.NotionalDisp(b.defaults, b.tables, b.ruvo, b.ruvoNot, a, ratio, b.notCase);
  }
}

// Personnel doors, then vehicle access doors with, from case 5 up, high-usage
// entrance doors in door order; each pass ends at the first door that finds
// nothing left of the wall.
void PlaceDoors(const WallBuild &b, const std::vector<DOOR> &doors, PlacedOpenings &placed) {
  const RUVO &ruvo = b.ruvo;
  const double doorRatio = b.defaults.Value("dDoor_ratio"); // width over height
  for (const DOOR &door : doors) {
    const int d = door.ObjectIndex();
    if (ruvo.Vcodid(d, "TYPE") != kPersonnelDoor)
      continue;
    const double gross = ruvo.Vnum(d, "AREA") * ruvo.Vnum(d, "MULTIPLIER");
    placed.personnel += gross;
    const double a = AreaLeft(b.area, placed.personnel + placed.display, gross);
    placed.width += std::sqrt(doorRatio * a);
    if (a <= 0)
      break;
    door.Notional(b.defaults, b.tables, b.ruvo, b.ruvoNot, a, b.notCase);
  }
  for (const DOOR &door : doors) {
    const int d = door.ObjectIndex();
    const int kind = ruvo.Vcodid(d, "TYPE");
    if (kind != kVehicleDoor && !(IsReference2017Case(b.notCase) && kind == kHighUsageDoor))
      continue;
    const double gross = ruvo.Vnum(d, "AREA") * ruvo.Vnum(d, "MULTIPLIER");
    placed.vehicle += gross;
    const double a = AreaLeft(b.area, placed.Total(), gross);
    placed.width += std::sqrt(doorRatio * a);
    if (a <= 0)
      return;
    if (kind == kVehicleDoor)
      door.NotionalVdoor(b.defaults, b.tables, b.ruvo, b.ruvoNot, a, b.notCase);
    else
      door.NotionalHdoor(b.defaults, b.tables, b.ruvo, b.ruvoNot, a, b.notCase);
  }
}

// Glazed area of the case, m2: for cases 3 and 4 by the zone's row group of
// BR-LIGHT-CHECK (element 4), above by surface kind, a wall's cut to a band of
// dNOT_WIN_HEIGHT along its LENGTH.
double GlazingTarget(const WallBuild &b, const int surface) {
  if (!IsReference2017Case(b.notCase)) {
    const int row = 3 * (surface - 1) + b.ruvo.V1lint(b.zone, "BR-LIGHT-CHECK", 4);
    return b.tables.Value("Not_Win_Door_Area", row, b.notCase) * b.area / 100;
  }
  const double target = b.tables.Value("Not_Glazing_Percent", surface, b.notCase) * b.area / 100;
  if (surface != kSurfaceWall)
    return target;
  const double band = b.ruvo.Vnum(b.wall, "LENGTH") * b.defaults.Value("dNOT_WIN_HEIGHT");
  return target > band ? band : target;
}

// The window or rooflight that makes up the glazing target less the other
// openings, shaped to the wall's length they leave free.
void PlaceWindow(const WallBuild &b, const int surface, const PlacedOpenings &placed) {
  double glazing = GlazingTarget(b, surface);
  const double openings = placed.Total();
  if (!(glazing > openings))
    return;
  glazing -= openings;
  const double rest = b.ruvo.Vnum(b.wall, "LENGTH") - placed.width; // R, m
  // A free length so short that G / R^2 overflows gives no shape either.
  const double shaped = rest > 0 && surface == kSurfaceWall ? glazing / (rest * rest) : HUGE_VAL;
  const double ratio = std::isfinite(shaped) ? shaped : b.defaults.Value("dWindow_ratio");
  if (glazing >= kLeastWindowArea)
    WINDOW::Notional(b.defaults, b.tables, b.ruvo, b.ruvoNot,
                     b.ruvo.objects[static_cast<std::size_t>(b.wall)].name, glazing, ratio, surface,
                     b.notCase, 0);
}

} // namespace

void WALL::Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot) {
  WallBuild build{defaults, tables, ruvo, ruvoNot, ObjectIndex(), ParentIndex(), 0, false, 0};
  SetCase(build, HeaderGeneral(*this, ruvo));
  build.area = ruvo.Vnum(build.wall, "AREA");
  const int surface = ruvo.Vcodid(build.wall, "TYPE-ENV");
  const int adjacent = ruvo.Vcodid(build.wall, "TYPE");

  AppendWallObject(build, surface, adjacent);
  PlacedOpenings placed;
  if (!IsReference2017Case(build.notCase))
    PlaceDisplayWindows(build, windows, placed);
  PlaceDoors(build, doors, placed);
  if ((surface == kSurfaceWall || surface == kSurfaceRoof) && adjacent == kAdjacentOutside)
    PlaceWindow(build, surface, placed);
}
