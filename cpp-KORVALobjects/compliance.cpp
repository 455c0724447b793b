/*
 * Averages the air permeability of the zones into Q50-INF-AVE on the COMPLIANCE object; the other
 * methods here are empty.
 */
#include "compliance.h"

#include <cstddef>

#include "platform/numtext.h"

// Nothing to set up on a COMPLIANCE object.
void COMPLIANCE::Init(PROJECTTables &, RUVO &) {}

void COMPLIANCE::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &, const std::string &) {}

void COMPLIANCE::fCalcInf(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  // Air permeability at 50 Pa (m3/h.m2) weighted by exposed surface area (m2).
  double weighted = 0;
  double area = 0;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classname != "ZONE")
      continue;
    const int zone = static_cast<int>(i);
    const double zoneArea = ruvo.Vnum(zone, "AREA-SUR-EXT") * ruvo.Vnum(zone, "MULTIPLIER");
    weighted += ruvo.Vnum(zone, "Q50-INF") * zoneArea;
    area += zoneArea;
  }
  // Zones of 100 and 300 m2 with 4 and 8 m3/h.m2 give (400 + 2400) / 400 = 7, not the plain mean
  // of 6. Without exposed area the result is 0 instead of a division by zero.
  const double average = area > 0 ? weighted / area : 0;
  ruvo.ModKey(ObjectIndex(), "Q50-INF-AVE", FormatNumber(average));
}

void COMPLIANCE::fWriteInputFile_IR(PROJECTDefaults &, PROJECTTables &, RUVO &, const std::string &,
                                    const std::string &, const std::string &) {}
