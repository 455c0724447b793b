// Criterion 2: the building services of the record's lists, then the fabric
// U-values of eight element classes and the air permeability.
#include <string>

#include "CHECK2.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"
#include "verdicts.h"

namespace tolvek {

namespace {

// An element class: its keyword prefix, its column of tC2Umax and tC2Uave,
// and its two figures.
struct ElementClass {
  const char *prefix;
  int column;
  double CHECK2::*uMax;
  double CHECK2::*uAve;
};

const ElementClass kElementClasses[] = {
    {"WALL", 1, &CHECK2::wallUMax, &CHECK2::wallUAve},
    {"FLOOR", 2, &CHECK2::floorUMax, &CHECK2::floorUAve},
    {"P-ROOF", 3, &CHECK2::pRoofUMax, &CHECK2::pRoofUAve},
    {"F-ROOF", 4, &CHECK2::fRoofUMax, &CHECK2::fRoofUAve},
    {"WINROOF", 5, &CHECK2::winRoofUMax, &CHECK2::winRoofUAve},
    {"P-DOOR", 6, &CHECK2::pDoorUMax, &CHECK2::pDoorUAve},
    {"V-DOOR", 7, &CHECK2::vDoorUMax, &CHECK2::vDoorUAve},
    {"H-DOOR", 8, &CHECK2::hDoorUMax, &CHECK2::hDoorUAve},
};

// The store's list form of whole numbers: "{ ", the numbers joined by ", ", " }".
std::string IndexListText(const std::deque<int> &indices) {
  std::string text = "{ ";
  for (std::size_t i = 0; i < indices.size(); ++i)
    text += (i > 0 ? ", " : "") + std::to_string(indices[i]);
  return text + " }";
}

} // namespace

void CHECK2::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) {
  for (CHECK2_HVAC &hvac : hvacs)
    hvac.Calc(defaults, tables, store);
  for (CHECK2_DHW &dhw : dhws)
    dhw.Calc(defaults, tables, store);
  for (CHECK2_CHP &chp : chps)
    chp.Calc(defaults, tables, store);
  for (CHECK2_ZONE &zone : zones)
    zone.Calc(defaults, tables, store);
  ListZonesWithFanPower(store);
  CheckFabric(defaults, tables, store);
}

// ZONE-SFP-ID: the zones whose first specific fan power is above 0, the ones
// the zone check gave fan-power verdicts. A zone without any value is left
// out; with none listed the keyword keeps its value.
void CHECK2::ListZonesWithFanPower(RUVO &store) const {
  std::deque<int> listed;
  for (const CHECK2_ZONE &zone : zones) {
    const ValueList<double> &sfp = store.VlnumView(zone.index, "SFP");
    if (!sfp.empty() && sfp[0] > 0)
      listed.push_back(zone.index);
  }
  if (!listed.empty())
    store.ModKey(index, "ZONE-SFP-ID", IndexListText(listed));
}

// U-values against the limiting individual and area-weighted average values,
// W/(m2K); the air permeability against its limit, m3/(h.m2) at 50 Pa. A
// value equal to its limit passes; the air permeability stays out of the
// fabric verdict.
void CHECK2::CheckFabric(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) const {
  int failed = 0;
  for (const ElementClass &element : kElementClasses) {
    const std::string prefix = std::string("C-") + element.prefix;
    const bool individual = !(this->*element.uMax > tables.Value("tC2Umax", 1, element.column));
    store.ModKey(index, prefix + "-U-MAX", Verdict(individual));
    const bool average = !(this->*element.uAve > tables.Value("tC2Uave", 1, element.column));
    store.ModKey(index, prefix + "-U-AVE", Verdict(average));
    failed += (individual ? 0 : 1) + (average ? 0 : 1);
  }
  store.ModKey(index, "C-Q50-INF", Verdict(!(q50Inf > defaults.Value("Q50_INF_MAX"))));
  store.ModKey(index, "FABRIC-PASS-FAIL", Verdict(failed == 0));
}

} // namespace tolvek
