// Storage and secondary circulation of every hot-water generator ("_sim.hws").
#include "common/auxiliar.h"
#include "result_frame.h"

namespace {

constexpr char kYes[] = "YES";

// A generator value brought to a number of decimals.
std::string Rounded(const RUVO &ruvo, const int generator, const char *keyword,
                    const int decimals) {
  return ReportNumber(redondea(ruvo.Vnum(generator, keyword), decimals));
}

} // namespace

std::string PROJECT::Report_dhw(PROJECTDefaults &, PROJECTTables &) {
  std::string text;
  for (const DHW_GENERATOR &generator : dhwGenerators) {
    const int g = generator.ObjectIndex();
    text += "\nREPORT- Details of Storage System and Secondary Circulation for HWS:  " +
            ObjectName(*this, g) + "\n";
    text += RuleLine(kLongRule);
    text += "Storage system,HWS iKORVAL ID,Storage volume,Storage losses,,Secondary "
            "circulation,Circulation losses,Pump power,Loop length\n";
    text += "yes/no,ID,Litres,MJ/month,,yes/no,W/m,kW,m\n";
    const std::string store = ruvo.Vtext(g, "STORE-SYSTEM");
    const std::string circulation = ruvo.Vtext(g, "SEC-CIRCULATION");
    text += store + "," + ReportNumber(ruvo.Vnum(g, "IKORVAL-ID")) + ",";
    if (store == kYes)
      text += Rounded(ruvo, g, "STORE-VOL", 1) + "," + Rounded(ruvo, g, "STORE-LOSS", 2) + ",," +
              circulation + ",";
    else if (circulation == kYes)
      text += ",,,,"; // the storage cells left empty, so the circulation stands under its heading
    if (circulation == kYes)
      text += Rounded(ruvo, g, "SEC-CIRC-LOSS/M", 2) + "," + Rounded(ruvo, g, "SEC-PUMP-POWER", 3) +
              "," + Rounded(ruvo, g, "SEC-LOOP-LENGTH", 1) + ",";
    text += "\n";
  }
  text += "\n";
  return text;
}
