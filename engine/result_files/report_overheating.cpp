// The overheating risk of "_sim.ovh": per zone its identifier and the
// over-limit flag of its solar-gain check.
#include "result_frame.h"

std::string PROJECT::Report_ovh(PROJECTDefaults &, PROJECTTables &) {
  std::string text = "\nREPORT- Details of Overheating Risk:  \n";
  text += RuleLine(kLongRule);
  text += ",ZONE name, ZONE iKORVAL ID,Overheating risk\n";
  text += ",Name, ID,Level ID, Level text\n";
  ForEachServedZone(*this, [&](const HVAC &, const ZONE &zone) {
    const int z = zone.ObjectIndex();
    text += "(+)," + ReportNumber(ruvo.Vnum(z, "IKORVAL-ID")) + "," +
            std::to_string(ruvo.Vcodid(z, "SOLAR-GAIN-OVER-LIMIT")) + "," + ObjectName(*this, z) +
            "," + ruvo.Vcod(z, "SOLAR-GAIN-OVER-LIMIT") + ",\n";
  });
  return text + "\n";
}
