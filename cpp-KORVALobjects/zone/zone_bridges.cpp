// Junction thermal bridges of a zone: lengths estimated from its geometry,
// psi values from the library unless an accredited detail gives the user's
// (default psi values after EN ISO 14683).
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "space.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

constexpr std::size_t kJunctions = 8;

// Junction types in the order of the flag lists and table columns: roof to
// wall, wall to ground floor, wall to wall, wall to other floor, lintel, sill,
// jamb, other.
constexpr std::array<const char *, kJunctions> kPsiKeywords = {
    "JNCT-ROOF-WALL", "JNCT-WALL-GRND", "JNCT-WALL-WALL", "JNCT-WALL-FLR",
    "JNCT-LINTEL",    "JNCT-SILL",      "JNCT-JAMB",      "JNCT-OTHER"};
constexpr std::array<const char *, kJunctions> kLengthKeywords = {
    "JNCT-L-ROOF-WALL", "JNCT-L-WALL-GRND", "JNCT-L-WALL-WALL", "JNCT-L-WALL-FLR",
    "JNCT-L-LINTEL",    "JNCT-L-SILL",      "JNCT-L-JAMB",      "JNCT-L-OTHER"};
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
                                         const int zone, const std::string &suffix,
                                         const std::string &table) {
  const std::array<double, kJunctions> flags =
      AccreditedFlags(ruvo, zone, "JNCT-ACCR-DETAIL" + suffix);
  std::array<double, kJunctions> psi{};
  for (std::size_t k = 0; k <= kJamb; ++k)
    psi[k] = flags[k] != 0 ? ruvo.Vnum(zone, kPsiKeywords[k] + suffix)
                           : tables.Value(table, 1, static_cast<int>(k) + 1);
  return psi;
}

} // namespace

void SPACE::fH_TR_TM_2013(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  double H = ruvo.Vnum(zone, "HEIGHT"); // storey height, m
  if (H == 0)
    H = 3;
  const double doorRatio = defaults.Value("dDoor_ratio") == 0 ? 1 : defaults.Value("dDoor_ratio");
  const bool generated = !IsActualBuilding(ruvo, HeaderGeneral(*this, ruvo));

  bool roofMC = false;
  for (const WALL &wall : walls)
    if (ruvo.Vcodid(wall.ObjectIndex(), "TYPE-ENV") == kSurfaceRoof &&
        MetalClad(ruvo, wall.ObjectIndex()))
      roofMC = true;

  Family L;
  double Aw = 0;   // ordinary wall area, m2
  double AwMC = 0; // metal-clad wall area, m2
  bool hasRoof = false, hasFloor = false, hasOtherFloor = false, anyMCwall = false;
  for (const WALL &record : walls) {
    const int wall = record.ObjectIndex();
    const int type = ruvo.Vcodid(wall, "TYPE");
    const int surface = ruvo.Vcodid(wall, "TYPE-ENV");
    if (type != kAdjacentOutside && type != kAdjacentGround) {
      if (surface == kSurfaceFloor)
        hasOtherFloor = true;
      continue;
    }
    const double MULTw = ruvo.Vnum(wall, "MULTIPLIER");
    bool isMC = false;
    if (surface == kSurfaceRoof) {
      hasRoof = true;
      // Rooflights of a generated building spread as n equal ones over the roof.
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
        L.Of(roofMC)[kJamb] += ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER") * (MULTw * P);
      }
    } else if (surface == kSurfaceFloor) {
      hasFloor = true;
    } else if (surface == kSurfaceWall) {
      const bool mc = MetalClad(ruvo, wall);
      (mc || roofMC ? AwMC : Aw) += ruvo.Vnum(wall, "AREA") * MULTw;
      isMC = mc;
      anyMCwall = anyMCwall || mc;
      for (const WINDOW &window : record.windows) {
        const double ar = WindowRatio(defaults, ruvo, window.ObjectIndex());
        const double a = ruvo.Vnum(window.ObjectIndex(), "AREA");
        const double MULTo = ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER");
        const double w = std::sqrt(a / ar);
        const double h2 = 2 * std::sqrt(ar * a);
        L.Of(isMC)[kLintel] += MULTo * (MULTw * w);
        L.Of(isMC)[kSill] += MULTo * (MULTw * w);
        L.Of(isMC)[kJamb] += MULTo * (MULTw * h2);
      }
    }
    for (const DOOR &door : record.doors) {
      const double a = ruvo.Vnum(door.ObjectIndex(), "AREA");
      const double MULTo = ruvo.Vnum(door.ObjectIndex(), "MULTIPLIER");
      L.Of(isMC)[kLintel] += MULTo * (MULTw * std::sqrt(doorRatio * a));
      L.Of(isMC)[kJamb] += MULTo * (MULTw * 2 * std::sqrt(a / doorRatio));
    }
  }

  // Element junctions from the wall perimeters (m).
  const double Pw = Aw / H;
  const double PwMC = AwMC / H;
  if (hasRoof) {
    const double m = hasOtherFloor ? 2 : 1;
    L.ordinary[kRoofWall] = Pw / m;
    L.metalClad[kRoofWall] = PwMC / m;
  }
  if (hasFloor) {
    L.ordinary[kWallGround] = Pw;
    L.metalClad[kWallGround] = PwMC;
  } else if (hasOtherFloor) {
    const double m = hasRoof ? 2 : 1;
    L.ordinary[kWallFloor] = Pw / m;
    L.metalClad[kWallFloor] = PwMC / m;
  }
  const double corners = ruvo.Vnum(zone, "N-CORNERS") * H;
  if (anyMCwall) {
    L.metalClad[kWallWall] = corners;
  } else {
    L.ordinary[kWallWall] = corners;
    L.ordinary[kWallGround] += L.metalClad[kWallGround];
    L.ordinary[kWallFloor] += L.metalClad[kWallFloor];
    L.metalClad[kWallGround] = 0;
    L.metalClad[kWallFloor] = 0;
  }

  ruvo.ModKeyNumber(zone, "JNCT-OTHER-MC", 0);
  ruvo.ModKeyNumber(zone, "JNCT-OTHER", 0);
  const std::array<double, kJunctions> psi = PsiValues(tables, ruvo, zone, "", "tPSI_106max");
  const std::array<double, kJunctions> psiMC =
      PsiValues(tables, ruvo, zone, "-MC", "tPSI_106_MCmax");
  for (std::size_t k = 0; k <= kJamb; ++k)
    ruvo.ModKeyNumber(zone, kPsiKeywords[k], psi[k]);
  for (std::size_t k = 0; k <= kJamb; ++k)
    ruvo.ModKeyNumber(zone, std::string(kPsiKeywords[k]) + "-MC", psiMC[k]);

  // H-TR-TM (W/K): sum of psi x L, metal-clad family first; type 8 adds nothing.
  double metalClad = 0;
  double ordinary = 0;
  for (std::size_t k = 0; k <= kJamb; ++k) {
    metalClad += psiMC[k] * L.metalClad[k];
    ordinary += psi[k] * L.ordinary[k];
  }
  ruvo.ModKeyNumber(zone, "H-TR-TM", metalClad + ordinary);
  for (std::size_t k = 0; k < kJunctions; ++k)
    ruvo.ModKeyNumber(zone, std::string(kLengthKeywords[k]) + "-MC", L.metalClad[k]);
  for (std::size_t k = 0; k < kJunctions; ++k)
    ruvo.ModKeyNumber(zone, kLengthKeywords[k], L.ordinary[k]);
}
