// The GENERAL object "QOR-PROJECT" and the QOR object "KORVALIE" of the
// certificate program's input file.
#include <string>

#include "common/auxiliar.h"
#include "common/fatal.h"
#include "driver/korval.h"
#include "handoff_file.h"
#include "handoff_object.h"
#include "library/editionstamp.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "zone_energy/fuel_table.h"

namespace {

constexpr const char *kNameNotGiven = "\"Information not provided by the user\"";

std::string Quoted(const std::string_view text) { return "\"" + std::string(text) + "\""; }

// A list keyword whose first number, truncated, is -5555 was not given.
bool ListNotGiven(const RUVO &store, const int object, const char *keyword) {
  // The first number answers for the whole list; later ones are not looked at.
  return store.V1lint(object, keyword, 0) == kMissingValue;
}

// The engine's own input name, stored without quotes; a double quote or a line
// end in it would break the line or add lines to the keyed file.
std::string EnginePathText(const RUVO &store, const int general) {
  const std::string path = store.Vtext(general, "PATH-FILE-ENGINE");
  if (path.find_first_of("\"\r\n") != std::string::npos)
    FatalStop("\nERROR: [" + store.objects[static_cast<std::size_t>(general)].name +
                  "] PATH-FILE-ENGINE holds a double quote or a line end: the input file name "
                  "cannot be handed on\n",
              true);
  return Quoted(path);
}

// A code word, or Undefined for the code id that means none and for a code
// that no step has set (its blank would not read back).
std::string CodeOrUndefined(const RUVO &store, const int object, const char *keyword,
                            const int undefinedId) {
  const std::string word = store.Vcod(object, keyword);
  const bool unset = word.find_first_not_of(' ') == std::string::npos;
  // The blank test comes first, so the code id is not asked for when no word is set.
  return unset || store.Vcodid(object, keyword) == undefinedId ? "Undefined" : word;
}

} // namespace

// Builds GENERAL and then QOR, and returns them as one text in that order. GENERAL is mostly store
// texts and code words, with the two stamps as its last lines; QOR holds the ratings and the
// per-m2 figures.
std::string PROJECT::fINIT_QOR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) {
  const int G = generalIndex;
  const int C = complianceIndex;
  const double A = HandoffArea(store, G);
  // Taken once, ahead of all lines: the stamps in GENERAL and the two -ACT/M2 lines in QOR must
  // use the same two values.
  const ActualRatesPerM2 actual = ActualRates(store, G, "KORVALIE");

  HandoffObject general(HandoffFile::Certificate, "QOR-PROJECT", "GENERAL");
  // Writes its line in every case; a text of blanks goes out as an empty quoted text.
  const auto raw = [&](const char *keyword, const char *from) {
    general.Text(keyword, HandedOnText(store.Vtext(G, from)));
  };
  // Leaves the whole line out when the text holds only quotes and blanks.
  const auto rawUnlessEmpty = [&](const char *keyword, const char *from) {
    const std::string text = store.Vtext(G, from);
    if (!IsEmptyText(text))
      general.Text(keyword, text);
  };
  // Has no fallback: a blank code word stops the run in HandoffObject::Line.
  const auto code = [&](const char *keyword) { general.Text(keyword, store.Vcod(G, keyword)); };

  const std::string name = store.Vtext(G, "P-NAME");
  // An empty pair of quotes also counts as not given here, whereas raw would hand it on as it
  // stands.
  general.Text("P-NAME", IsEmptyText(name) ? kNameNotGiven : name);
  raw("MPRN", "MPRN");
  // The keyword is read as numbers for this test and as text for the line; without the test the
  // -5555 would go out as a date.
  if (!ListNotGiven(store, G, "B-CONS-DATE"))
    raw("B-CONS-DATE", "B-CONS-DATE");
  code("B-TYPE");
  // Numbers are not closed up: if the second text is empty, B-ADDRESS-0 is followed by
  // B-ADDRESS-2.
  rawUnlessEmpty("B-ADDRESS-0", "B-ADDRESS-0");
  rawUnlessEmpty("B-ADDRESS-1", "B-ADDRESS-1");
  rawUnlessEmpty("B-ADDRESS-2", "B-ADDRESS-2");
  rawUnlessEmpty("B-ADDRESS-3", "B-ADDRESS-3");
  // The county takes the fifth address keyword, so the store name and the file name differ here.
  rawUnlessEmpty("B-ADDRESS-4", "B-COUNTY");
  raw("B-POSTCODE", "B-POSTCODE");
  rawUnlessEmpty("B-LOC-DESCRIPTION", "B-LOC-DESCRIPTION");
  // This printed area comes from BUILDING-AREA-CALC, while the per-m2 figures divide by AREA, so
  // the two need not agree.
  const double floorArea = store.Vnum(G, "BUILDING-AREA-CALC");
  // The line below goes through Text with its own formatting, so it misses the check that Number
  // makes on the double itself.
  RequireFinite(floorArea, "QOR-PROJECT", "BUILDING-AREA");
  general.Text("BUILDING-AREA", num2string(floorArea, 1));
  // Grid-supplied electricity's column of the fuel tables.
  general.Number("SUPELEC-CO2F", tables.Value("tKGCO2_IR_2022", 1, kGridElectricityId));
  general.Number("SUPELEC-PRIMF", tables.Value("tKWH_PRIM_IR_2022", 1, kGridElectricityId));
  for (const char *keyword :
       {"O-NAME", "O-TELEPHONE", "O-ADDRESS", "O-COUNTY", "O-POSTCODE", "C-NAME", "C-TELEPHONE",
        "C-EMAIL", "C-ADDRESS", "C-COUNTY", "C-POSTCODE", "C-ACCRED-SCHEME"})
    raw(keyword, keyword);
  raw("C-REG-NUMBER", "C-REG-NUMBER-IR");
  for (const char *keyword :
       {"C-EMP-TRAD-NAME", "C-EMP-TRAD-ADDRESS", "C-EMP-TRAD-NUMBER", "SOFT-COMP-NAME"})
    raw(keyword, keyword);
  general.Text("CENGINE", Quoted(kStampEngineName));
  // The same constant as CENGINE, but as a bare word without quotes.
  general.Text("CENGINE-VAL", std::string(kStampEngineName));
  general.Text("CENGINE-VERSION", Quoted(kKorvalVersion));
  raw("INTERFACE", "INTERFACE");
  raw("INTERFACE-VERSION", "INTERFACE-VERSION");
  const std::string interfacePath = store.Vtext(G, "PATH-FILE-INTERFACE");
  // The stored text can carry its quotes, so they are stripped before the comparison. The missing
  // mark drops the line, while a blank text still goes out as an empty quoted one.
  if (StripQuotes(interfacePath) != kMissingValueText)
    general.Text("PATH-FILE-INTERFACE", HandedOnText(interfacePath));
  const std::string interfaceAdd = store.Vtext(G, "PATH-FILE-INT-ADD");
  // Here an empty text drops the line as well, unlike PATH-FILE-INTERFACE.
  if (StripQuotes(interfaceAdd) != kMissingValueText && !IsEmptyText(interfaceAdd))
    general.Text("PATH-FILE-INT-ADD", interfaceAdd);
  general.Text("PATH-FILE-ENGINE", EnginePathText(store, G));
  code("PAUSE-KNOWN-ERRORS");
  code("PRODUCE-MESSAGES");
  code("COMPRESS-XML-MESSAGES");
  if (!ListNotGiven(store, G, "AUDIT-RUN"))
    raw("AUDIT-RUN", "AUDIT-RUN");
  // Both stamps take the rates that QOR prints below, so a change in how they are calculated moves
  // stamps and lines together.
  general.Text("CHECK-DEFAULTS", DefaultsStamp(defaults, actual.co2, actual.primary));
  general.Text("CHECK-TABLES", TablesStamp(tables, actual.co2, actual.primary));
  // End empties the object, and the lambdas above refer to it, so none of them may be called after
  // this.
  std::string text = general.End();

  // The comparison buildings' endings cross: -NOT holds the 2017 reference
  // building (read as -REF/M2), -REF the rating's notional building.
  HandoffObject qor(HandoffFile::Certificate, "KORVALIE", "QOR");
  qor.Text("TYPE", store.Vcod(C, "EPC-TYPE"));
  qor.Text("QOR-STAGE", store.Vcod(C, "QOR-STAGE"));
  // When AREA is 0 the divisor is 1, so whole-building totals meet the per-m2 limits here and may
  // stop the run.
  qor.Rate("KG-CO2-ACT/M2", actual.co2);
  // With KG-CO2-NOT at 5000 and an area of 200, this line reads 25 under the -REF/M2 keyword.
  qor.Rate("KG-CO2-REF/M2", store.Vnum(C, "KG-CO2-NOT") / A);
  qor.Rate("KG-CO2-NOT/M2", store.Vnum(C, "KG-CO2-REF") / A);
  // CPC, EPC and RER are not divided by the area, so they go through Number, which checks only
  // that they are finite.
  qor.Number("CPC", store.Vnum(C, "CPC-IR"));
  qor.Rate("KWH-PRIM-ACT/M2", actual.primary);
  qor.Rate("KWH-PRIM-REF/M2", store.Vnum(C, "KWH-PRIM-IR-NOT") / A);
  qor.Rate("KWH-PRIM-NOT/M2", store.Vnum(C, "KWH-PRIM-IR-REF") / A);
  qor.Number("EPC", store.Vnum(C, "EPC-IR"));
  qor.Number("RER", store.Vnum(C, "RER-IR"));
  // Has no Undefined fallback, unlike the two lines that follow: a blank word stops the run.
  qor.Text("NOS-LEVEL", store.Vcod(G, "NOS-LEVEL"));
  qor.Text("MAIN-FUEL-TYPE", CodeOrUndefined(store, G, "MAIN-FUEL-TYPE", kUndefinedMainFuel));
  qor.Text("BUILDING-ENVIRONMENT",
           CodeOrUndefined(store, G, "BUILDING-ENVIRONMENT", kUndefinedEnvironment));
  text += qor.End();
  return text;
}
