/*
 * Normalises the orientation and pitch of a surface, derives its net area and runs the calculation
 * of the surface with its openings. Steps hand results on through keys in the store, so their
 * order matters. Init settles ROOF-PITCH and ORIENTATION, which the windows use as table indices.
 * fNET_AREA must have stored NET-AREA before Calc, whose steps read it but do not compute it.
 */
#include "wall.h"

#include <cmath>
#include <string>

#include "building_kind.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "envelope_terms.h"
#include "header_objects.h"
#include "store/valuetext.h"

namespace {

// Pitch class written to ROOF-PITCH for a pitch p in degrees, first match wins.
std::string PitchClass(const double p) {
  if (p <= 10)
    return "0";
  struct Upper {
    double below;
    const char *word;
  };
  static const Upper kClasses[] = {{12.5, "10"}, {17.5, "15"}, {22.5, "20"}, {27.5, "25"},
                                   {32.5, "30"}, {37.5, "35"}, {42.5, "40"}, {47.5, "45"},
                                   {52.5, "50"}, {57.5, "55"}, {62.5, "60"}, {67.5, "65"}};
  // The bounds are exclusive: 30 gives "30" through the 32.5 entry, while exactly 12.5 moves on to
  // "15".
  for (const Upper &upper : kClasses)
    if (p < upper.below)
      return upper.word;
  return p <= 70 ? "70" : "90";
}

} // namespace

void WALL::Init(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int wall = ObjectIndex();
  int a = ruvo.Vcodid(wall, "ORIENTATION");
  if (a <= kLastCompassOrientation && ruvo.Vcodid(wall, "ROTATED") == kNotRotated) {
    // BUILD-ORIENTATION 1 turns nothing. With ORIENTATION 1 and BUILD-ORIENTATION 3 the result is
    // 1 - 3 + 1 = -1, which wraps to 7.
    a = a - ruvo.Vcodid(HeaderGeneral(*this, ruvo), "BUILD-ORIENTATION") + 1;
    if (a <= 0)
      a += kLastCompassOrientation;
    // The turned code is written back to ORIENTATION below, so without this mark a second Init
    // would turn the wall again.
    ruvo.ModKey(wall, "ROTATED", "YES");
  }

  double p = ruvo.Vnum(wall, "PITCH");
  const int surface = ruvo.Vcodid(wall, "TYPE-ENV");
  std::string pitchClass;
  if (p < 0) {
    // Pitch not given.
    if (surface == kSurfaceRoof) {
      p = 45;
    } else if (surface == kSurfaceFloor) {
      p = 0;
      a = kHorizontal;
    } else {
      p = 90;
    }
    pitchClass = PitchClass(p);
  } else {
    pitchClass = PitchClass(p);
    if (pitchClass == "0")
      a = kHorizontal;
  }
  // Walls count as vertical at least: one given as 60 degrees is stored with PITCH 90 and class
  // "90".
  if (surface == kSurfaceWall && p < 90) {
    p = 90;
    pitchClass = "90";
  }

  // The orientation names a column of the climate tables and a code word.
  if (a < 1 || a > kHorizontal)
    FatalStop("\nERROR: ORIENTATION of WALL [" + ruvo.ObjectAt(wall).name +
                  "] turned by BUILD-ORIENTATION gives code " + std::to_string(a) +
                  ", outside the orientation codes 1 to " + std::to_string(kOrientations) + "\n",
              true);
  ruvo.ModKey(wall, "ROOF-PITCH", pitchClass);
  ruvo.ModKeyNumber(wall, "PITCH", p);
  ruvo.ModKey(wall, "ORIENTATION", ruvo.Vcod(wall, "ORIENTATION", a));
}

void WALL::fNET_AREA(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  double area = ruvo.Vnum(ObjectIndex(), "AREA");
  // A 20 m2 wall with a 3 m2 window of MULTIPLIER 2 and a single 2 m2 door keeps 12 m2.
  for (const WINDOW &window : windows)
    area -= ruvo.Vnum(window.ObjectIndex(), "AREA") * ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER");
  for (const DOOR &door : doors)
    area -= ruvo.Vnum(door.ObjectIndex(), "AREA") * ruvo.Vnum(door.ObjectIndex(), "MULTIPLIER");
  if (area < 0)
    area = 0;
  ruvo.ModKeyNumber(ObjectIndex(), "NET-AREA", area);
}

void WALL::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int wall = ObjectIndex();
  if (IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo))) {
    const double openings = OpeningArea(windows, ruvo) + OpeningArea(doors, ruvo);
    if (openings > ruvo.Vnum(wall, "AREA")) {
      SendLog("\nWARNING: Total Area of Windows+Doors is bigger than the area of WALL: " +
              ruvo.ObjectAt(wall).name + ". Wall area has been increased to fit.\n");
      WriteLog();
      // Raised before fGEOMETRY runs, since that takes the height of a roof or floor from AREA.
      ruvo.ModKeyNumber(wall, "AREA", openings);
    }
  }
  // Bridges and openings go first: fH_TR sums their stored H-TR, and fQ_SUN_NT adds the doors'
  // stored gains. fU_VALUE likewise precedes both, as they read the wall's U-VALUE.
  CalcBridges(bridges, defaults, tables, ruvo);
  for (WINDOW &window : windows)
    window.Calc(defaults, tables, ruvo);
  for (DOOR &door : doors)
    door.Calc(defaults, tables, ruvo);
  fGEOMETRY(defaults, tables, ruvo);
  fU_VALUE(defaults, tables, ruvo);
  fCM(defaults, ruvo);
  fH_TR(defaults, ruvo);
  fU_INF_WIND(defaults, tables, ruvo);
  fQ_SUN_NT(defaults, tables, ruvo);
}

void WALL::fGEOMETRY(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int wall = ObjectIndex();
  double height = std::sqrt(ruvo.Vnum(wall, "AREA"));
  if (ruvo.Vcodid(wall, "TYPE-ENV") == kSurfaceWall) {
    height = ruvo.Vnum(ParentIndex(), "HEIGHT");
    if (height == 0)
      height = 3;
  }
  ruvo.ModKeyNumber(wall, "HEIGHT", height);
}

void WALL::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  RecommendBridges(bridges, defaults, tables, ruvo);
  for (WINDOW &window : windows)
    window.Recommendation(defaults, tables, ruvo);
  for (DOOR &door : doors)
    door.Recommendation(defaults, tables, ruvo);
}

void WALL::Reset() {
  windows.clear();
  bridges.clear();
  doors.clear();
}

void WALL::DtoV() {}
