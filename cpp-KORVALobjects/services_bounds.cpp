// Bounds of a user's fans, lighting and pumps by what each serves: a ducted
// system's fans, a lamp's light per W, a circulation pump's power per m2.
#include "services_bounds.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "hvac/system_type_flags.h"
#include "input_plausibility.h"
#include "object_kinds.h"
#include "platform/numtext.h"
#include "records/code_ids.h"

namespace {

// The code of a keyword the class declares is `code`.
bool HasCode(const RUVO &ruvo, const int object, const char *keyword, const int code) {
  return DeclaresKeyword(ruvo, object, keyword) && ruvo.Vcodid(object, keyword) == code;
}

// A number the class declares, or 0.
double NumberOr0(const RUVO &ruvo, const int object, const char *keyword) {
  return DeclaresKeyword(ruvo, object, keyword) ? ruvo.Vnum(object, keyword) : 0;
}

// A system type that moves its air through ducts has fans: an SFP of 0
// would give it none. Other types keep 0, no fan of the system.
void CheckDuctedFans(const RUVO &ruvo, const PROJECTTables &tables, const int system) {
  if (!GivenInInput(ruvo, system, "SFP") || !DeclaresKeyword(ruvo, system, "TYPE") ||
      !SystemTypeHas(tables, "tSYS_VENT", ruvo.Vcodid(system, "TYPE")) ||
      ruvo.Vnum(system, "SFP") >= kLeastDuctedSfp)
    return;
  RefuseValue(ObjectText(ruvo, system), "SFP", GivenValueText(ruvo, system, "SFP"),
              " W/(l/s) for TYPE " + ruvo.Vcod(system, "TYPE") +
                  ", a system that moves its air through ducts with fans; it takes " +
                  AllowedRangeText(ruvo, system, "SFP", kLeastDuctedSfp));
}

// 0 keeps its meaning: no efficacy, no power derived from it.
void CheckLampEfficacy(const RUVO &ruvo, const int zone, const char *keyword) {
  if (!GivenInInput(ruvo, zone, keyword) || ruvo.Vnum(zone, keyword) <= kMostLampEfficacy)
    return;
  RefuseValue(ObjectText(ruvo, zone), keyword, GivenValueText(ruvo, zone, keyword),
              " lm/W: a lamp with its ballast gives at most " + FormatNumber(kMostLampEfficacy) +
                  " lm/W of white light (the best white LEDs give about 220); it takes from 0 "
                  "to " +
                  FormatNumber(kMostLampEfficacy));
}

// The light on the floor, AREA x LIGHT-LUX-DESIGN lm, needs at least that
// flux from the lamps, kMostLampEfficacy lm per W at best. A wattage of 0
// takes the library's density, an AREA of 0 derives none.
void CheckLightingWattage(const RUVO &ruvo, const int zone) {
  if (!GivenInInput(ruvo, zone, "LIGHT-ACT-WATT"))
    return;
  const double watts = ruvo.Vnum(zone, "LIGHT-ACT-WATT");
  const double area = NumberOr0(ruvo, zone, "AREA");
  const double illuminance = NumberOr0(ruvo, zone, "LIGHT-LUX-DESIGN"); // lux, after the set-up
  const double least = area * illuminance / kMostLampEfficacy;
  if (watts <= 0 || area <= 0 || illuminance <= 0 || watts >= least)
    return;
  const char *source = GivenInInput(ruvo, zone, "LIGHT-LUX-DESIGN")
                           ? "LIGHT-LUX-DESIGN"
                           : "the illuminance its activity takes";
  RefuseValue(
      ObjectText(ruvo, zone), "LIGHT-ACT-WATT", GivenValueText(ruvo, zone, "LIGHT-ACT-WATT"),
      " W: lighting an AREA of " + FormatNumber(area) + " m2 to " + FormatNumber(illuminance) +
          " lux (" + source + ") takes " + FormatNumber(area * illuminance) + " lm, at least " +
          FormatNumber(least) + " W at " + FormatNumber(kMostLampEfficacy) +
          " lm/W, the most a white lamp gives; allowed: 0 (the library's density) or "
          "from " +
          FormatNumber(least));
}

void CheckZoneLighting(const RUVO &ruvo, const int zone) {
  if (HasCode(ruvo, zone, "LIGHT-CASE", kLightingByEfficacies))
    CheckLampEfficacy(ruvo, zone, "LAMP-BALLAST-EFF");
  else if (HasCode(ruvo, zone, "LIGHT-CASE", kLightingByWattage))
    CheckLightingWattage(ruvo, zone);
  if (HasCode(ruvo, zone, "LIGHT-DISPLAY-EFF", kDisplayEfficacyGiven))
    CheckLampEfficacy(ruvo, zone, "LAMP-BALLAST-EFF-DL");
}

// The floor (m2) each hot-water generator serves: its zones' AREA times
// MULTIPLIER, by the generator's object index.
std::vector<double> ServedFloors(const RUVO &ruvo) {
  std::vector<double> floors(ruvo.objects.size(), 0.0);
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int zone = static_cast<int>(i);
    if (ruvo.objects[i].classindex != kKindZone || !DeclaresKeyword(ruvo, zone, "DHW-GENERATOR"))
      continue;
    const int generator = ruvo.Vrefid(zone, "DHW-GENERATOR");
    if (generator > 0 && static_cast<std::size_t>(generator) < floors.size())
      floors[static_cast<std::size_t>(generator)] +=
          std::max(NumberOr0(ruvo, zone, "AREA"), 0.0) *
          std::max(NumberOr0(ruvo, zone, "MULTIPLIER"), 0.0);
  }
  return floors;
}

// kW, as the input gives it; -6666 takes the default of the loop.
void CheckCirculationPump(const RUVO &ruvo, const int generator, const double served) {
  if (!GivenInInput(ruvo, generator, "SEC-PUMP-POWER") ||
      !HasCode(ruvo, generator, "SEC-CIRCULATION", kDhwSecondaryCirculation))
    return;
  const double most =
      std::max(kMostCirculationPumpPerArea * served, kMostSmallCirculationPump) / 1000; // kW
  if (ruvo.Vnum(generator, "SEC-PUMP-POWER") <= most)
    return;
  RefuseValue(ObjectText(ruvo, generator), "SEC-PUMP-POWER",
              GivenValueText(ruvo, generator, "SEC-PUMP-POWER"),
              " kW for the " + FormatNumber(served) +
                  " m2 of the zones it serves: a circulation pump takes at most " +
                  FormatNumber(most) + " kW, the larger of " +
                  FormatNumber(kMostCirculationPumpPerArea) + " W per m2 served and " +
                  FormatNumber(kMostSmallCirculationPump / 1000) +
                  " kW; give the pump's power in kW");
}

// W, when the input gives it for a pumped loop; the library's default pump
// draws dSES_PUMP_POWER_1 plus dSES_PUMP_POWER_2 per m2 of aperture.
void CheckSolarLoopPump(const RUVO &ruvo, const int system) {
  if (!GivenInInput(ruvo, system, "AUX-POWER") ||
      !HasCode(ruvo, system, "AUX-POWER-KNOWN", kPumpPowerGiven) ||
      !HasCode(ruvo, system, "SES-CIRC-SYS", kSesPumpedLoop))
    return;
  const double area = std::max(NumberOr0(ruvo, system, "AREA"), 0.0);
  const double most = std::max(kMostSolarPumpPerArea * area, kMostSmallSolarPump);
  if (ruvo.Vnum(system, "AUX-POWER") <= most)
    return;
  RefuseValue(ObjectText(ruvo, system), "AUX-POWER", GivenValueText(ruvo, system, "AUX-POWER"),
              " W for an AREA of " + FormatNumber(area) +
                  " m2 of collectors: a collector loop's pump takes at most " + FormatNumber(most) +
                  " W, the larger of " + FormatNumber(kMostSolarPumpPerArea) +
                  " W per m2 of aperture and " + FormatNumber(kMostSmallSolarPump) + " W");
}

} // namespace

void CheckServicesBounds(const RUVO &ruvo, const PROJECTTables &tables) {
  const std::vector<double> served = ServedFloors(ruvo);
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    switch (ruvo.objects[i].classindex) {
    case kKindHvac:
      CheckDuctedFans(ruvo, tables, object);
      break;
    case kKindZone:
      CheckZoneLighting(ruvo, object);
      break;
    case kKindDhwGenerator:
      CheckCirculationPump(ruvo, object, served[i]);
      break;
    case kKindSolarSystem:
      CheckSolarLoopPump(ruvo, object);
      break;
    default:
      break;
    }
  }
}
