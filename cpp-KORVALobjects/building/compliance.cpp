#include "compliance.h"

#include <cstddef>

#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

// The first ZONE object of the store, in store order, whose code keyword
// holds the id (or, with `other`, any other id); -1 when there is none.
int FirstZoneWith(const RUVO &ruvo, const char *keyword, const int id, const bool other) {
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classname != "ZONE")
      continue;
    const int zone = static_cast<int>(i);
    if ((ruvo.Vcodid(zone, keyword) == id) != other)
      return zone;
  }
  return -1;
}

} // namespace

void COMPLIANCE::Init(PROJECTTables &, RUVO &) {}

void COMPLIANCE::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                      const std::string &) {
  fU_VALUES_INF(defaults, tables, ruvo);
  fOVERHEAT_CHECK(defaults, tables, ruvo);
  fSOLAR_GAIN_CHECK(defaults, tables, ruvo);
}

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
  // Without exposed area the plain weighted sum.
  const double average = area > 0 ? weighted / area : weighted;
  ruvo.ModKeyNumber(ObjectIndex(), "Q50-INF-AVE", average);
}

// Set only to "YES": otherwise the flags keep their value.
void COMPLIANCE::fOVERHEAT_CHECK(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  if (FirstZoneWith(ruvo, "OVERHEATING-RISK", kNoOverheatingRisk, true) >= 0)
    ruvo.ModKey(ObjectIndex(), "OVERHEAT-RISK", "YES");
}

void COMPLIANCE::fSOLAR_GAIN_CHECK(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  if (FirstZoneWith(ruvo, "SOLAR-GAIN-CHECK", kSolarCheckAsked, false) >= 0)
    ruvo.ModKey(ObjectIndex(), "SOLAR-GAIN-CHECK", "YES");
}

void COMPLIANCE::fIF_RB_CHECK(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
