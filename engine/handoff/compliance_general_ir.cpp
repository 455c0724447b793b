// The GENERAL object "TOLVEK-PROJECT" and the COMPLIANCE object "KORVALIE"
// of the compliance program's input file.
#include "building/compliance.h"
#include "driver/korval.h"
#include "handoff_file.h"
#include "handoff_object.h"
#include "library/editionstamp.h"

// Returns both objects as one string, GENERAL first. Its lines come from the GENERAL object, those
// of COMPLIANCE from the compliance object.
std::string COMPLIANCE::fINIT_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int G = GeneralIndex();
  const int C = ObjectIndex();
  // The stamps digest the per-m2 values that CHECK1 carries.
  const ActualRatesPerM2 actual = ActualRates(ruvo, G, "CHECK1");

  HandoffObject general(HandoffFile::Compliance, "TOLVEK-PROJECT", "GENERAL");
  // Adds to general by reference, so the order of the calls is the order of the lines. Stored text
  // passes through HandedOnText, while codes read with Vcod are written directly.
  const auto raw = [&](const char *keyword) {
    general.Text(keyword, HandedOnText(ruvo.Vtext(G, keyword)));
  };
  raw("P-NAME");
  general.Text("B-TYPE", ruvo.Vcod(G, "B-TYPE"));
  for (const char *keyword :
       {"B-ADDRESS", "B-POSTCODE", "B-COUNTY", "O-NAME", "O-TELEPHONE", "O-ADDRESS", "O-POSTCODE",
        "O-COUNTY", "C-NAME", "C-TELEPHONE", "C-EMAIL", "C-ADDRESS", "C-POSTCODE", "C-COUNTY"})
    raw(keyword);
  // The same engine name is handed on twice, in quotation marks here and bare under CENGINE-VAL.
  general.Text("CENGINE", "\"" + std::string(kStampEngineName) + "\"");
  general.Text("CENGINE-VAL", std::string(kStampEngineName));
  general.Text("CENGINE-VERSION", kKorvalVersion);
  raw("INTERFACE");
  raw("INTERFACE-VERSION");
  // Both stamps take the CO2 and primary energy rates as well as the data they cover, so equal
  // defaults do not imply equal stamps for two buildings. The rates must stay those fCHECK1_IR
  // writes.
  general.Text("CHECK-DEFAULTS", DefaultsStamp(defaults, actual.co2, actual.primary));
  general.Text("CHECK-TABLES", TablesStamp(tables, actual.co2, actual.primary));
  std::string text = general.End();

  HandoffObject compliance(HandoffFile::Compliance, "KORVALIE", "COMPLIANCE");
  compliance.Text("TYPE", "Republic of Ireland: Building Regulations Part L 2017");
  for (const char *keyword : {"BR-STAGE", "OVERHEAT-RISK", "SOLAR-GAIN-CHECK"})
    compliance.Text(keyword, ruvo.Vcod(C, keyword));
  text += compliance.End();
  return text;
}
