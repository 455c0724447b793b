// Bounds of a user's renewable generators and district heat by their kind.
#include "renewable_bounds.h"

#include <algorithm>
#include <cstddef>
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

// A transpired collector does not read the coefficient.
void CheckAirCollector(const RUVO &ruvo, const int collector) {
  if (ruvo.Vcodid(collector, "TYPE-COLLECTOR") == kCollectorTranspired ||
      !GivenInInput(ruvo, collector, "AIR-TEMP-COEFF") ||
      !(ruvo.Vnum(collector, "AIR-TEMP-COEFF") > kMostAirTempCoefficient))
    return;
  RefuseValue(ObjectText(ruvo, collector), "AIR-TEMP-COEFF",
              GivenValueText(ruvo, collector, "AIR-TEMP-COEFF"),
              " K per W/m2: the air of a non-transpired collector rises at most " +
                  FormatNumber(kMostAirTempCoefficient) + " K per W/m2 of sun at any flow (" +
                  FormatNumber(kMostAirTempCoefficient * 1000) +
                  " K at 1000 W/m2, beyond the best glazed collectors); allowed: from 0 to " +
                  FormatNumber(kMostAirTempCoefficient));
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
      CheckAirCollector(ruvo, object);
      break;
    case kKindGeneral:
      CheckDistrictRenewableShare(ruvo, object, tables);
      break;
    default:
      break;
    }
  }
}
