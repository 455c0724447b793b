// Installed general lighting power of a zone, W/m2 of floor area.
#include <algorithm>
#include <string>

#include "building_kind.h"
#include "common/auxiliar.h"
#include "header_objects.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "zone/zone.h"

namespace {

// A power density that cannot be derived from the input.
constexpr double kUnderivable = -1;

// What the power steps read of the zone.
struct LightingInput {
  double area;        // m2
  double illuminance; // E, lux
  double design;      // Ed, lux: E when not given
  int lightingCase;   // LIGHT-CASE code id
  int lampType;       // LIGHT-TYPE code id
};

// Equivalent power factor F of the zone geometry: the power-factor curve in the
// wall-to-floor area ratio x over the maintenance factor (c alone for x < 0).
double EquivalentFactor(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                        const std::string &table, const int column, const double x) {
  const double a = tables.Value(table, 1, column);
  const double b = tables.Value(table, 2, column);
  const double c = tables.Value(table, 3, column);
  const double maintenance = defaults.Value("dNOT_LIGHT_MAINT_FAC");
  return x >= 0 ? (a * x * x + b * x + c) / maintenance : c / maintenance;
}

// Power density of the user's building by the way its lighting is described.
double ActualPower(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
                   const int zone, const LightingInput &in, const double F) {
  // Reference efficacy times the reference power per 100 lux.
  const double reference = defaults.Value("dNOT_LUMIN_EFF_I2017");
  const double P0 = F * std::max(in.illuminance, in.design) / 100;
  if (in.lightingCase == kLightingByWattage) {
    if (in.area <= 0)
      return kUnderivable;
    const double W = ruvo.Vnum(zone, "LIGHT-ACT-WATT");
    if (W <= 0)
      return defaults.Value("dLIGHT_PWR_DENS");
    // Lighting designed for less than the activity needs is scaled up.
    if (in.design < in.illuminance)
      return in.illuminance * W / in.design / in.area;
    return W / in.area;
  }
  if (in.lightingCase == kLightingByEfficacies) {
    const double lampEfficacy = ruvo.Vnum(zone, "LAMP-BALLAST-EFF");
    const double outputRatio = ruvo.Vnum(zone, "LIGHT-OUTPUT-RATIO");
    if (lampEfficacy <= 0 || outputRatio <= 0)
      return kUnderivable;
    return P0 * reference / (outputRatio * lampEfficacy);
  }
  if (in.lightingCase == kLightingByLampType) {
    const double efficacy =
        tables.Value("tLUMINOUS-EFFICACY", ruvo.Vint(zone, "DRIVER2A") + 1, in.lampType);
    if (efficacy <= 0)
      return kUnderivable;
    return reference / efficacy * P0;
  }
  return 0;
}

// Power density of a generated building: the notional factor of the lamp type
// or the geometry's factor per 100 lux.
double GeneratedPower(const PROJECTTables &tables, const RUVO &ruvo, const int general,
                      const LightingInput &in, const double F) {
  if (in.lightingCase == kLightingByLampType || in.lightingCase == kLightingByWattage)
    return in.illuminance / 100 *
           tables.Value("NOT_LIGHT_FACTORS", in.lampType, ruvo.Vint(general, "NOT-CASE"));
  if (in.lightingCase == kLightingByEfficacies)
    return in.illuminance / 100 * F;
  return 0;
}

// Gross area of the zone's display windows, m2, without their multipliers.
double DisplayWindowArea(const std::vector<WALL> &walls, const RUVO &ruvo) {
  double area = 0;
  for (const WALL &wall : walls)
    for (const WINDOW &window : wall.windows)
      if (IsDisplayWindow(ruvo, window.ObjectIndex()))
        area += ruvo.Vnum(window.ObjectIndex(), "AREA");
  return area;
}

} // namespace

void ZONE::fLIGHT_PW(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);
  const bool actual = IsActualBuilding(ruvo, general);

  LightingInput in{ruvo.Vnum(zone, "AREA"), ruvo.Vnum(zone, "LIGHT-ILLUM"),
                   ruvo.Vnum(zone, "LIGHT-LUX-DESIGN"), ruvo.Vcodid(zone, "LIGHT-CASE"),
                   ruvo.Vcodid(zone, "LIGHT-TYPE")};
  if (in.design == kNotGiven || in.design == 0)
    in.design = in.illuminance;

  // Power-factor curve of the user's building by DRIVER2B, of a generated one
  // by DRIVER2B and the zone's notional column.
  const int driver2B = ruvo.Vint(zone, "DRIVER2B");
  const std::string curve = actual ? "ACT_PDC_65" : "NOT_PDC_" + num2string(driver2B, 0);
  const int column = actual ? driver2B + 1 : ruvo.Vint(zone, "NOT-CASE");
  const double F =
      EquivalentFactor(defaults, tables, curve, column, ruvo.Vnum(zone, "LIGHT-WALL/FLOOR-AREA"));

  double P = actual ? ActualPower(defaults, tables, ruvo, zone, in, F)
                    : GeneratedPower(tables, ruvo, general, in, F);
  ruvo.ModKeyNumber(zone, "LIGHT-PW-ORI", P);
  if (P > 0 && ruvo.Vcodid(zone, "CONSTANT-ILLUM") == kConstantIlluminance)
    P *= defaults.Value("dCONST_ILLUM");
  ruvo.ModKeyNumber(zone, "LIGHT-PW", P);

  if (actual || KindOfBuilding(ruvo, general, zone) == BuildingKind::kReference2017)
    ruvo.ModKeyNumber(zone, "LIGHT-FACTOR-EQU", F);
  // The 2017 reference building keeps the controls' standby power only in a
  // zone with display windows.
  if (!actual && IsReference2017Case(ruvo.Vint(general, "NOT-CASE")) &&
      !(DisplayWindowArea(walls, ruvo) > 0))
    ruvo.ModKey(zone, "LIGHT-PARAS-PW", "0");
}
