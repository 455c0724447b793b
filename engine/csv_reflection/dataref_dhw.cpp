// Hot-water sections of the CSV data reflection: one table per active
// generator; the generated building's twin shows "Reference" for the
// generator itself and "NO" for its storage, then the same storage rows. The
// HTML page's hot-water sections write the same rows.
#include "dataref_echo.h"
#include "dataref_rows.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"

namespace {

using namespace echo;

constexpr char kReference[] = "Reference";

// Condition of the fuel and efficiency rows: false when the hot water comes from the space heating
// boiler.
bool OwnGenerator(const EchoSection &s) {
  return s.CodeIdOf("HEAT-GEN-TYPE") != kDhwFromSpaceHeatingBoiler;
}
// Any text other than kYesText, an empty one included, counts as no store.
bool Storage(const EchoSection &s) { return s.TextOf("STORE-SYSTEM") == kYesText; }
// The secondary circulation belongs to the storage: without a store it is not read.
bool Circulation(const EchoSection &s) {
  // With STORE-SYSTEM not set to yes this is false even if SEC-CIRCULATION says yes, so a leftover
  // entry has no effect.
  return Storage(s) && s.TextOf("SEC-CIRCULATION") == kYesText;
}

// Each row holds its label, where its value comes from, kEchoBlank, an optional condition and, for
// some, a fixed text for the generated building. The order here is the order of the rows. The file
// and the page both use this table, so a change shows in both. The circulation row itself depends
// on the store; the four rows after it depend on the circulation too.
constexpr EchoRow kGenerator[] = {
    {"Name", Name(), kEchoBlank, nullptr, Fixed(kReference)},
    {"Generator Type", Text("HEAT-GEN-TYPE"), kEchoBlank, nullptr, Fixed(kReference)},
    {"Fuel type", Text("FUEL-TYPE"), kEchoBlank, OwnGenerator},
    {"Effective heat generating seasonal efficiency", Text("DHW-GEN-SEFF"), kEchoBlank,
     OwnGenerator, Fixed(kReference)},
    {"Storage system", Text("STORE-SYSTEM"), kEchoBlank, nullptr, Fixed("NO")},
    {"Storage volume [l]", Text("STORE-VOL"), kEchoBlank, Storage},
    {"Insulation type", Code("STORE-INSULAT-TYPE"), kEchoBlank, Storage},
    {"Insulation thickness [mm]", Text("STORE-INSULAT-THICK"), kEchoBlank, Storage},
    {"Storage losses [MJ/month]", Text("STORE-LOSS"), kEchoBlank, Storage},
    {"Secondary circulation", Text("SEC-CIRCULATION"), kEchoBlank, Storage},
    {"Circulation losses [W/m]", Text("SEC-CIRC-LOSS/M"), kEchoBlank, Circulation},
    {"Pump power [kW]", Text("SEC-PUMP-POWER"), kEchoBlank, Circulation},
    {"Loop length [m]", Text("SEC-LOOP-LENGTH"), kEchoBlank, Circulation},
    {"Time control on secondary circulation", Code("SEC-CIRC-TS"), kEchoBlank, Circulation},
};

// Common body of the two CSV sections, which differ only in the variant they pass; ordinal and
// count go into the title alone.
std::string HotWater(const PROJECT &project, PROJECTTables &tables, const EchoVariant variant,
                     const int level, const int object, const int ordinal, const int count) {
  EchoSection s(project, tables, variant, level, object,
                DataReflectionTitle(ordinal, count, " HWS"));
  s.Rows(kGenerator);
  return s.Str();
}

} // namespace

// The defaults parameter is unnamed because these sections take nothing from it; it stays in the
// signature that the callers use.
std::string PROJECT::Report_CSVdr_dhw_generator(const int level, const int object,
                                                const int ordinal, const int count,
                                                PROJECTDefaults &, PROJECTTables &tables) {
  return HotWater(*this, tables, EchoVariant::kActual, level, object, ordinal, count);
}

std::string PROJECT::Report_CSVdr_dhw_generator_not(const int level, const int object,
                                                    const int ordinal, const int count,
                                                    PROJECTDefaults &, PROJECTTables &tables) {
  return HotWater(*this, tables, EchoVariant::kGenerated, level, object, ordinal, count);
}

// The page forms take no ordinal or count, as they write no numbered title of their own.
std::string PROJECT::Report_HTMdr_dhw_generator(const int level, const int object,
                                                PROJECTDefaults &, PROJECTTables &tables) {
  return EchoPageTable(*this, tables, kGenerator, level, object);
}

std::string PROJECT::Report_HTMdr_dhw_generator_not(const int level, const int object,
                                                    PROJECTDefaults &, PROJECTTables &tables) {
  // Built by hand because the EchoPageTable call above passes no variant. The section is finished
  // with Closed(), where the CSV form takes Str().
  EchoSection s(EchoOutput::kPage, *this, tables, EchoVariant::kGenerated, level, object);
  s.Rows(kGenerator);
  return s.Closed();
}
