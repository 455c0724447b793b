// The calculation order of one building: the building sums, the component
// steps in their fixed order, and the solar-gain and overheating passes.
#include <cstddef>

#include "PROJECT.h"
#include "common/runlog.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

// Sums over the zones that the HVAC systems serve.
struct BuildingSums {
  double floorArea = 0; // m2, every zone weighted by its and its system's multiplier
  double zoneCount = 0; // the same weights summed
  double roofArea = 0;  // m2, every roof weighted by its, its zone's and its system's multiplier
};

BuildingSums SumServedZones(const std::vector<HVAC> &hvacs, const RUVO &ruvo) {
  BuildingSums sums;
  for (const HVAC &hvac : hvacs) {
    const double systemMultiplier = ruvo.Vnum(hvac.ObjectIndex(), "MULTIPLIER");
    for (const ZONE &zone : hvac.zones) {
      const double zoneWeight = ruvo.Vnum(zone.ObjectIndex(), "MULTIPLIER") * systemMultiplier;
      sums.floorArea += ruvo.Vnum(zone.ObjectIndex(), "AREA") * zoneWeight;
      sums.zoneCount += zoneWeight;
      for (const WALL &wall : zone.walls) {
        if (ruvo.Vcodid(wall.ObjectIndex(), "TYPE-ENV") != kSurfaceRoof)
          continue;
        sums.roofArea += ruvo.Vnum(wall.ObjectIndex(), "AREA") *
                         ruvo.Vnum(wall.ObjectIndex(), "MULTIPLIER") * zoneWeight;
      }
    }
  }
  return sums;
}

// N-CORNERS on every ZONE object of the store, served or not: the storeys'
// four corners shared among the weighted served zones.
void WriteZoneCorners(RUVO &ruvo, const int general, const double zoneCount) {
  const double factor = zoneCount > 0 ? 4 / zoneCount : 4;
  const std::string corners = NumberText(ruvo.Vnum(general, "MAX-STOREY") * factor);
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i)
    if (ruvo.objects[i].classname == "ZONE")
      ruvo.ModKey(static_cast<int>(i), "N-CORNERS", corners);
}

// Every record of a list calculated with the same arguments, in list order.
template <typename Records, typename... Arguments>
void CalcEach(Records &records, Arguments &...arguments) {
  for (auto &record : records)
    record.Calc(arguments...);
}

} // namespace

double PROJECT::ServedFloorArea() const { return SumServedZones(hvacs, ruvo).floorArea; }

void PROJECT::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &guide) {
  // The progress dots of the zones follow on the same line.
  SendLog("Starting calculation...");
  calculatedWith = &tables;

  const BuildingSums sums = SumServedZones(hvacs, ruvo);
  ruvo.ModKeyNumber(generalIndex, "BUILDING-AREA-CALC", sums.floorArea);
  ruvo.ModKeyNumber(generalIndex, "TOTAL-ROOF-AREA", sums.roofArea);
  WriteZoneCorners(ruvo, generalIndex, sums.zoneCount);

  CalcEach(constructions, defaults, tables, ruvo);
  CalcEach(glasses, defaults, tables, ruvo);
  CalcEach(coldGenerators, defaults, tables, ruvo);
  // Net wall areas come before the collector links, which read them.
  f_WALL_netarea(defaults, tables);
  fSC_WALL_connection(defaults, tables);
  fSC_ZONE_connection(defaults, tables);
  CalcEach(solarCollectors, defaults, tables, ruvo);
  CalcEach(hvacs, defaults, tables, ruvo, guide);
  CalcEach(dhwGenerators, defaults, tables, ruvo, guide);
  CalcEach(pvSystems, defaults, tables, ruvo);
  CalcEach(chpGenerators, defaults, tables, ruvo, guide);
  CalcEach(windGenerators, defaults, tables, ruvo);
  CalcEach(meteredData, defaults, tables, ruvo);

  // Building totals on the first GENERAL and COMPLIANCE records only.
  generals.front().Calc(defaults, tables, ruvo);
  fBUILDING_ENVIRONMENT(defaults, tables, ruvo);
  fMAIN_FUEL_TYPE(defaults, tables, ruvo);
  compliances.front().fCalcInf(defaults, tables, ruvo);

  SendLog(" OK\nDone\n");
}

void PROJECT::f_WALL_netarea(PROJECTDefaults &defaults, PROJECTTables &tables) {
  for (HVAC &hvac : hvacs)
    for (ZONE &zone : hvac.zones)
      for (WALL &wall : zone.walls)
        wall.fNET_AREA(defaults, tables, ruvo);
}

void PROJECT::fSolarGainCheck(PROJECTDefaults &defaults, PROJECTTables &tables,
                              PROJECTTables &guide) {
  SendLog("Starting calculation...");
  for (HVAC &hvac : hvacs)
    hvac.fSolarGainCheck(defaults, tables, ruvo, guide);
  SendLog(" OK\nDone\n");
}

void PROJECT::Calc_Overheating(PROJECTDefaults &defaults, PROJECTTables &tables,
                               PROJECTTables &guide) {
  SendLog("Starting calculation...");
  // Stays in force for the rest of the run on this store.
  SetCoolSetPointMode("OVERHEATING");
  for (HVAC &hvac : hvacs)
    hvac.Calc_Overheating(defaults, tables, ruvo, guide);
  SendLog(" OK\nDone\n");
}

// Electricity of the photovoltaic systems (Q-DISP) summed, capped at the project maximum.
void PROJECT::fQ_PRIM_PV() {
  qPrimPv = 0;
  for (const PVS &pv : pvSystems)
    qPrimPv += ruvo.Vnum(pv.ObjectIndex(), "Q-DISP");
  if (qPrimPv > qPrimPvMax)
    qPrimPv = qPrimPvMax;
}

void PROJECT::fQ_PRIM_PV_MAX() { qPrimPvMax = 999999999; }
