// Compliance-guide values of a zone: the guide's specific fan powers, heat
// recovery efficiency and lighting efficacies, written next to the zone's own.
#include <string>
#include <vector>

#include "envelope/envelope_terms.h"
#include "guide_tables.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "zone/zone.h"

namespace {

const char kFanPowerStem[] = "tCOMPGUIDE_ZONE_SFP_";
const char kHeatRecoveryStem[] = "tCOMPGUIDE_ZONE_HREC_";

// Specific fan powers W/(l/s), appended in pairs: the guide's and the zone's.
struct FanPowers {
  std::vector<double> guide;
  std::vector<double> zone;

  void Append(const double guideValue, const double zoneValue) {
    guide.push_back(guideValue);
    zone.push_back(zoneValue);
  }
};

// Luminaire and lamp efficacy of the general lighting, lm/W.
struct Efficacies {
  double luminaire = 0;
  double lamp = 0;
};

// Lamp efficacy from the luminaire's and its light output ratio; 0 without a ratio.
double LampEfficacy(const double luminaire, const double outputRatio) {
  return outputRatio > 0 ? luminaire / outputRatio : 0;
}

// The zone class's light output ratio. The class (DRIVER2A 0 to 3) is shifted
// by one as in the luminous-efficacy rows, so that class 0 reads column 1.
double OutputRatio(const PROJECTTables &tables, const int zoneClass) {
  return tables.Value("tLIG_OUT_RATIO", 1, zoneClass + 1);
}

// Efficacies of the general lighting by the way LIGHT-CASE describes it.
Efficacies LightingEfficacies(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                              const RUVO &ruvo, const int zone) {
  const double A = ruvo.Vnum(zone, "AREA");
  double Ed = ruvo.Vnum(zone, "LIGHT-LUX-DESIGN");
  if (Ed == kNotGiven || Ed == 0)
    Ed = ruvo.Vnum(zone, "LIGHT-ILLUM");
  double W = ruvo.Vnum(zone, "LIGHT-ACT-WATT");
  const double F = ruvo.Vnum(zone, "LIGHT-FACTOR-EQU");
  const int zoneClass = ruvo.Vint(zone, "DRIVER2A");

  Efficacies e;
  switch (ruvo.Vcodid(zone, "LIGHT-CASE")) {
  case kLightingByLampType:
    e.luminaire =
        tables.Value("tLUMINOUS-EFFICACY", zoneClass + 1, ruvo.Vcodid(zone, "LIGHT-TYPE"));
    e.lamp = LampEfficacy(e.luminaire, OutputRatio(tables, zoneClass));
    break;
  case kLightingByWattage: {
    if (W <= 0)
      W = defaults.Value("dLIGHT_PWR_DENS") * A;
    // Installed power W/m2 per 100 lux; no area or illuminance gives no efficacy.
    const double X = A * Ed != 0 ? 100 * W / (A * Ed) : 0;
    e.luminaire = X > 0 ? F * defaults.Value("dNOT_LUMIN_EFF_I2017") / X : 0;
    e.lamp = LampEfficacy(e.luminaire, OutputRatio(tables, zoneClass));
    break;
  }
  case kLightingByEfficacies:
    e.lamp = ruvo.Vnum(zone, "LAMP-BALLAST-EFF");
    e.luminaire = e.lamp * ruvo.Vnum(zone, "LIGHT-OUTPUT-RATIO");
    break;
  default:
    break;
  }
  return e;
}

} // namespace

void ZONE::fCOMP_GUIDE_NO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                          PROJECTTables &guide) {
  const int zone = ObjectIndex();
  FanPowers sfp;

  // Terminal units of the system kinds that have them.
  const int t = ruvo.Vcodid(ParentIndex(), "TYPE");
  if (tables.Value("tSYS_VENT", 1, t) == 1 && (t == kPackagedCabinet || t == kFanCoil))
    sfp.Append(GuideValue(guide, GuideTableName(kFanPowerStem, {t})), ruvo.Vnum(zone, "SFP-TU"));

  // Central mechanical ventilation and its heat recovery.
  double heatRecovery = kMissingValue; // no central mechanical ventilation
  const int v = ruvo.Vcodid(zone, "VENT-ZONE-HVAC");
  const int q = ruvo.Vcodid(zone, "Q-V-TYPE");
  if (v == kVentilatedByZone && q == kMechanicalVentilation) {
    const int r = ruvo.Vcodid(zone, "HEAT-REC-SYSTEM");
    sfp.Append(GuideValue(guide, GuideTableName(kFanPowerStem, {v, q, r})),
               ruvo.Vnum(zone, "VENT-SFP"));
    heatRecovery =
        r == kNoHeatRecovery ? kNoCode : GuideValue(guide, GuideTableName(kHeatRecoveryStem, {r}));
  }
  ruvo.ModKeyNumber(zone, "HVACGUIDE-HEAT-REC", heatRecovery);

  // Local mechanical exhaust.
  const int e = ruvo.Vcodid(zone, "VENT-MECH-EXH");
  if (e == kMechanicalExhaust) {
    const int x = ruvo.Vcodid(zone, "VENT-MECH-EXH-ZUL");
    sfp.Append(GuideValue(guide, GuideTableName(kFanPowerStem, {e, x})),
               ruvo.Vnum(zone, "VENT-SFP-EXH"));
  }
  if (!sfp.guide.empty()) {
    ruvo.ModKey(zone, "HVACGUIDE-SFP", CompactListText(sfp.guide));
    ruvo.ModKey(zone, "SFP-LIST", CompactListText(sfp.zone));
  }

  // General lighting: the luminaire or the lamp efficacy, as the activity asks.
  const Efficacies lighting = LightingEfficacies(defaults, tables, ruvo, zone);
  if (ruvo.V1lnum(zone, "BR-LIGHT-CHECK", 0) == 1) {
    ruvo.ModKeyNumber(zone, "LIGHT-EFF-LUMIN", lighting.luminaire);
    ruvo.ModKeyNumber(zone, "HVACGUIDE-LIGHT", GuideValue(guide, "tCOMPGUIDE_LIG_1"));
  } else {
    ruvo.ModKeyNumber(zone, "LIGHT-EFF-LAMP", lighting.lamp);
    ruvo.ModKeyNumber(zone, "HVACGUIDE-LIGHT", GuideValue(guide, "tCOMPGUIDE_LIG_0"));
  }

  // Display lighting, when the input gives any.
  const double display =
      ruvo.Vnum(zone, "LIGHT-DISP-PW-ORI") > 0 ? GuideValue(guide, "tCOMPGUIDE_DSP_LIG") : kNoCode;
  ruvo.ModKeyNumber(zone, "HVACGUIDE-DSP-LIGHT", display);
}
