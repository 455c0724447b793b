/*
 * Assembles the GENERAL object of the notional store from the actual building's one. Values are
 * copied from the actual object, looked up in tables by its NOT-CASE number, or fixed. They gather
 * in a local object that reaches the notional store with the closing AppendTo, so a keyword has to
 * be added before that call.
 */
#include "general.h"

#include "building_kind.h"
#include "header_objects.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "records/code_ids.h"

namespace {

// Texts copied from the actual GENERAL object as written (quotes kept).
const char *const kCopiedTexts[] = {
    "B-ADDRESS",     "B-CITY", "B-POSTCODE", "O-NAME",    "O-TELEPHONE",
    "O-ADDRESS",     "O-CITY", "O-POSTCODE", "C-NAME",    "C-TELEPHONE",
    "C-ADDRESS",     "C-CITY", "C-POSTCODE", "INTERFACE", "INTERFACE-VERSION",
    "SOFT-COMP-NAME"};

// Numbers copied from the actual GENERAL object.
const char *const kCopiedNumbers[] = {"DH-CO2F", "DH-PRIMF", "MAX-STOREY"};

} // namespace

void GENERAL::Notional(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo, RUVO &ruvoNot) {
  const int actual = ObjectIndex();
  // Selects the entry in both Not_ tables below.
  const int notCase = ruvo.Vint(actual, "NOT-CASE");

  NotionalObject general("KORVALIE-PROJECT-NOTIONAL", kKindGeneral, "GENERAL");
  general.AddCode("ACT-NOT", kGeneratedBuildingWord);
  general.AddCode("WEATHER", ruvo.Vcod(actual, "WEATHER"));
  general.Add("P-NAME", kTypeTEXT, ruvo.Vtext(actual, "P-NAME"));
  general.AddCode("B-TYPE", ruvo.Vcod(actual, "B-TYPE"));
  // B-ADDRESS is the joined text that Init writes, so Init has to run first for the copy to carry
  // it.
  for (const char *keyword : kCopiedTexts)
    general.Add(keyword, kTypeTEXT, ruvo.Vtext(actual, keyword));
  general.AddNumber("BUILDING-AREA", ruvo.Vnum(actual, "BUILDING-AREA"));
  general.AddCode("ELEC-POWER-FACTOR", tables.TValue("Not_Elec_Power_Fac", 1, notCase));
  general.AddNumber("LIGHT-METERING", tables.Value("Not_Light_Metering", 1, notCase));
  general.AddCode("GAS-AVAILABILITY", ruvo.Vcod(actual, "GAS-AVAILABILITY"));
  // Fixed here: the NOT-FUEL that fMAIN_FUEL_TYPE may set on the actual object is not carried
  // over.
  general.AddCode("NOT-FUEL", "GAS");
  general.AddCode("BUILD-ORIENTATION", "0");
  // The construction date goes only into the generated building of a certificate run.
  if (ruvo.Vcodid(HeaderCompliance(*this, ruvo), "EPC-TYPE") == kCertificateRun)
    general.Add("B-CONS-DATE", kTypeLNUM, ruvo.Vtext(actual, "B-CONS-DATE"));
  for (const char *keyword : kCopiedNumbers)
    general.AddNumber(keyword, ruvo.Vnum(actual, keyword));
  general.AddCode("INTERMIT-CALC", ruvo.Vcod(actual, "INTERMIT-CALC"));
  general.AppendTo(ruvoNot);
}
