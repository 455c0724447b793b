// Bounds of a user's renewable generators and district heat by their kind.
#include "renewable_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>

#include "input_plausibility.h"
#include "object_kinds.h"
#include "platform/numtext.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

// Columns of the module-peak table walked for its largest peak: one per
// module type; the missing value past the last ends the walk.
constexpr int kMostModuleTypes = 100;

// The largest peak per m2 of the library's module types.
double LargestModulePeak(const PROJECTTables &tables) {
  double largest = 0;
  for (int column = 1; column <= kMostModuleTypes; ++column) {
    const double peak = tables.Value("T102_PVS_PEAK", 1, column);
    if (peak == kMissingValue)
      break;
    largest = std::max(largest, peak);
  }
  return largest;
}

// A library without module peaks gives no bound.
void CheckPhotovoltaic(const RUVO &ruvo, const int array, const double largestPeak) {
  if (largestPeak <= 0 || !GivenInInput(ruvo, array, "KW-PK") ||
      ruvo.Vnum(array, "KW-PK") == kMissingValue)
    return;
  const double area = ruvo.Vnum(array, "AREA");
  const double bound = std::max(area, 0.0) * kModulePeakMargin * largestPeak;
  if (ruvo.Vnum(array, "KW-PK") > bound)
    RefuseValue(ObjectText(ruvo, array), "KW-PK", GivenValueText(ruvo, array, "KW-PK"),
                " kW on an AREA of " + FormatNumber(area) + " m2: an array takes at most " +
                    FormatNumber(bound) + " kW, its area times " +
                    FormatNumber(kModulePeakMargin * largestPeak) +
                    " kW/m2 (twice the library's largest module peak)");
}

// A turbine of no rated power is taken as a small one, as the efficiency
// table takes it: below the library's size that separates the two.
void CheckWindTurbine(const RUVO &ruvo, const int turbine, const double smallTurbine) {
  const double area = ruvo.Vnum(turbine, "AREA");
  const double power = ruvo.Vnum(turbine, "POWER");
  const bool rated = power > 0;
  const double bound = (rated ? power : std::max(smallTurbine, 0.0)) * kLargestSweptAreaPerKw;
  if (area <= bound)
    return;
  RefuseValue(ObjectText(ruvo, turbine), "AREA", GivenValueText(ruvo, turbine, "AREA"),
              rated ? " m2 for a POWER of " + FormatNumber(power) +
                          " kW: a turbine sweeps at most " + FormatNumber(kLargestSweptAreaPerKw) +
                          " m2 per kW of its rated power, here " + FormatNumber(bound) + " m2"
                    : " m2 without a POWER, which takes it as a turbine below " +
                          FormatNumber(smallTurbine) + " kW: at most " + FormatNumber(bound) +
                          " m2 (" + FormatNumber(kLargestSweptAreaPerKw) +
                          " m2 per kW); give the turbine's rated POWER");
}

// The most area (m2) of each solar air collector by its object index: the
// SC-AREA of every wall that carries it, times the wall's and its zone's
// MULTIPLIER. The calculation takes no more of a wall than its net area.
std::map<int, double> LargestCollectorAreas(const RUVO &ruvo) {
  std::map<std::string, int> collectors;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i)
    if (ruvo.objects[i].classindex == kKindSolarCollector)
      collectors.emplace(ruvo.objects[i].name, static_cast<int>(i));
  std::map<int, double> areas;
  double zoneMultiplier = 1;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    if (ruvo.objects[i].classindex == kKindZone)
      zoneMultiplier = ruvo.Vnum(object, "MULTIPLIER");
    if (ruvo.objects[i].classindex != kKindWall || !DeclaresKeyword(ruvo, object, "SC-SYSTEM") ||
        ruvo.Vcod(object, "SC-SYSTEM") != "YES")
      continue;
    const auto found = collectors.find(ruvo.Vref(object, "SC"));
    if (found != collectors.end())
      areas[found->second] +=
          ruvo.Vnum(object, "SC-AREA") * ruvo.Vnum(object, "MULTIPLIER") * zoneMultiplier;
  }
  return areas;
}

// The keywords the collector's bound reads.
constexpr const char *kAirCollectorKeywords[] = {"TYPE-COLLECTOR", "AIR-TEMP-COEFF",
                                                 "AIR-FLOW-RATE-DES", "COLLECTOR-HEIGHT",
                                                 "AIR-FLOW-RATE-COEFF"};

// A non-transpired collector's rise e = A (1 - exp(-H B / f)) per W/m2 of
// sun: within its kind's, and its heat rho c f e per W/m2 on its area
// within kMostAirCollectorEfficiency. With the largest area its walls give,
// a collector refused here converts more on any area the calculation finds.
// A transpired collector does not read the coefficients.
void CheckAirCollector(const RUVO &ruvo, const int collector, const double largestArea,
                       const PROJECTDefaults &defaults) {
  for (const char *keyword : kAirCollectorKeywords)
    if (!DeclaresKeyword(ruvo, collector, keyword))
      return;
  if (ruvo.Vcodid(collector, "TYPE-COLLECTOR") == kCollectorTranspired)
    return;
  const std::string owner = ObjectText(ruvo, collector);
  const double A = ruvo.Vnum(collector, "AIR-TEMP-COEFF");
  if (GivenInInput(ruvo, collector, "AIR-TEMP-COEFF") && A > kMostAirTempCoefficient) {
    RefuseValue(owner, "AIR-TEMP-COEFF", GivenValueText(ruvo, collector, "AIR-TEMP-COEFF"),
                " K per W/m2: the air of a non-transpired collector rises at most " +
                    FormatNumber(kMostAirTempCoefficient) + " K per W/m2 of sun at any flow (" +
                    FormatNumber(kMostAirTempCoefficient * 1000) +
                    " K at 1000 W/m2, beyond the best glazed collectors); allowed: from 0 to " +
                    FormatNumber(kMostAirTempCoefficient));
    return;
  }
  const double f = ruvo.Vnum(collector, "AIR-FLOW-RATE-DES"); // m3/s
  const double H = ruvo.Vnum(collector, "COLLECTOR-HEIGHT");
  const double B = ruvo.Vnum(collector, "AIR-FLOW-RATE-COEFF");
  const double flowTerm = defaults.Value("dSC_AirDens") * defaults.Value("dTSC_Cp") * f *
                          (1 - std::exp(-H * B / f)); // W/K per K m2/W of A
  if (!(A > 0) || !(f > 0) || !(largestArea > 0) || !(flowTerm > 0))
    return;
  const double converted = flowTerm * A / largestArea;
  if (converted <= kMostAirCollectorEfficiency)
    return;
  RefuseValue(
      owner, "AIR-TEMP-COEFF", GivenValueText(ruvo, collector, "AIR-TEMP-COEFF"),
      " K per W/m2 with a COLLECTOR-HEIGHT of " + FormatNumber(H) +
          " m, an AIR-FLOW-RATE-COEFF of " + FormatNumber(B) + " and an AIR-FLOW-RATE-DES of " +
          FormatNumber(f) + " m3/s: the collector would deliver " + FormatNumber(converted) +
          " of the sun on the at most " + FormatNumber(largestArea) +
          " m2 of its walls' SC-AREA, where a non-transpired collector delivers at most " +
          FormatNumber(kMostAirCollectorEfficiency) + "; allowed: from 0 to " +
          FormatNumber(kMostAirCollectorEfficiency * largestArea / flowTerm) + " with these");
}

// The renewable part of the district heat's primary energy is part of it.
void CheckDistrictRenewableShare(const RUVO &ruvo, const int general, const PROJECTTables &tables) {
  if (!GivenInInput(ruvo, general, "DH-PRIMF-RENEW"))
    return;
  const double renewable = ruvo.Vnum(general, "DH-PRIMF-RENEW");
  const bool given = ruvo.Vnum(general, "DH-CO2F") >= 0 && ruvo.Vnum(general, "DH-PRIMF") >= 0;
  const double whole =
      given ? ruvo.Vnum(general, "DH-PRIMF") : tables.Value("tKWH_PRIM_IR_2022", 1, kFuelDistrict);
  if (!(renewable > whole))
    return;
  RefuseValue(ObjectText(ruvo, general), "DH-PRIMF-RENEW",
              GivenValueText(ruvo, general, "DH-PRIMF-RENEW"),
              " kWh/kWh: the renewable primary energy of the district heating is part of its "
              "primary energy, " +
                  (given ? "DH-PRIMF " + FormatNumber(whole)
                         : "the library's factor " + FormatNumber(whole) +
                               " (DH-PRIMF and DH-CO2F not both given)") +
                  "; allowed: from 0 to " + FormatNumber(whole));
}

} // namespace

void CheckRenewableBounds(const RUVO &ruvo, const PROJECTDefaults &defaults,
                          const PROJECTTables &tables) {
  const double smallTurbine = defaults.Value("dWind_size");
  const double largestPeak = LargestModulePeak(tables);
  const std::map<int, double> collectorAreas = LargestCollectorAreas(ruvo);
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    switch (ruvo.objects[i].classindex) {
    case kKindPhotovoltaic:
      CheckPhotovoltaic(ruvo, object, largestPeak);
      break;
    case kKindWindGenerator:
      CheckWindTurbine(ruvo, object, smallTurbine);
      break;
    case kKindSolarCollector:
      CheckAirCollector(ruvo, object,
                        collectorAreas.count(object) != 0 ? collectorAreas.at(object) : 0,
                        defaults);
      break;
    case kKindGeneral:
      CheckDistrictRenewableShare(ruvo, object, tables);
      break;
    default:
      break;
    }
  }
}
