// Auxiliary energy of the ".sim" file: per zone the quantities behind its
// fan power and its monthly fan energy.
#include <array>

#include "report_lists.h"
#include "result_frame.h"

namespace {

// The order has to match the two header rows below, which name these 16 columns and give their
// units in the same sequence; a keyword added or moved here alone puts values under the wrong
// heading.
constexpr std::array<const char *, 16> kAuxiliaryKeywords = {
    "AE-PIG", "AE-PLG", "AE-PSG", "AE-PSC",  "AE-PFL",  "AE-PVL",  "AE-PIL",  "AE-PRF",
    "AE-PSH", "AE-SCR", "AE-FAR", "AE-FPS1", "AE-FPS2", "AE-FPS3", "AE-FPS4", "AE-FPS"};

} // namespace

std::string PROJECT::Report_sv_ae(PROJECTDefaults &, PROJECTTables &) {
  std::string text = "\nREPORT- SV-AE Details of Auxiliary energy for zones: \n";
  text += RuleLine(kShortRule);
  text +=
      ",Pint,Plight,Psol,PSC,Pfab,Pvent,Pinf,PRF,PSH,SCR,FAR,FPS1,FPS2,FPS3,FPS4,FPS,,AE-jan,,,,,"
      "\n";
  text +=
      "Zone,W/m2,W/m2,W/m2,W/m2,W/m2,W/m2,W/m2,Ratio,W/m2,l/s/m2,l/s/m2,W/m2,W/m2,W/m2,W/m2,W/"
      "m2,,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2,kWh/m2\n";
  // Rows open with the newline, so the last one is closed by the return.
  ForEachServedZone(*this, [&](const HVAC &, const ZONE &zone) {
    const int z = zone.ObjectIndex();
    text += "\n" + ObjectName(*this, z);
    for (const char *keyword : kAuxiliaryKeywords)
      text += "," + ReportNumber(ruvo.Vnum(z, keyword));
    // Leaves the blank column that the headers have between FPS and the first month.
    text += ",,";
    for (const double fan : MonthList(ruvo, z, "AE-FAN"))
      text += ReportNumber(fan) + ",";
  });
  return text + "\n";
}
