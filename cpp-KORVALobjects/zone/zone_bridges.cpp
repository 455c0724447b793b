// Junction thermal bridges of a zone: lengths estimated from its geometry,
// psi values from the library unless an accredited detail gives the user's
// (default psi values after EN ISO 14683).
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "building_kind.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "junction_keywords.h"
#include "space.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

constexpr std::size_t kJunctions = kJunctionTypes;

// The junction types by their place in kJunctionKeywords.
enum Junction : std::size_t {
  kRoofWall,
  kWallGround,
  kWallWall,
  kWallFloor,
  kLintel,
  kSill,
  kJamb,
  kOther
};

// tan 40 degrees with pi taken as 3.14159265: the rooflight spacing over the storey height.
constexpr double kTan40 = 0.8390996298178747;

using Lengths = std::array<double, kJunctions>; // m

struct Family {
  Lengths ordinary{};
  Lengths metalClad{};
  Lengths &Of(const bool mc) { return mc ? metalClad : ordinary; }
};

bool MetalClad(const RUVO &ruvo, const int wall) {
  return ruvo.Vcod(ruvo.Vrefid(wall, "CONSTRUCTION"), "METAL-CLADDING") == "YES";
}

double WindowRatio(const PROJECTDefaults &defaults, const RUVO &ruvo, const int window) {
  const double ratio = ruvo.Vnum(window, "ASPECT-RATIO");
  return ratio > 0 ? ratio : defaults.Value("dWindow_ratio");
}

// Flags of the accredited details, eight zeros when the list was not given.
std::array<double, kJunctions> AccreditedFlags(const RUVO &ruvo, const int zone,
                                               const std::string &keyword) {
  std::array<double, kJunctions> flags{};
  if (ruvo.V1lnum(zone, keyword, 0) == kMissingValue)
    return flags;
  for (std::size_t k = 0; k <= kJamb; ++k)
    flags[k] = ruvo.V1lnum(zone, keyword, static_cast<int>(k));
  return flags;
}

// Effective psi values W/mK of types 1 to 7: the user's where the flag is
// set, else the library's; type 8 stays 0.
std::array<double, kJunctions> PsiValues(const PROJECTTables &tables, const RUVO &ruvo,
                                         const int zone, const bool metalClad,
                                         const std::string &table) {
  const std::array<double, kJunctions> flags = AccreditedFlags(
      ruvo, zone, metalClad ? kAccreditedDetailKeywordMetalClad : kAccreditedDetailKeyword);
  std::array<double, kJunctions> psi{};
  for (std::size_t k = 0; k <= kJamb; ++k)
    psi[k] = flags[k] != 0 ? ruvo.Vnum(zone, metalClad ? kJunctionKeywords[k].psiMetalClad
                                                       : kJunctionKeywords[k].psi)
                           : tables.Value(table, 1, static_cast<int>(k) + 1);
  return psi;
}

// Storey height of the zone, m; 3 where it gives none.
double StoreyHeight(const RUVO &ruvo, const int zone) {
  double H = ruvo.Vnum(zone, "HEIGHT");
  if (H == 0)
    H = 3;
  return H;
}

// Whether a roof of the zone is metal-clad: then its rooflights and the walls
// count in the metal-clad family.
bool RoofMetalClad(const RUVO &ruvo, const std::vector<WALL> &walls) {
  bool roofMC = false;
  for (const WALL &wall : walls)
    if (ruvo.Vcodid(wall.ObjectIndex(), "TYPE-ENV") == kSurfaceRoof &&
        MetalClad(ruvo, wall.ObjectIndex()))
      roofMC = true;
  return roofMC;
}

// The jamb lengths with the rooflights of a roof. Rooflights of a generated
// building spread as n equal ones over the roof.
Lengths WithRooflights(Lengths L, const PROJECTDefaults &defaults, const RUVO &ruvo,
                       const WALL &record, const double MULTw, const double H,
                       const bool generated) {
  const int wall = record.ObjectIndex();
  const double d = 2 * H * kTan40 / std::cos(ruvo.Vnum(wall, "PITCH") * 3.14159265 / 180);
  const double n = std::round(ruvo.Vnum(wall, "AREA") / (d * d));
  for (const WINDOW &window : record.windows) {
    const double ar = WindowRatio(defaults, ruvo, window.ObjectIndex());
    const double a = ruvo.Vnum(window.ObjectIndex(), "AREA");
    double P = 0; // perimeter, m
    if (generated && n > 0) {
      const double a1 = a / n;
      P = (2 * std::sqrt(a1 / ar) + 2 * std::sqrt(ar * a1)) * n;
    } else {
      P = 2 * std::sqrt(a / ar) + 2 * std::sqrt(ar * a);
    }
    L[kJamb] += ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER") * (MULTw * P);
  }
  return L;
}

// The lintel, sill and jamb lengths with the windows of a wall.
Lengths WithWallWindows(Lengths L, const PROJECTDefaults &defaults, const RUVO &ruvo,
                        const WALL &record, const double MULTw) {
  for (const WINDOW &window : record.windows) {
    const double ar = WindowRatio(defaults, ruvo, window.ObjectIndex());
    const double a = ruvo.Vnum(window.ObjectIndex(), "AREA");
    const double MULTo = ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER");
    const double w = std::sqrt(a / ar);
    const double h2 = 2 * std::sqrt(ar * a);
    L[kLintel] += MULTo * (MULTw * w);
    L[kSill] += MULTo * (MULTw * w);
    L[kJamb] += MULTo * (MULTw * h2);
  }
  return L;
}

// The lintel and jamb lengths with the doors of a wall.
Lengths WithDoors(Lengths L, const RUVO &ruvo, const WALL &record, const double MULTw,
                  const double doorRatio) {
  for (const DOOR &door : record.doors) {
    const double a = ruvo.Vnum(door.ObjectIndex(), "AREA");
    const double MULTo = ruvo.Vnum(door.ObjectIndex(), "MULTIPLIER");
    L[kLintel] += MULTo * (MULTw * std::sqrt(doorRatio * a));
    L[kJamb] += MULTo * (MULTw * 2 * std::sqrt(a / doorRatio));
  }
  return L;
}

// What the walk over the zone's outside and ground elements gathers: the
// opening lengths of each family, the wall areas of each family and which
// elements the zone has.
struct WallSurvey {
  Family L;
  double Aw = 0;   // ordinary wall area, m2
  double AwMC = 0; // metal-clad wall area, m2
  bool hasRoof = false;
  bool hasFloor = false;
  bool hasOtherFloor = false;
  bool anyMCwall = false;
};

WallSurvey SurveyWalls(const PROJECTDefaults &defaults, const RUVO &ruvo,
                       const std::vector<WALL> &walls, const double H, const double doorRatio,
                       const bool generated, const bool roofMC) {
  WallSurvey s;
  for (const WALL &record : walls) {
    const int wall = record.ObjectIndex();
    const int type = ruvo.Vcodid(wall, "TYPE");
    const int surface = ruvo.Vcodid(wall, "TYPE-ENV");
    if (type != kAdjacentOutside && type != kAdjacentGround) {
      if (surface == kSurfaceFloor)
        s.hasOtherFloor = true;
      continue;
    }
    const double MULTw = ruvo.Vnum(wall, "MULTIPLIER");
    bool isMC = false;
    if (surface == kSurfaceRoof) {
      s.hasRoof = true;
      s.L.Of(roofMC) = WithRooflights(s.L.Of(roofMC), defaults, ruvo, record, MULTw, H, generated);
    } else if (surface == kSurfaceFloor) {
      s.hasFloor = true;
    } else if (surface == kSurfaceWall) {
      const bool mc = MetalClad(ruvo, wall);
      (mc || roofMC ? s.AwMC : s.Aw) += ruvo.Vnum(wall, "AREA") * MULTw;
      isMC = mc;
      s.anyMCwall = s.anyMCwall || mc;
      s.L.Of(isMC) = WithWallWindows(s.L.Of(isMC), defaults, ruvo, record, MULTw);
    }
    s.L.Of(isMC) = WithDoors(s.L.Of(isMC), ruvo, record, MULTw, doorRatio);
  }
  return s;
}

// The lengths with the element junctions from the wall perimeters (m) and
// the corners of the zone.
Family WithElementJunctions(const WallSurvey &s, const RUVO &ruvo, const int zone, const double H) {
  Family L = s.L;
  const double Pw = s.Aw / H;
  const double PwMC = s.AwMC / H;
  if (s.hasRoof) {
    const double m = s.hasOtherFloor ? 2 : 1;
    L.ordinary[kRoofWall] = Pw / m;
    L.metalClad[kRoofWall] = PwMC / m;
  }
  if (s.hasFloor) {
    L.ordinary[kWallGround] = Pw;
    L.metalClad[kWallGround] = PwMC;
  } else if (s.hasOtherFloor) {
    const double m = s.hasRoof ? 2 : 1;
    L.ordinary[kWallFloor] = Pw / m;
    L.metalClad[kWallFloor] = PwMC / m;
  }
  const double corners = ruvo.Vnum(zone, "N-CORNERS") * H;
  if (s.anyMCwall) {
    L.metalClad[kWallWall] = corners;
  } else {
    L.ordinary[kWallWall] = corners;
    L.ordinary[kWallGround] += L.metalClad[kWallGround];
    L.ordinary[kWallFloor] += L.metalClad[kWallFloor];
    L.metalClad[kWallGround] = 0;
    L.metalClad[kWallFloor] = 0;
  }
  return L;
}

// H-TR-TM (W/K): sum of psi x L, metal-clad family first; type 8 adds nothing.
double BridgeCoefficient(const std::array<double, kJunctions> &psi,
                         const std::array<double, kJunctions> &psiMC, const Family &L) {
  double metalClad = 0;
  double ordinary = 0;
  for (std::size_t k = 0; k <= kJamb; ++k) {
    metalClad += psiMC[k] * L.metalClad[k];
    ordinary += psi[k] * L.ordinary[k];
  }
  return metalClad + ordinary;
}

} // namespace

void SPACE::fH_TR_TM_2013(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double H = StoreyHeight(ruvo, zone);
  const double doorRatio = defaults.Value("dDoor_ratio") == 0 ? 1 : defaults.Value("dDoor_ratio");
  const bool generated = !IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo));
  const bool roofMC = RoofMetalClad(ruvo, walls);
  const WallSurvey survey = SurveyWalls(defaults, ruvo, walls, H, doorRatio, generated, roofMC);
  const Family L = WithElementJunctions(survey, ruvo, zone, H);

  ruvo.ModKeyNumber(zone, kJunctionKeywords[kOther].psiMetalClad, 0);
  ruvo.ModKeyNumber(zone, kJunctionKeywords[kOther].psi, 0);
  const std::array<double, kJunctions> psi = PsiValues(tables, ruvo, zone, false, "tPSI_106max");
  const std::array<double, kJunctions> psiMC =
      PsiValues(tables, ruvo, zone, true, "tPSI_106_MCmax");
  for (std::size_t k = 0; k <= kJamb; ++k)
    ruvo.ModKeyNumber(zone, kJunctionKeywords[k].psi, psi[k]);
  for (std::size_t k = 0; k <= kJamb; ++k)
    ruvo.ModKeyNumber(zone, kJunctionKeywords[k].psiMetalClad, psiMC[k]);
  ruvo.ModKeyNumber(zone, "H-TR-TM", BridgeCoefficient(psi, psiMC, L));
  for (std::size_t k = 0; k < kJunctions; ++k)
    ruvo.ModKeyNumber(zone, kJunctionKeywords[k].lengthMetalClad, L.metalClad[k]);
  for (std::size_t k = 0; k < kJunctions; ++k)
    ruvo.ModKeyNumber(zone, kJunctionKeywords[k].length, L.ordinary[k]);
}
