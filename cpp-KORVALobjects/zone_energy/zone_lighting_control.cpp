// Lighting controls of a zone: occupancy factors, parasitic power of the
// controls, the display time switch and the hourly control factor.
#include <algorithm>

#include "lighting_control.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"
#include "zone/zone.h"

namespace {

bool HasPhotocell(const int control) {
  return control == kPhotocell || control == kPhotocellAndManual;
}
bool HasManualSwitching(const int control) {
  return control == kManualSwitching || control == kPhotocellAndManual;
}

} // namespace

// Shared by fLIGHT_FO and fLIGHT_PARASITIC, so the occupancy factor and the sensor's standby power
// count for the same zones.
bool OccupancySensorApplies(const PROJECTDefaults &defaults, const RUVO &ruvo, const int zone) {
  const double anySensor = ruvo.V1lnum(zone, "BR-LIGHT-CHECK", 1);
  const double sensingCounts = ruvo.V1lnum(zone, "BR-LIGHT-CHECK", 2);
  const int sensor = ruvo.Vcodid(zone, "LIGHT-OCC-SENS-T");
  if (sensor == kNoOccupancySensor)
    return false;
  // Unless the second flag is 1, the zone must be strictly smaller than the default area.
  if (sensingCounts != 1 && !(ruvo.Vnum(zone, "AREA") < defaults.Value("LIGHT_CEN_AREA_OCC")))
    return false;
  // A nonzero first flag narrows the accepted sensors to these two kinds.
  return anySensor == 0 || sensor == kSensorManualOnDimmed || sensor == kSensorAutoOnAutoOff;
}

HourlyControl::HourlyControl(const PROJECTDefaults &defaults, const RUVO &ruvo, const int zone) {
  const int control = ruvo.Vcodid(zone, "LIGHT-CONTROL");
  photocell_ = HasPhotocell(control);
  dimming_ = ruvo.Vcodid(zone, "LIGHT-PHOTO-TYPE") == kDimmingPhotocell;
  frontOnly_ = ruvo.Vcodid(zone, "LIGHT-PH-BACK") == kFrontPhotocellOnly &&
               ruvo.Vcodid(zone, "LIGHT-WIN/ROOF") != kNoDaylightOpenings;
  manual_ = HasManualSwitching(control) && ruvo.V1lnum(zone, "BR-LIGHT-CHECK", 1) == 0 &&
            ruvo.Vnum(zone, "AREA") < defaults.Value("LIGHT_CEN_AREA_MAN");
  E_ = ruvo.Vnum(zone, "LIGHT-ILLUM");
  p_ = ruvo.Vnum(zone, "LIGHT-DL-AREA-PERC") / 100;
}

// Share of the electric light still needed at daylight Ex. With E_ = 500 and Ex = 300, dimming
// gives 0.4 and switching 0.5; at Ex = 200 switching gives 1, as 200 is not above half of E_.
double HourlyControl::PartFactor(const double Ex) const {
  if (Ex > E_)
    return 0;
  if (dimming_)
    return E_ <= 0 ? 1 : (E_ - Ex) / E_;
  return Ex > E_ / 2 ? 0.5 : 1;
}

double HourlyControl::Factor(const double Ef, const double Em, const double Eb,
                             const double Ez) const {
  double D = 1; // photocell
  if (photocell_) {
    const double fF = PartFactor(Ef);
    // Without a sensor of their own, the middle and back parts stay at full light.
    const double fM = frontOnly_ ? 1 : PartFactor(Em);
    const double fB = frontOnly_ ? 1 : PartFactor(Eb);
    // Front and middle share the daylit fraction p_ equally. With p_ = 0.6, fF = 0.2, fM = 0.6 and
    // fB = 1, D is 0.4 + 0.6 * 0.4 = 0.64.
    D = fB * (1 - p_) + p_ * (fF + fM) / 2;
  }
  const double M = manual_ && Ez > E_ ? 0.5 : 1; // manual switching
  // The two savings don't multiply: the stronger control alone sets the factor.
  return std::min(M, D);
}

// Has to run before the hourly loop of fLIGHT_WHJ, which multiplies by these twelve values.
void ZONE::fLIGHT_FO(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int zone = ObjectIndex();
  double FO = 1;
  if (OccupancySensorApplies(defaults, ruvo, zone))
    FO = tables.Value("LIGHT_FOC", 1, ruvo.Vcodid(zone, "LIGHT-OCC-SENS-T"));
  lightMonthly[kOccupancyFactor].fill(FO);
}

void ZONE::fLIGHT_PARASITIC(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const bool photocell = HasPhotocell(ruvo.Vcodid(zone, "LIGHT-CONTROL"));
  const int constant = ruvo.Vcodid(zone, "CONSTANT-ILLUM");
  // Standby power of the controls, W/m2: the default one for a photocell or
  // constant-illuminance control when none is given; a given one is dropped
  // when the zone has neither.
  double P = ruvo.Vnum(zone, "LIGHT-PARAS-PW");
  // fLIGHT_PW can set this keyword to 0, so it has to run first, as it does in fLIGHT_ENERGY.
  if (P == kNotGiven)
    P = photocell || constant == kConstantIlluminance ? defaults.Value("dParasiticPower") : 0;
  else if (!photocell && constant == kNoConstantIlluminance)
    P = 0;
  // Stored before the sensor's share is added, so that only LIGHT-PARAS-PW-ALL includes it.
  ruvo.ModKeyNumber(zone, "LIGHT-PARAS-PW", P);
  if (OccupancySensorApplies(defaults, ruvo, zone))
    P += ruvo.Vnum(zone, "LIGHT-PARAS-PW-OCC");
  ruvo.ModKeyNumber(zone, "LIGHT-PARAS-PW-ALL", P);
}

void ZONE::fLIGHT_FOD(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) {
  const int zone = ObjectIndex();
  const bool timeSwitch = ruvo.Vcodid(zone, "LIGHT-TIME-SWITCH") == kDisplayTimeSwitch;
  // A default of 0.2 would give a factor of 0.8 on the display lighting energy.
  ruvo.ModKeyNumber(zone, "LIGHT-FOD", timeSwitch ? 1 - defaults.Value("dDISP_LIGHT_SWITCH") : 1);
}
