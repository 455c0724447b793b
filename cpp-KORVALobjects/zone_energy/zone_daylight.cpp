// Daylight of a zone: daylit area, daylight factors and daylighting class,
// and the external illuminance of the weather location.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "envelope/envelope_terms.h"
#include "external_illuminance.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "zone/zone.h"

namespace {

// Orientation slots: ORIENTATION code id - 1; the eight compass slots come
// first in turning order, each 45 degrees from the next, then the horizontal.
constexpr std::size_t kCompassSlots = kCompassOrientations;
constexpr std::size_t kSlots = kOrientations;
constexpr std::size_t kHorizontalSlot = kHorizontal.id - 1;

// Openings of the zone by orientation slot, and the envelope totals.
struct Glazing {
  std::array<int, kSlots> openings{};  // N, number of openings
  std::array<double, kSlots> glazed{}; // G, effective glazed area m2
  std::array<double, kSlots> facade{}; // L, length of the side-lit facades m
  double envelope = 0;                 // Wt, gross area of walls, roofs and floors m2
  double side = 0;                     // Ss, transmittance-weighted side-window area m2
  double roof = 0;                     // Sr, transmittance-weighted rooflight area m2
};

Glazing SumGlazing(const std::vector<WALL> &walls, const PROJECTDefaults &defaults,
                   const RUVO &ruvo) {
  const double tauReference = defaults.Value("dGlazing_L_Solar");
  Glazing g;
  double ratio = 1; // light transmittance over the reference one; kept when that is 0
  for (const WALL &record : walls) {
    const int wall = record.ObjectIndex();
    const double wallMultiplier = ruvo.Vnum(wall, "MULTIPLIER");
    g.envelope += ruvo.Vnum(wall, "AREA") * wallMultiplier;
    // WALL::Init has stopped the run for an orientation outside 1 to 9.
    const std::size_t k = static_cast<std::size_t>(ruvo.Vcodid(wall, "ORIENTATION") - 1);
    const int surface = ruvo.Vcodid(wall, "TYPE-ENV");
    bool sideLit = false;
    for (const WINDOW &opening : record.windows) {
      const int window = opening.ObjectIndex();
      ++g.openings[k];
      const double a = ruvo.Vnum(window, "AREA") * (1 - ruvo.Vnum(window, "FRAME-FACTOR")) *
                       ruvo.Vnum(window, "MULTIPLIER") * wallMultiplier;
      g.glazed[k] += a;
      if (tauReference != 0)
        ratio = ruvo.Vnum(window, "LIG-SOL-TRANS-ORI") / tauReference;
      if (surface == kSurfaceWall) {
        g.side += a * ratio;
        sideLit = true;
      } else if (surface == kSurfaceRoof) {
        g.roof += a * ratio;
      }
    }
    if (sideLit)
      g.facade[k] += ruvo.Vnum(wall, "LENGTH") * wallMultiplier;
  }
  return g;
}

// Daylit floor area behind the side-lit facades, m2: each facade's strip of
// DL_Depth, less the overlaps of facades 45 and 90 degrees apart, at most the
// floor area; a zone lit by rooflights alone is daylit throughout.
double CalculatedDaylitArea(const Glazing &g, const PROJECTDefaults &defaults,
                            const double floorArea) {
  const double depth = defaults.Value("DL_Depth");
  std::array<double, kCompassSlots> d{};
  for (std::size_t k = 0; k < kCompassSlots; ++k)
    d[k] = g.facade[k] * depth;
  const double largest = std::max(0.0, *std::max_element(d.begin(), d.end()));
  for (std::size_t i = 0; i < kCompassSlots; ++i) {
    const std::size_t next = (i + 1) % kCompassSlots;   // 45 degrees on
    const std::size_t across = (i + 2) % kCompassSlots; // 90 degrees on
    if (d[i] > 0 && d[next] > 0) {
      const double X =
          std::min((d[i] + d[next]) * defaults.Value("DL_P_O45"), defaults.Value("DL_A_O45"));
      d[i] -= X / 2;
      d[next] -= X / 2;
    } else if (g.facade[i] > 0 && g.facade[across] > 0) {
      const double Y =
          std::min((d[i] + d[across]) * defaults.Value("DL_P_O90"), defaults.Value("DL_A_O90"));
      d[i] -= Y / 2;
      d[across] -= Y / 2;
    }
  }
  double sum = 0;
  for (const double strip : d)
    sum += strip;
  double daylit = std::min(floorArea, std::max(largest, sum));
  if (daylit == 0 && g.roof > 0)
    daylit = floorArea;
  return daylit;
}

// "OTHER" with openings on the horizontal or with glazing facing code id 1 in
// a ratio of 0.334 to below 3.0 to that of code id 4, 5 or 6; "NONE" without
// openings; otherwise "SIDE".
const char *DaylightingClass(const Glazing &g) {
  if (g.openings[kHorizontalSlot] > 0)
    return kOtherDaylighting.word;
  int openings = 0;
  for (const int n : g.openings)
    openings += n;
  if (openings == 0)
    return kNoDaylightOpenings.word;
  for (const std::size_t k : {3u, 4u, 5u}) {
    if (!(g.glazed[k] > 0))
      continue;
    const double ratio = g.glazed[0] / g.glazed[k];
    if (ratio >= 0.334 && ratio < 3.0)
      return kOtherDaylighting.word;
  }
  return kSideLit.word;
}

} // namespace

void ZONE::fLIGHT_DF(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double floorArea = ruvo.Vnum(zone, "AREA");
  const Glazing g = SumGlazing(walls, defaults, ruvo);

  double daylit = 0; // Ad, m2
  if (ruvo.Vcod(zone, "LIGHT-DL-AUT-ZONE") == "YES") {
    daylit = CalculatedDaylitArea(g, defaults, floorArea);
    // A zone without floor area has no daylit share.
    ruvo.ModKeyNumber(zone, "LIGHT-DL-AREA-PERC", floorArea != 0 ? daylit / floorArea * 100 : 0);
  } else {
    daylit = ruvo.Vnum(zone, "LIGHT-DL-AREA-PERC") * floorArea / 100;
  }

  // Average daylight factors, percent: whole zone, front, middle and back.
  double DF = 0, DFf = 0, DFm = 0, DFb = 0;
  if (g.envelope != 0) {
    const double DFw = defaults.Value("DF_WINDOW") * g.side / g.envelope;
    const double DFr = defaults.Value("DF_ROOFLIGHT") * g.roof / g.envelope;
    DF = DFw + DFr;
    DFf = daylit > 0 ? 1.75 * DFw + DFr : DFr;
    DFm = daylit > 0 ? 0.25 * DFw + DFr : DFr;
    DFb = DFr;
  }
  ruvo.ModKey(zone, "LIGHT-WIN/ROOF", DaylightingClass(g));
  if (ruvo.Vnum(zone, "LIGHT-DF") == kNotGiven)
    ruvo.ModKeyNumber(zone, "LIGHT-DF", DF);
  ruvo.ModKeyNumber(zone, "LIGHT-DF-F", DFf);
  ruvo.ModKeyNumber(zone, "LIGHT-DF-M", DFm);
  ruvo.ModKeyNumber(zone, "LIGHT-DF-B", DFb);
}

// External illuminance at half past the hour, klux, from the table of the
// hour; 0 before the first table hour and after the hour past the last one.
double ZONE::fLIGHT_EEXT_H(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                           const int month, const double hour) const {
  // No hour table taken once: the one asked for is found by name.
  return ExternalIlluminance(defaults, tables, ruvo, GeneralIndex(), 0, -1).At(month, hour);
}
