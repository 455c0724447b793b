// Auxiliary energy of a zone: the ventilation fans, sized on the air rate of
// a peak-load estimate and on the fresh-air rate, the pumps, night-cooling,
// exhaust and destratification fans and fanned convectors. The AE- values on
// the way are per m2 of floor.
#include <algorithm>
#include <array>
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

// The zone as the step sees it: its record and system, the run kinds (the
// user's building, a generated one, and the full-rules case: the user's
// building or the 2017 reference building), and the flags several parts read.
struct AuxiliaryZone {
  int zone = 0;
  int system = 0;
  int type = 0; // the system's TYPE
  BuildingKind building = BuildingKind::kActual;
  bool actual = false;
  bool fullRules = false;
  double area = 0; // m2
  bool terminalReheat = false;
  bool mechanical = false;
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

// 1. Peak internal, lighting and solar gains, W/m2.
double PeakCoolingGains(const RUVO &ruvo, const int zone) {
  return ruvo.Vnum(zone, "AE-PIG") + ruvo.Vnum(zone, "AE-PLG") + ruvo.Vnum(zone, "AE-PSG");
}

// 2. Metering and duct leakage factors of the system's ventilation.
struct AirLeakage {
  double metering = 1;
  double duct = 1;
};

AirLeakage SystemAirLeakage(const PROJECTDefaults &defaults, const RUVO &ruvo,
                            const AuxiliaryZone &z) {
  AirLeakage leakage;
  if (z.fullRules && ruvo.Vcodid(z.zone, "VENT-ZONE-HVAC") == kVentilatedBySystem && z.mechanical) {
    leakage.metering = ruvo.Vnum(z.system, "METERING");
    if (z.actual)
      leakage.duct = 1 + ruvo.Vnum(z.system, "DUCT-LEAKAGE-PC") / kPercent;
    else if (z.terminalReheat)
      leakage.duct = 1 + defaults.Value("dNOT_DUCT_LEAK_PC") / kPercent;
  }
  return leakage;
}

// 3. Peak heating load W/m2 at the winter design temperature, February values.
struct PeakHeating {
  double fabric = 0;       // W/m2
  double ventilation = 0;  // W/m2
  double infiltration = 0; // W/m2
  double factor = 0;       // pre-heat factor
  double load = 0;         // W/m2
};

PeakHeating PeakHeatingLoad(const PROJECTDefaults &defaults, const RUVO &ruvo,
                            const AuxiliaryZone &z) {
  PeakHeating peak;
  const int zone = z.zone;
  const double dT = February(ruvo, zone, "HEAT-SET-POINT") - defaults.Value("dAux_Min_Heat_Temp");
  peak.fabric = PerArea(dT * ruvo.Vnum(zone, "H-TR"), z.area);
  peak.ventilation = PerArea(dT * February(ruvo, zone, "H-VENT-HEAT"), z.area);
  peak.infiltration = PerArea(dT * February(ruvo, zone, "H-INF-HEAT"), z.area);
  // Pre-heat factor: time constant over the daily heating hours, within limits.
  const double heatingHours =
      February(ruvo, zone, "SYS-HEAT-T-END") - February(ruvo, zone, "SYS-HEAT-T-START");
  peak.factor = heatingHours > 0 ? February(ruvo, zone, "TAU-HEAT") / heatingHours : 0;
  if (peak.factor < defaults.Value("dAux_PRF_Min"))
    peak.factor = defaults.Value("dAux_PRF_Min");
  if (peak.factor > defaults.Value("dAux_PRF_Max"))
    peak.factor = defaults.Value("dAux_PRF_Max");
  peak.load = (peak.fabric + peak.ventilation + peak.infiltration) * peak.factor;
  return peak;
}

// 4. Supply air rate l/(s m2) for the larger peak load the system meets.
double SupplyAirRate(const PROJECTTables &tables, const AuxiliaryZone &z, const double peakHeating,
                     const double peakCooling) {
  double peak = peakHeating;
  if (peakCooling > peakHeating && SystemTypeHas(tables, "tSYS_COOL", z.type))
    peak = peakCooling;
  return peak / kPeakLoadPerAirRate;
}

// 5. Fresh-air rate l/(s m2) over the occupied hours.
double FreshAirRate(const RUVO &ruvo, const int zone) {
  const bool designFlow = ruvo.Vcodid(zone, "F-CTRL-VENT-DEM") != kNoDemandControl &&
                          ruvo.Vcodid(zone, "FLOW-REGU-TYPE") == kFlowBySpeedControl;
  const double occupiedHours = February(ruvo, zone, "OCC-T-HOURS");
  return occupiedHours > 0
             ? February(ruvo, zone, designFlow ? "OA-FLOW-PERS-DES" : "OA-FLOW-PERS") /
                   occupiedHours
             : 0;
}

// 6. Fan power candidates W/m2, by specific fan power W/(l/s).
using FanCandidates = std::array<double, kLastCandidate>;

FanCandidates FanPowerCandidates(const RUVO &ruvo, const AuxiliaryZone &z, const double freshAir,
                                 const double supplyRate, const double duct) {
  const double sfp = z.actual ? ruvo.Vnum(z.system, "SFP") : ruvo.Vnum(z.zone, "VENT-SFP");
  FanCandidates candidates = {
      sfp * freshAir * duct + ruvo.Vnum(z.zone, "SFP-TU") * supplyRate,
      sfp * duct * std::max(supplyRate, freshAir),
      sfp * duct * std::max(supplyRate / 5, freshAir),
      sfp * freshAir * duct,
  };
  if (z.actual && !(sfp > 0))
    candidates.fill(0);
  if (!z.actual)
    candidates[2] = candidates[3] = 0;
  return candidates;
}

// 7. The fan power of the system type, W/m2.
double SystemFanPower(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                      const RUVO &ruvo, const AuxiliaryZone &z, const FanCandidates &candidates,
                      const double freshAir) {
  const int fanType = tables.Vint("tFPStype", 1, z.type);
  const bool listedType = fanType >= 1 && fanType <= kLastCandidate;
  double fanPower = candidates[1];
  if (z.actual) {
    if (fanType == kNoCentralFans)
      fanPower = 0;
    else if (listedType)
      fanPower = candidates[fanType - 1];
  } else if (!z.terminalReheat && !IsProcessZone(defaults, ruvo, z.zone)) {
    if (fanType == kNoCentralFans)
      fanPower = 0;
    else if (listedType)
      fanPower = std::min(candidates[0], candidates[1]);
    if (z.building == BuildingKind::kReference2017 && ruvo.Vcod(z.system, "MIXED-MODE") == "YES")
      fanPower = 0;
  }
  if (ruvo.Vcod(z.zone, "Q-V-TYPE") == kMechanicalVentilation.word && fanType == kNoCentralFans)
    fanPower += ruvo.Vnum(z.zone, "VENT-SFP") * freshAir;
  return fanPower;
}

// 8. Fan energy kWh/m2 over the system hours (the generated rating
// buildings: over the outdoor-air rates of a mechanically ventilated zone).
MonthlyValues FanEnergy(const RUVO &ruvo, const AuxiliaryZone &z, const double fanPower,
                        const double metering) {
  MonthlyValues fans{};
  if (z.fullRules) {
    const MonthlyValues hours = ReadMonthly(ruvo, z.zone, "SYS-T-HOURS");
    for (std::size_t m = 0; m < fans.size(); ++m)
      fans[m] = fanPower * hours[m] / kWattHoursPerKWh;
  } else if (z.mechanical) {
    const double ventSfp = ruvo.Vnum(z.zone, "VENT-SFP");
    const MonthlyValues outdoorAir = ReadMonthly(ruvo, z.zone, "OA-FLOW-PERS");
    for (std::size_t m = 0; m < fans.size(); ++m)
      fans[m] = ventSfp * outdoorAir[m] / kWattHoursPerKWh;
  }
  for (double &fan : fans)
    fan *= metering;
  return fans;
}

// 9. Pumps and fans, kWh/m2: a generated air-conditioned zone takes the larger.
MonthlyValues PumpsAndFans(const RUVO &ruvo, const AuxiliaryZone &z, const MonthlyValues &fans) {
  MonthlyValues total = ReadMonthly(ruvo, z.zone, "KWH-PUMP-AUX-M");
  const bool larger =
      !z.fullRules && ruvo.Vint(z.zone, "SERVICE-STRATEGY") == kAirConditionedStrategy;
  for (std::size_t m = 0; m < total.size(); ++m)
    total[m] = larger ? std::max(total[m], fans[m]) : total[m] + fans[m];
  return total;
}

// 10. The monthly totals with the night-cooling fans, kWh/m2.
MonthlyValues WithNightCoolingFans(MonthlyValues total, const RUVO &ruvo, const AuxiliaryZone &z) {
  if (z.actual && ruvo.Vcod(z.zone, "NIGHT-COOLING") == "YES") {
    const double sfpNight = ruvo.Vnum(z.zone, "SFP-NC");
    const double nightHours = ruvo.Vnum(z.zone, "MAX-HOURS-NC");
    const MonthlyValues flow = ReadMonthly(ruvo, z.zone, "OPT-FLOW-NC");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += sfpNight * flow[m] * nightHours / kWattHoursPerKWh;
  }
  return total;
}

// 11. The monthly totals with the mechanical exhaust over the system hours.
MonthlyValues WithMechanicalExhaust(MonthlyValues total, const RUVO &ruvo, const int zone) {
  if (ruvo.Vcodid(zone, "VENT-MECH-EXH") == kMechanicalExhaust) {
    const double exhaust = ruvo.Vnum(zone, "VENT-SFP-EXH") * ruvo.Vnum(zone, "Q-V-M-EXH");
    const MonthlyValues hours = ReadMonthly(ruvo, zone, "SYS-T-HOURS");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += exhaust * hours[m] / kWattHoursPerKWh;
  }
  return total;
}

// 12. The monthly totals with the destratification fans, less the solar air
// collectors' fan energy.
MonthlyValues WithDestratificationFans(MonthlyValues total, const PROJECTDefaults &defaults,
                                       const RUVO &ruvo, const AuxiliaryZone &z) {
  if (z.actual && ruvo.Vcod(z.zone, "DESTRAT-FAN") == "YES") {
    const double destratification = defaults.Value("dDESTRAT_AUX") / kMJPerKWh;
    const MonthlyValues collectors = ReadMonthly(ruvo, z.zone, "SC-KWH-AUX");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += std::max(0.0, destratification - collectors[m]);
  }
  return total;
}

// 13. The monthly totals with the fanned convectors: W per kW of the heating energy.
MonthlyValues WithFannedConvectors(MonthlyValues total, const RUVO &ruvo, const AuxiliaryZone &z) {
  if (z.actual && (z.type == kTypeHeaterFans ||
                   (z.type == kTypeConvectorFansAsked &&
                    ruvo.Vcodid(z.system, "FANNED-CONVECTORS") == kFannedConvectors))) {
    const double fanPerKW = ruvo.Vnum(z.system, "FAN-POWER-W/KW");
    const MonthlyValues heating = ReadMonthly(ruvo, z.zone, "KWH-HEAT-M");
    for (std::size_t m = 0; m < total.size(); ++m)
      total[m] += PerArea(fanPerKW * heating[m], z.area * kWattHoursPerKWh);
  }
  return total;
}

// 14. The zone's auxiliary energy: the year's kWh/m2 and the months' kWh and MJ.
struct AuxiliaryTotals {
  double sum = 0; // kWh/m2
  MonthlyValues kwh{};
  MonthlyValues mj{};
};

AuxiliaryTotals ZoneTotals(const MonthlyValues &total, const double area) {
  AuxiliaryTotals totals;
  for (std::size_t m = 0; m < total.size(); ++m) {
    totals.sum += total[m];
    totals.kwh[m] = total[m] * area;
    totals.mj[m] = kMJPerKWh * total[m] * area;
  }
  return totals;
}

} // namespace

void ZONE::fAUX_ENERGY(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  AuxiliaryZone z;
  z.zone = ObjectIndex();
  z.system = ParentIndex();
  z.building = KindOfBuilding(ruvo, HeaderGeneral(*this, ruvo), z.zone);
  z.actual = z.building == BuildingKind::kActual;
  z.fullRules = z.building != BuildingKind::kRating;
  z.type = ruvo.Vcodid(z.system, "TYPE");
  z.area = ruvo.Vnum(z.zone, "AREA");
  const int zone = z.zone;
  if (!(z.area > 0)) {
    WriteNoAuxiliaryEnergy(ruvo, zone);
    return;
  }
  z.terminalReheat = ruvo.Vcodid(zone, "TERMINAL-REHEAT-NOT") == kTerminalReheat;
  z.mechanical = ruvo.Vcodid(zone, "Q-V-TYPE") == kMechanicalVentilation;

  const double peakCooling = PeakCoolingGains(ruvo, zone);
  Write(ruvo, zone, "AE-PSC", peakCooling);
  const AirLeakage leakage = SystemAirLeakage(defaults, ruvo, z);
  const PeakHeating peakHeating = PeakHeatingLoad(defaults, ruvo, z);
  Write(ruvo, zone, "AE-PRF", peakHeating.factor);
  Write(ruvo, zone, "AE-PFL", peakHeating.fabric);
  Write(ruvo, zone, "AE-PVL", peakHeating.ventilation);
  Write(ruvo, zone, "AE-PIL", peakHeating.infiltration);
  Write(ruvo, zone, "AE-PSH", peakHeating.load);
  const double supplyRate = SupplyAirRate(tables, z, peakHeating.load, peakCooling);
  Write(ruvo, zone, "AE-SCR", supplyRate);
  const double freshAir = FreshAirRate(ruvo, zone);
  Write(ruvo, zone, "AE-FAR", freshAir);

  const FanCandidates candidates = FanPowerCandidates(ruvo, z, freshAir, supplyRate, leakage.duct);
  const char *const candidateKeywords[] = {"AE-FPS1", "AE-FPS2", "AE-FPS3", "AE-FPS4"};
  for (int i = 0; i < kLastCandidate; ++i)
    Write(ruvo, zone, candidateKeywords[i], candidates[i]);
  const double fanPower = SystemFanPower(defaults, tables, ruvo, z, candidates, freshAir);
  Write(ruvo, zone, "AE-FPS", fanPower);
  const MonthlyValues fans = FanEnergy(ruvo, z, fanPower, leakage.metering);
  WriteMonthly(ruvo, zone, "AE-FAN", fans);

  MonthlyValues total = PumpsAndFans(ruvo, z, fans);
  total = WithNightCoolingFans(total, ruvo, z);
  total = WithMechanicalExhaust(total, ruvo, zone);
  total = WithDestratificationFans(total, defaults, ruvo, z);
  total = WithFannedConvectors(total, ruvo, z);
  const AuxiliaryTotals totals = ZoneTotals(total, z.area);
  Write(ruvo, zone, "Q-AUX", kMJPerKWh * totals.sum * z.area);
  Write(ruvo, zone, "KWH-AUX", totals.sum * z.area);
  WriteMonthly(ruvo, zone, "KWH-AUX-M", totals.kwh);
  WriteMonthly(ruvo, zone, "Q-AUX-M", totals.mj);
}
