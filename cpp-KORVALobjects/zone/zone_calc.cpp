// The zone's calculation: its walls, its envelope sums, then the monthly steps in order.
#include <cmath>
#include <string>

#include "building_kind.h"
#include "envelope/envelope_terms.h"
#include "header_objects.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone.h"

namespace {

// Degrees to radians as the envelope sums take it.
constexpr double kRadiansPerDegree = 0.0174532925;

// Envelope areas (m2) and the facade width (m) of one zone.
struct EnvelopeSums {
  double exposedWalls = 0;  // AREA x MULTIPLIER of the walls against the outside air
  double exposedRoofs = 0;  // the same of the roofs
  double floors = 0;        // horizontal projection of every floor
  double facadeWidth = 0;   // LENGTH x MULTIPLIER of the exposed walls
  double lightingWalls = 0; // every wall, exposed or not
};

EnvelopeSums SumEnvelope(const std::vector<WALL> &walls, const RUVO &ruvo) {
  EnvelopeSums sums;
  for (const WALL &record : walls) {
    const int wall = record.ObjectIndex();
    const double area = ruvo.Vnum(wall, "AREA") * ruvo.Vnum(wall, "MULTIPLIER");
    const int surface = ruvo.Vcodid(wall, "TYPE-ENV");
    const bool exposed = ruvo.Vcodid(wall, "TYPE") == kAdjacentOutside;
    if (surface == kSurfaceWall) {
      sums.lightingWalls += area;
      if (exposed) {
        sums.exposedWalls += area;
        sums.facadeWidth += ruvo.Vnum(wall, "LENGTH") * ruvo.Vnum(wall, "MULTIPLIER");
      }
    } else if (surface == kSurfaceRoof && exposed) {
      sums.exposedRoofs += area;
    } else if (surface == kSurfaceFloor) {
      sums.floors += area * std::cos(ruvo.Vnum(wall, "PITCH") * kRadiansPerDegree);
    }
  }
  return sums;
}

} // namespace

void ZONE::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                PROJECTTables &guide) {
  const int zone = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const BuildingKind building = KindOfBuilding(ruvo, general, zone);

  for (WALL &wall : walls)
    wall.Calc(defaults, tables, ruvo);

  const double floorArea = ruvo.Vnum(zone, "AREA");
  const EnvelopeSums sums = SumEnvelope(walls, ruvo);
  ruvo.ModKeyNumber(zone, "AREA-SUR-EXT", ExposedArea(walls, ruvo));
  const bool actual = building == BuildingKind::kActual;
  if (actual) {
    ruvo.ModKeyNumber(zone, "AREA-WALL", sums.exposedWalls);
    ruvo.ModKeyNumber(zone, "AREA-ROOF", sums.exposedRoofs);
    ruvo.ModKeyNumber(zone, "AREA-FLOOR", sums.floors);
    ruvo.ModKeyNumber(zone, "EXPOSED-FACADE-WIDTH", sums.facadeWidth);
  }
  // Ratio of wall area to floor area, capped; kMissingValue without floor area.
  double ratio = kMissingValue;
  if (floorArea > 0) {
    ratio = sums.lightingWalls / floorArea;
    if (ratio > defaults.Value("LIGHT_WALL_FLOOR_AREA_LIMIT"))
      ratio = defaults.Value("LIGHT_WALL_FLOOR_AREA_LIMIT");
  }
  ruvo.ModKeyNumber(zone, "LIGHT-WALL/FLOOR-AREA", ratio);

  // Junction bridges: the estimate of the actual and the 2017 reference
  // building, a fixed fraction in the rating's generated buildings.
  if (building != BuildingKind::kRating)
    fH_TR_TM_2013(defaults, tables, ruvo);
  else
    fH_TR_TM_NOT(defaults, tables, ruvo);

  fH_TR(defaults, ruvo);
  fCM(defaults, ruvo);
  fH_VENT_HEAT(defaults, tables, ruvo);
  fTAU_HEAT(defaults, ruvo);
  fHEAT_QUASI_CONTINUOUS(defaults, tables, ruvo);
  fH_VENT_COOL(defaults, tables, ruvo);
  fQ_TR_HEAT(defaults, tables, ruvo);
  fQ_TR_COOL(defaults, tables, ruvo);
  fQ_VENT_HEAT(defaults, tables, ruvo);
  fLIGHT_ENERGY(defaults, tables, ruvo);
  fQ_I(defaults, tables, ruvo);
  fQ_SUN(defaults, tables, ruvo);
  fQ_SC(defaults, tables, ruvo);
  fQ_VENT_COOL(defaults, tables, ruvo);
  fQ_AUX(defaults, tables, ruvo);
  fR_B_HEAT(defaults, tables, ruvo);
  fTAU_COOL(defaults, ruvo);
  fR_B_COOL(defaults, tables, ruvo);
  fQ_GAIN_HEAT(defaults, tables, ruvo);
  fQ_GAIN_COOL(defaults, tables, ruvo);
  fQ_LOSS_COOL(defaults, tables, ruvo);
  fQ_DEM_HEAT_ROOM(defaults, tables, ruvo);

  const bool intermittent = ruvo.Vcodid(general, "INTERMIT-CALC") == kIntermittentCalc;
  if (intermittent)
    fHEAT_INTERMITTANCE(defaults, tables, ruvo);
  fQ_DEM_COOL_ROOM(defaults, tables, ruvo);
  if (intermittent)
    fCOOL_INTERMITTANCE(defaults, tables, ruvo);
  fQ_DHW(defaults, tables, ruvo);

  // Compliance-guide values last, in the actual building of a compliance run.
  if (actual && ruvo.Vcodid(HeaderCompliance(*this, ruvo), "BR-TYPE") == kComplianceRun)
    fCOMP_GUIDE_NO(defaults, tables, ruvo, guide);
}
