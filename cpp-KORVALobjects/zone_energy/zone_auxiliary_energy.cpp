// Auxiliary energy of a zone: the ventilation fans, sized on the air rate of
// a peak-load estimate and on the fresh-air rate, the pumps, night-cooling,
// exhaust and destratification fans and fanned convectors. The AE- values on
// the way are per m2 of floor.
#include <algorithm>
#include <cstddef>
#include <string>

#include "building_kind.h"
#include "delivered_energy.h"
#include "header_objects.h"
#include "hvac/system_type_flags.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/valuetext.h"
#include "zone/service_strategy.h"
#include "zone/zone.h"

namespace {

constexpr double kWattHoursPerKWh = 1000;
constexpr double kPercent = 100;
// W of peak load that one l/s of supply air meets.
constexpr double kPeakLoadPerAirRate = 9.7728;
// Element of February in a monthly list: the peak-load month.
constexpr int kFebruary = 1;

// tFPStype: which fan power candidate a system type takes (0 none, 1 to 4).
constexpr int kNoCentralFans = 0;
constexpr int kLastCandidate = 4;

// The run kinds of the step: the user's building, a generated one, and the
// full-rules case (the user's building or the 2017 reference building).
struct RunKind {
  bool actual = false;
  bool fullRules = false;
};

double PerArea(const double value, const double area) { return area != 0 ? value / area : 0; }

double February(const RUVO &ruvo, const int zone, const char *keyword) {
  return ruvo.V1lnum(zone, keyword, kFebruary);
}

void Write(RUVO &ruvo, const int zone, const char *keyword, const double value) {
  ruvo.ModKeyNumber(zone, keyword, value);
}

// The zone's process-zone test of the generated buildings, in this order.
bool IsProcessZone(const PROJECTDefaults &defaults, const RUVO &ruvo, const int zone) {
  return ruvo.Vnum(zone, "FRESH-AIR-RATE") > defaults.Value("dFRESH_AIR_PROC") ||
         ruvo.Vnum(zone, "LIGHT-ILLUM") > defaults.Value("dLIGHT_ILLUM_PROC") ||
         ruvo.Vnum(zone, "EQUIPMENT-PW") > defaults.Value("dEQUIP_PW_PROC");
}

// The step's keywords for a zone without floor area: every value 0, so that
// no marker of a per-m2 input (AE-PSG -5555) enters a sum.
void WriteNoAuxiliaryEnergy(RUVO &ruvo, const int zone) {
  for (const char *keyword : {"AE-PSC", "AE-PRF", "AE-PFL", "AE-PVL", "AE-PIL", "AE-PSH", "AE-SCR",
                              "AE-FAR", "AE-FPS1", "AE-FPS2", "AE-FPS3", "AE-FPS4", "AE-FPS"})
    Write(ruvo, zone, keyword, 0);
  WriteMonthly(ruvo, zone, "AE-FAN", MonthlyValues{});
  Write(ruvo, zone, "Q-AUX", 0);
  Write(ruvo, zone, "KWH-AUX", 0);
  WriteMonthly(ruvo, zone, "KWH-AUX-M", MonthlyValues{});
  WriteMonthly(ruvo, zone, "Q-AUX-M", MonthlyValues{});
}

} // namespace

void ZONE::fAUX_ENERGY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int system = ParentIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const BuildingKind building = KindOfBuilding(ruvo, general, zone);
  RunKind run;
  run.actual = building == BuildingKind::kActual;
  run.fullRules = building != BuildingKind::kRating;
  const int type = ruvo.Vcodid(system, "TYPE");
  const double area = ruvo.Vnum(zone, "AREA"); // m2
  if (!(area > 0)) {
    WriteNoAuxiliaryEnergy(ruvo, zone);
    return;
  }
  const bool terminalReheat = ruvo.Vcodid(zone, "TERMINAL-REHEAT-NOT") == kTerminalReheat;
  const bool mechanical = ruvo.Vcodid(zone, "Q-V-TYPE") == kMechanicalVentilation;

  // 1. Peak internal, lighting and solar gains, W/m2.
  const double peakCooling =
      ruvo.Vnum(zone, "AE-PIG") + ruvo.Vnum(zone, "AE-PLG") + ruvo.Vnum(zone, "AE-PSG");
  Write(ruvo, zone, "AE-PSC", peakCooling);

  // 2. Metering and duct leakage of the system's ventilation.
  double metering = 1;
  double duct = 1;
  if (run.fullRules && ruvo.Vcodid(zone, "VENT-ZONE-HVAC") == kVentilatedBySystem && mechanical) {
    metering = ruvo.Vnum(system, "METERING");
    if (run.actual)
      duct = 1 + ruvo.Vnum(system, "DUCT-LEAKAGE-PC") / kPercent;
    else if (terminalReheat)
      duct = 1 + defaults.Value("dNOT_DUCT_LEAK_PC") / kPercent;
  }

  // 3. Peak heating load W/m2 at the winter design temperature, February values.
  const double dT = February(ruvo, zone, "HEAT-SET-POINT") - defaults.Value("dAux_Min_Heat_Temp");
  const double fabric = PerArea(dT * ruvo.Vnum(zone, "H-TR"), area);
  const double ventilation = PerArea(dT * February(ruvo, zone, "H-VENT-HEAT"), area);
  const double infiltration = PerArea(dT * February(ruvo, zone, "H-INF-HEAT"), area);
  // Pre-heat factor: time constant over the daily heating hours, within limits.
  const double heatingHours =
      February(ruvo, zone, "SYS-HEAT-T-END") - February(ruvo, zone, "SYS-HEAT-T-START");
  double peakFactor = heatingHours > 0 ? February(ruvo, zone, "TAU-HEAT") / heatingHours : 0;
  if (peakFactor < defaults.Value("dAux_PRF_Min"))
    peakFactor = defaults.Value("dAux_PRF_Min");
  if (peakFactor > defaults.Value("dAux_PRF_Max"))
    peakFactor = defaults.Value("dAux_PRF_Max");
  const double peakHeating = (fabric + ventilation + infiltration) * peakFactor;
  Write(ruvo, zone, "AE-PRF", peakFactor);
  Write(ruvo, zone, "AE-PFL", fabric);
  Write(ruvo, zone, "AE-PVL", ventilation);
  Write(ruvo, zone, "AE-PIL", infiltration);
  Write(ruvo, zone, "AE-PSH", peakHeating);

  // 4. Supply air rate l/(s m2) for the larger peak load the system meets.
  double peak = peakHeating;
  if (peakCooling > peakHeating && SystemTypeHas(tables, "tSYS_COOL", type))
    peak = peakCooling;
  const double supplyRate = peak / kPeakLoadPerAirRate;
  Write(ruvo, zone, "AE-SCR", supplyRate);

  // 5. Fresh-air rate l/(s m2) over the occupied hours.
  const bool designFlow = ruvo.Vcodid(zone, "F-CTRL-VENT-DEM") != kNoDemandControl &&
                          ruvo.Vcodid(zone, "FLOW-REGU-TYPE") == kFlowBySpeedControl;
  const double occupiedHours = February(ruvo, zone, "OCC-T-HOURS");
  const double freshAir =
      occupiedHours > 0
          ? February(ruvo, zone, designFlow ? "OA-FLOW-PERS-DES" : "OA-FLOW-PERS") / occupiedHours
          : 0;
  Write(ruvo, zone, "AE-FAR", freshAir);

  // 6. Fan power candidates W/m2, by specific fan power W/(l/s).
  const double sfp = run.actual ? ruvo.Vnum(system, "SFP") : ruvo.Vnum(zone, "VENT-SFP");
  double candidates[kLastCandidate] = {
      sfp * freshAir * duct + ruvo.Vnum(zone, "SFP-TU") * supplyRate,
      sfp * duct * std::max(supplyRate, freshAir),
      sfp * duct * std::max(supplyRate / 5, freshAir),
      sfp * freshAir * duct,
  };
  if (run.actual && !(sfp > 0))
    std::fill(std::begin(candidates), std::end(candidates), 0);
  if (!run.actual)
    candidates[2] = candidates[3] = 0;
  const char *const candidateKeywords[] = {"AE-FPS1", "AE-FPS2", "AE-FPS3", "AE-FPS4"};
  for (int i = 0; i < kLastCandidate; ++i)
    Write(ruvo, zone, candidateKeywords[i], candidates[i]);

  // 7. The fan power of the system type.
  const int fanType = tables.Vint("tFPStype", 1, type);
  const bool listedType = fanType >= 1 && fanType <= kLastCandidate;
  double fanPower = candidates[1];
  if (run.actual) {
    if (fanType == kNoCentralFans)
      fanPower = 0;
    else if (listedType)
      fanPower = candidates[fanType - 1];
  } else if (!terminalReheat && !IsProcessZone(defaults, ruvo, zone)) {
    if (fanType == kNoCentralFans)
      fanPower = 0;
    else if (listedType)
      fanPower = std::min(candidates[0], candidates[1]);
    if (building == BuildingKind::kReference2017 && ruvo.Vcod(system, "MIXED-MODE") == "YES")
      fanPower = 0;
  }
  if (ruvo.Vcod(zone, "Q-V-TYPE") == kMechanicalVentilation.word && fanType == kNoCentralFans)
    fanPower += ruvo.Vnum(zone, "VENT-SFP") * freshAir;
  Write(ruvo, zone, "AE-FPS", fanPower);

  // 8. Fan energy kWh/m2 over the system hours (the generated rating
  // buildings: over the outdoor-air rates of a mechanically ventilated zone).
  MonthlyValues fans{};
  if (run.fullRules) {
    const MonthlyValues hours = ReadMonthly(ruvo, zone, "SYS-T-HOURS");
    for (std::size_t m = 0; m < fans.size(); ++m)
      fans[m] = fanPower * hours[m] / kWattHoursPerKWh;
  } else if (mechanical) {
    const double ventSfp = ruvo.Vnum(zone, "VENT-SFP");
    const MonthlyValues outdoorAir = ReadMonthly(ruvo, zone, "OA-FLOW-PERS");
    for (std::size_t m = 0; m < fans.size(); ++m)
      fans[m] = ventSfp * outdoorAir[m] / kWattHoursPerKWh;
  }
  for (double &fan : fans)
    fan *= metering;
  WriteMonthly(ruvo, zone, "AE-FAN", fans);

  // 9. Pumps and fans, kWh/m2: a generated air-conditioned zone takes the larger.
  MonthlyValues total = ReadMonthly(ruvo, zone, "KWH-PUMP-AUX-M");
  const bool larger =
      !run.fullRules && ruvo.Vint(zone, "SERVICE-STRATEGY") == kAirConditionedStrategy;
  for (std::size_t m = 0; m < total.size(); ++m)
    total[m] = larger ? std::max(total[m], fans[m]) : total[m] + fans[m];

  // 10. Night-cooling fans.
  if (run.actual && ruvo.Vcod(zone, "NIGHT-COOLING") == "YES") {
    const double sfpNight = ruvo.Vnum(zone, "SFP-NC");
    const double nightHours = ruvo.Vnum(zone, "MAX-HOURS-NC");
    const MonthlyValues flow = ReadMonthly(ruvo, zone, "OPT-FLOW-NC");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += sfpNight * flow[m] * nightHours / kWattHoursPerKWh;
  }
  // 11. Mechanical exhaust over the system hours.
  if (ruvo.Vcodid(zone, "VENT-MECH-EXH") == kMechanicalExhaust) {
    const double exhaust = ruvo.Vnum(zone, "VENT-SFP-EXH") * ruvo.Vnum(zone, "Q-V-M-EXH");
    const MonthlyValues hours = ReadMonthly(ruvo, zone, "SYS-T-HOURS");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += exhaust * hours[m] / kWattHoursPerKWh;
  }
  // 12. Destratification fans, less the solar air collectors' fan energy.
  if (run.actual && ruvo.Vcod(zone, "DESTRAT-FAN") == "YES") {
    const double destratification = defaults.Value("dDESTRAT_AUX") / kMJPerKWh;
    const MonthlyValues collectors = ReadMonthly(ruvo, zone, "SC-KWH-AUX");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += std::max(0.0, destratification - collectors[m]);
  }
  // 13. Fanned convectors: W per kW of the heating energy.
  if (run.actual && (type == kTypeHeaterFans ||
                     (type == kTypeConvectorFansAsked &&
                      ruvo.Vcodid(system, "FANNED-CONVECTORS") == kFannedConvectors))) {
    const double fanPerKW = ruvo.Vnum(system, "FAN-POWER-W/KW");
    const MonthlyValues heating = ReadMonthly(ruvo, zone, "KWH-HEAT-M");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += PerArea(fanPerKW * heating[m], area * kWattHoursPerKWh);
  }

  // 14. The zone's auxiliary energy.
  double sum = 0;
  MonthlyValues kwh{}, mj{};
  for (std::size_t m = 0; m < total.size(); ++m) {
    sum += total[m];
    kwh[m] = total[m] * area;
    mj[m] = kMJPerKWh * total[m] * area;
  }
  Write(ruvo, zone, "Q-AUX", kMJPerKWh * sum * area);
  Write(ruvo, zone, "KWH-AUX", sum * area);
  WriteMonthly(ruvo, zone, "KWH-AUX-M", kwh);
  WriteMonthly(ruvo, zone, "Q-AUX-M", mj);
}
