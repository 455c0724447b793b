// Display lighting power density of a zone.
#include "zone/zone.h"

#include "records/code_ids.h"
#include "store/valuetext.h"

void ZONE::fLIGHT_DISPLAY(PROJECTDefaults &defaults, PROJECTTables &, RUVO &ruvo) const {
  const int zone = ObjectIndex();
  const double power = ruvo.Vnum(zone, "LIGHT-DISP-PW");
  // Keeps the power as entered, since LIGHT-DISP-PW may be overwritten below; Notional copies this
  // one.
  ruvo.ModKeyNumber(zone, "LIGHT-DISP-PW-ORI", power);
  const double efficacy = ruvo.Vnum(zone, "LAMP-BALLAST-EFF-DL");
  // An efficacy of twice LIGHT_5 halves the power; zero would divide by zero, so it leaves the
  // power unscaled.
  if (ruvo.Vcodid(zone, "LIGHT-DISPLAY-EFF") == kDisplayEfficacyGiven && efficacy != 0)
    ruvo.ModKeyNumber(zone, "LIGHT-DISP-PW", defaults.Value("LIGHT_5") / efficacy * power);
}
