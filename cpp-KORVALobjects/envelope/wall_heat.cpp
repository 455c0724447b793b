// U-value, thermal capacity and transmission coefficient of a wall.
#include <cmath>
#include <cstddef>

#include "building_kind.h"
#include "envelope_terms.h"
#include "header_objects.h"
#include "object_kinds.h"
#include "store/valuetext.h"
#include "wall.h"

namespace {

// Rows of Not_U_Values by the kind of surface.
constexpr int kRowPitchedRoof = 1;
constexpr int kRowFlatRoof = 2;
constexpr int kRowWall = 3;
constexpr int kRowFloor = 4;

// Exposed perimeter of a zone, m: LENGTH x MULTIPLIER of the store's WALL
// objects between the zone object and the next ZONE object that are walls
// (TYPE-ENV 1) facing neither conditioned space nor the same zone.
double ExposedPerimeter(const RUVO &ruvo, const int zone) {
  double perimeter = 0;
  for (std::size_t i = static_cast<std::size_t>(zone) + 1; i < ruvo.objects.size(); ++i) {
    const int kind = ruvo.objects[i].classindex;
    if (kind == kKindZone)
      break;
    if (kind != kKindWall)
      continue;
    const int object = static_cast<int>(i);
    const int adjacent = ruvo.Vcodid(object, "TYPE");
    if (ruvo.Vcodid(object, "TYPE-ENV") == kSurfaceWall && adjacent != kAdjacentConditioned &&
        adjacent != kAdjacentSameZone)
      perimeter += ruvo.Vnum(object, "LENGTH") * ruvo.Vnum(object, "MULTIPLIER");
  }
  return perimeter;
}

// U-value of a floor on the ground, W/m2K, EN ISO 13370 9.1: characteristic
// dimension B' = A / (0.5 P), equivalent thickness d_t = w + lambda (R_si +
// R_f + R_se); B' > d_t: U = 2 lambda / (pi B' + d_t) ln(pi B' / d_t + 1),
// otherwise U = lambda / (Floor_1 B' + d_t).
double GroundFloorU(const PROJECTDefaults &defaults, const double floorArea, const double perimeter,
                    const double R_f) {
  const double pi = 3.141592653589793;
  const double B = floorArea / (0.5 * perimeter);
  const double lambda = defaults.Value("Earth_Cond");
  const double d_t = defaults.Value("Wall_Width") + lambda * (defaults.Value("In_Res_Floor") + R_f +
                                                              defaults.Value("Ex_Res_Floor"));
  if (B > d_t)
    return 2 * lambda / (pi * B + d_t) * std::log(pi * B / d_t + 1);
  return lambda / (defaults.Value("Floor_1") * B + d_t);
}

} // namespace

void WALL::fU_VALUE(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int wall = ObjectIndex();
  const int zone = ParentIndex();
  const BuildingKind building = KindOfBuilding(ruvo, HeaderGeneral(*this, ruvo), zone);
  const int construction = ruvo.Vrefid(wall, "CONSTRUCTION");
  const int surface = ruvo.Vcodid(wall, "TYPE-ENV");

  double u = 0;
  if (building == BuildingKind::kReference2017) {
    int row = kRowFloor;
    if (surface == kSurfaceWall)
      row = kRowWall;
    else if (surface == kSurfaceRoof)
      row = ruvo.Vcodid(wall, "ROOF-PITCH") <= kLastFlatRoofPitch ? kRowFlatRoof : kRowPitchedRoof;
    u = tables.Value("Not_U_Values", row, ruvo.Vint(zone, "NOT-CASE"));
  } else {
    u = ruvo.Vnum(construction, "U-VALUE");
  }

  const bool groundFloor = surface == kSurfaceFloor &&
                           ruvo.Vcodid(wall, "TYPE") == kAdjacentGround &&
                           ruvo.Vcodid(construction, "U-VALUE-CORR") == kGroundNotCorrected;
  const double perimeter = groundFloor ? ExposedPerimeter(ruvo, zone) : 0;
  if (groundFloor && perimeter > 0) {
    double R_f = 0; // thermal resistance of the floor, m2K/W
    if (building == BuildingKind::kActual)
      R_f = u > 0 ? 1 / u : 0;
    else if (building == BuildingKind::kReference2017)
      R_f = defaults.Value("Floor_1");
    const double U_g = GroundFloorU(defaults, ruvo.Vnum(zone, "AREA"), perimeter, R_f);
    // A generated building keeps the smaller value.
    if (!(building != BuildingKind::kActual && U_g > u))
      u = U_g;
  }
  ruvo.ModKeyNumber(wall, "U-VALUE", u);
}

void WALL::fCM(PROJECTDefaults &, RUVO &ruvo) {
  const int wall = ObjectIndex();
  const int construction = ruvo.Vrefid(wall, "CONSTRUCTION");
  // Both faces of a surface inside the zone count.
  const double faces = ruvo.Vcodid(wall, "TYPE") == kAdjacentSameZone ? 2 : 1;
  const double area = ruvo.Vnum(wall, "NET-AREA");
  ruvo.ModKeyNumbers(wall, "CM",
                     std::vector<double>{faces * area * ruvo.V1lnum(construction, "CM", 0),
                                         faces * area * ruvo.V1lnum(construction, "CM", 1)});
}

void WALL::fH_TR(PROJECTDefaults &defaults, RUVO &ruvo) {
  const int wall = ObjectIndex();
  const double A = ruvo.Vnum(wall, "NET-AREA");
  const double U = ruvo.Vnum(wall, "U-VALUE");
  const double b = AdjustmentFactor(defaults, ruvo.Vcodid(wall, "TYPE"));
  double H = AddWeightedCoefficients(b * A * U, windows, ruvo);
  H = AddWeightedCoefficients(H, bridges, ruvo);
  H = AddWeightedCoefficients(H, doors, ruvo);
  ruvo.ModKeyNumber(wall, "H-TR", H);

  // Area-weighted U-value of the surface with its windows; doors take no part.
  double A_w = 0;
  double UA_w = 0;
  for (const WINDOW &window : windows) {
    const double area =
        ruvo.Vnum(window.ObjectIndex(), "AREA") * ruvo.Vnum(window.ObjectIndex(), "MULTIPLIER");
    A_w += area;
    UA_w += ruvo.Vnum(window.ObjectIndex(), "U-VALUE") * area;
  }
  ruvo.ModKeyNumber(wall, "U-VALUE-WALL/WIN", A_w + A != 0 ? (A * U + UA_w) / (A_w + A) : 0);
}
