// Summer solar gain of a zone against its limit, and its internal blinds.
#include <string>
#include <vector>

#include "common/auxiliar.h"
#include "envelope/envelope_terms.h"
#include "zone.h"

namespace {

// Zone classes (DRIVER2A): up to the first, facade glazing or, without exposed
// walls, roof glazing; the second, roof glazing by the zone's height.
constexpr int kFacadeOrRoofLit = 1;
constexpr int kRoofLitByHeight = 2;

// Limit figures kWh: L1 with facade glazing, L2 with roof glazing, L3 the one that applies.
struct SolarLimits {
  double facade = 0;
  double roof = 0;
  double applicable = 0;
};

// A roof-glazing limit: L2 as computed, L3 the same when positive.
SolarLimits RoofLimit(const double limit) {
  SolarLimits limits;
  limits.roof = limit;
  limits.applicable = limit > 0 ? limit : 0;
  return limits;
}

// The limits from the reference glazing of the zone's kind: a band of
// dSOL_WIN_HEIGHT along the exposed facade, or a share of the roof (or of the
// floor, when larger) glazed, times the limiting summer solar value "TSOL".
SolarLimits Limits(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
                   const int zone, const std::string &tsol) {
  const int zoneClass = ruvo.Vint(zone, "DRIVER2A");
  const double roofArea = ruvo.Vnum(zone, "AREA-ROOF");
  const double floorArea = ruvo.Vnum(zone, "AREA-FLOOR");
  const double A = floorArea > roofArea ? floorArea : roofArea;

  if (zoneClass <= kFacadeOrRoofLit) {
    if (ruvo.Vnum(zone, "AREA-WALL") > 0) {
      SolarLimits limits;
      limits.facade = tables.Value(tsol, 1, 1) * ruvo.Vnum(zone, "EXPOSED-FACADE-WIDTH") *
                      defaults.Value("dSOL_WIN_HEIGHT");
      limits.applicable = limits.facade >= 0 ? limits.facade : 0;
      return limits;
    }
    return RoofLimit(tables.Value(tsol, 1, 2) * A * defaults.Value("dSOL_ROOF_AREA1"));
  }
  if (zoneClass == kRoofLitByHeight) {
    if (defaults.Value("dSOL_ZONE_HEIGHT") > ruvo.Vnum(zone, "HEIGHT"))
      return RoofLimit(tables.Value(tsol, 1, 2) * A * defaults.Value("dSOL_ROOF_AREA1"));
    return RoofLimit(tables.Value(tsol, 1, 3) * A * defaults.Value("dSOL_ROOF_AREA2"));
  }
  return SolarLimits();
}

// Whether a window of an external wall has its shading device inside the glazing.
bool HasInternalBlinds(const std::vector<WALL> &walls, const RUVO &ruvo) {
  for (const WALL &wall : walls) {
    if (ruvo.Vcodid(wall.ObjectIndex(), "TYPE") != kAdjacentOutside)
      continue;
    for (const WINDOW &window : wall.windows)
      if (ruvo.Vcodid(window.ObjectIndex(), "SHADING-POSITION") == kShadingInside)
        return true;
  }
  return false;
}

const char *YesNo(const bool yes) { return yes ? "YES" : "NO"; }

} // namespace

void ZONE::fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const SolarLimits limits =
      Limits(defaults, tables, ruvo, zone, "TSOL" + WeatherSuffix(ruvo, GeneralIndex()));
  const double L3 = limits.applicable;

  // Asked for by the activity, or needed because the system cools.
  const bool applies = ruvo.Vcodid(zone, "SOLAR-GAIN-CHECK") == kSolarCheckAsked ||
                       tables.Value("tSYS_COOL", 1, ruvo.Vcodid(ParentIndex(), "TYPE")) == 1;
  bool over = false;
  double P = 0; // percent over the limit, negative under it
  if (applies) {
    const double gain = ruvo.Vnum(zone, "SOLAR-GAIN");
    over = redondea(gain, 2) > redondea(L3, 2);
    if (L3 > 0)
      P = redondea((gain - L3) / L3 * 100, 1);
  }
  ruvo.ModKey(zone, "SOLAR-GAIN-OVER-LIMIT", YesNo(over));
  ruvo.ModKey(zone, "SOLAR-GAIN-CHECK", YesNo(applies));
  ruvo.ModKeyNumbers(zone, "SOLAR-GAIN-LIMITS",
                     std::vector<double>{limits.facade, limits.roof, 0, L3, P});
  ruvo.ModKey(zone, "INTERNAL-BLINDS", YesNo(HasInternalBlinds(walls, ruvo)));
}
