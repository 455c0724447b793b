// Transmission coefficient and thermal capacity of a zone.
#include <vector>

#include "envelope/envelope_terms.h"
#include "space.h"
#include "store/valuetext.h"

namespace {

// Sum of H-TR x MULTIPLIER over the zone's walls, W/K, in list order.
double WallCoefficients(const std::vector<WALL> &walls, const RUVO &ruvo) {
  return AddWeightedCoefficients(0.0, walls, ruvo);
}

} // namespace

void SPACE::fH_TR_TM_NOT(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  // Must run before fH_TR, which adds this value to the same wall sum: walls of 200 W/K with ALPHA
  // 0.1 store 20 here and give an H-TR of 220.
  ruvo.ModKeyNumber(zone, "H-TR-TM", ruvo.Vnum(zone, "ALPHA") * WallCoefficients(walls, ruvo));
}

void SPACE::fH_TR(PROJECTDefaults &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const double H_tr = WallCoefficients(walls, ruvo) + ruvo.Vnum(zone, "H-TR-TM");
  ruvo.ModKeyNumber(zone, "H-TR", H_tr);
}

void SPACE::fCM(PROJECTDefaults &, RUVO &ruvo) {
  double c1 = 0;
  double c2 = 0;
  for (const WALL &wall : walls) {
    const double mw = ruvo.Vnum(wall.ObjectIndex(), "MULTIPLIER");
    c1 += mw * ruvo.V1lnum(wall.ObjectIndex(), "CM", 0);
    c2 += mw * ruvo.V1lnum(wall.ObjectIndex(), "CM", 1);
    for (const DOOR &door : wall.doors) {
      // A door repeats with its wall: a door multiplier of 3 in a wall multiplier of 2 counts 6
      // times.
      const double f = ruvo.Vnum(door.ObjectIndex(), "MULTIPLIER") * mw;
      c1 += f * ruvo.V1lnum(door.ObjectIndex(), "CM", 0);
      c2 += f * ruvo.V1lnum(door.ObjectIndex(), "CM", 1);
    }
  }
  // The order matters, as the time constants read position 1. A zone without walls stores two
  // zeros.
  ruvo.ModKeyNumbers(ObjectIndex(), "CM", std::vector<double>{c1, c2});
}
