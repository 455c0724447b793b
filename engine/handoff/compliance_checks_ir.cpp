// The CHECK1, CHECK4, CHECK5 and CHECK6 objects of the compliance program's
// input file.
#include "building/compliance.h"
#include "handoff_file.h"
#include "handoff_object.h"

std::string COMPLIANCE::fCHECK1_IR(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  const int G = GeneralIndex();
  const int C = ObjectIndex();
  // Both buildings per m2 of the actual building's floor area.
  const double A = HandoffArea(ruvo, G);
  const ActualRatesPerM2 actual = ActualRates(ruvo, G, "CHECK1");
  HandoffObject check(HandoffFile::Compliance, "CHECK1", "CHECK1");
  check.Rate("KG-CO2-REF/M2", ruvo.Vnum(C, "KG-CO2-NOT") / A);
  check.Rate("KG-CO2-ACT/M2", actual.co2);
  check.Number("CPC", ruvo.Vnum(C, "CPC-IR"));
  check.Rate("KWH-PRIM-REF/M2", ruvo.Vnum(C, "KWH-PRIM-IR-NOT") / A);
  check.Rate("KWH-PRIM-ACT/M2", actual.primary);
  check.Number("EPC", ruvo.Vnum(C, "EPC-IR"));
  check.Number("RER", ruvo.Vnum(C, "RER-IR"));
  return check.End();
}

std::string COMPLIANCE::fCHECK4_IR(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return HandoffObject(HandoffFile::Compliance, "CHECK4", "CHECK4").End();
}

std::string COMPLIANCE::fCHECK5_IR(PROJECTDefaults &, PROJECTTables &, RUVO &) {
  return HandoffObject(HandoffFile::Compliance, "CHECK5", "CHECK5").End();
}

std::string COMPLIANCE::fCHECK6_IR(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  HandoffObject check(HandoffFile::Compliance, "CHECK6", "CHECK6");
  // The list text as the renewable energy ratio step stored it, not reformatted.
  check.Text("RER-ITEMS-KWH", ruvo.Vtext(ObjectIndex(), "RER-ITEMS-KWH-IR"));
  return check.End();
}
