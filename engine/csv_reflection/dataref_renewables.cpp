// Renewable and CHP sections of the CSV data reflection: solar thermal,
// photovoltaic, wind and CHP systems, their inputs as entered. The HTML
// page's sections of these systems write the same rows.
#include "dataref_echo.h"
#include "dataref_rows.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"

namespace {

using namespace echo;

// Condition for the collector type row. It compares code ids, and CollectorParameters is its exact
// negation, so a section shows either the type row or the four parameter rows, not both.
bool CollectorByType(const EchoSection &s) {
  return s.CodeIdOf("COLLECTOR-PAR-KNOWN") == kCollectorByType;
}
// An id other than kCollectorByType selects sigma zero, a1, a2 and IAM, so a further id added to
// the keyword would also land on the parameter rows.
bool CollectorParameters(const EchoSection &s) { return !CollectorByType(s); }
// Guards both storage insulation rows. The reheating type row above them is written without a
// condition, so a reader can still see why the insulation rows are absent.
bool SeparateStore(const EchoSection &s) {
  return s.CodeIdOf("SES-PRE-HEAT-TYPE") == kSesSeparateStore;
}
// The "Heat exchanger" row has no condition. This one governs the transfer rate only, which is
// printed when its id says the value was given.
bool ExchangerGiven(const EchoSection &s) {
  return s.CodeIdOf("HEAT-EXCH-LOSS-KNOWN") == kHeatExchangerGiven;
}
// Keeps the pipe loss coefficient off the table unless its id marks the value as given, so a
// stored number that the user did not enter is not echoed as an input.
bool LoopLossGiven(const EchoSection &s) { return s.CodeIdOf("U-LOOP-P-KNOWN") == kLoopLossGiven; }
// AUX-POWER-KNOWN is read for a pumped loop only.
bool PumpPowerGiven(const EchoSection &s) {
  // The order matters: && stops at the first test, so for a circulation system that is not pumped
  // the second keyword is not read. A value left in AUX-POWER-KNOWN then cannot bring the pump
  // power row back.
  return s.CodeIdOf("SES-CIRC-SYS") == kSesPumpedLoop &&
         s.CodeIdOf("AUX-POWER-KNOWN") == kPumpPowerGiven;
}
// Compares the code word with kYesText, where the conditions above compare ids. It guards the two
// cooling rows of the CHP table.
bool Trigeneration(const EchoSection &s) { return s.CodeOf("TRIGENERATION") == kYesText; }

// Rows are positional: label, value, comment, condition. The comment has to be spelled out as
// kEchoBlank wherever a condition follows it. The CSV and the page function both pass this table,
// so a changed label, order or condition shows in both outputs.
constexpr EchoRow kSolarThermal[] = {
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Area [m2]", Text("AREA")},
    {"Orientation", Text("SES-ORIENTATION")},
    {"Inclination [deg]", Text("SES-INCLINATION")},
    {"Collector type", Text("COLLECTOR-TYPE"), kEchoBlank, CollectorByType},
    {"Sigma zero", Text("SIGMA-ZERO"), kEchoBlank, CollectorParameters},
    {"a1", Text("A1"), kEchoBlank, CollectorParameters},
    {"a2", Text("A2"), kEchoBlank, CollectorParameters},
    {"IAM", Text("IAM"), kEchoBlank, CollectorParameters},
    {"Solar storage volume [l]", Text("SES-STORE-VOL")},
    {"Solar reheating type", Text("SES-PRE-HEAT-TYPE")},
    {"Storage insulation type", Text("STORE-INSULAT-TYPE"), kEchoBlank, SeparateStore},
    {"Storage insulation thickness [mm]", Text("STORE-INSULAT-THICK"), kEchoBlank, SeparateStore},
    {"Heat exchanger", Text("HEAT-EXCHANGE")},
    {"Heat transfer rate in heat exchanger [W/K]", Text("HEAT-EXCH-LOSS"), kEchoBlank,
     ExchangerGiven},
    {"Heat loss coefficient of pipes [W/K]", Text("U-LOOP-P"), kEchoBlank, LoopLossGiven},
    {"Distribution pipes insulated", Text("PIPE-INSULAT")},
    {"Circulation system", Text("SES-CIRC-SYS")},
    {"Nominal power of pumps [W]", Text("AUX-POWER"), kEchoBlank, PumpPowerGiven},
};

// No row carries a condition, so the table has the same seven rows for each system. The
// orientation and inclination keywords are the ones the solar thermal table reads, here looked up
// on the photovoltaic object.
constexpr EchoRow kPhotovoltaic[] = {
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Peak power [kWp]", Text("KW-PK")},
    {"Orientation", Text("SES-ORIENTATION")},
    {"Inclination [deg]", Text("SES-INCLINATION")},
    {"Overshading", Text("OVERSHADE-TYPE")},
    {"Ventilation strategy", Text("VENT-STRATEGY")},
};

// AREA is the rotor swept area here, while the solar thermal table prints the same keyword as
// plain area. The label gives the meaning, so rows cannot be copied between the tables without
// checking it.
constexpr EchoRow kWind[] = {
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Terrain type", Text("TERRAIN-TYPE")},
    {"Rotor swept area [m2]", Text("AREA")},
    {"Hub height [m]", Text("HUB-HEIGHT")},
    {"Power [kW]", Text("POWER")},
};

// No name row.
constexpr EchoRow kChp[] = {
    {"Fuel type", Text("FUEL-TYPE")},
    {"Thermal seasonal efficiency", Text("HEAT-SEER")},
    {"Building space heating ratio supplied", Text("BUILD-CHP-SHEAT")},
    {"Building water heating ratio supplied", Text("BUILD-CHP-DHEAT")},
    {"Heat to power ratio",
     Text("HEAT-POWER-RATIO"),
     kEchoBlank,
     nullptr,
     {},
     EchoPages::kBoth,
     "Heat to Power ratio"},
    {"Trigeneration", Text("TRIGENERATION")},
    {"Chiller efficiency", Text("COOL-SEER"), kEchoBlank, Trigeneration},
    {"Building space cooling ratio supplied", Text("BUILD-CHP-SCOOL"), kEchoBlank, Trigeneration},
};

} // namespace

// The object index selects whose inputs are read, while ordinal and count go into the title only.
// Ordinal 2 of 3 gives "2/3 SE System".
std::string PROJECT::Report_CSVdr_ses(const int level, const int object, const int ordinal,
                                      const int count, PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTable(*this, tables, kSolarThermal, level, object,
                   DataReflectionTitle(ordinal, count, " SE System"));
}

// Differs from the solar thermal section only in its table and in the kind text. That text starts
// with a blank because DataReflectionTitle puts nothing between the count and the kind.
std::string PROJECT::Report_CSVdr_pvs(const int level, const int object, const int ordinal,
                                      const int count, PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTable(*this, tables, kPhotovoltaic, level, object,
                   DataReflectionTitle(ordinal, count, " PV System"));
}

// The unnamed PROJECTDefaults parameter is not used. It stays in the signature, which the four CSV
// functions here share.
std::string PROJECT::Report_CSVdr_wind_generator(const int level, const int object,
                                                 const int ordinal, const int count,
                                                 PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTable(*this, tables, kWind, level, object,
                   DataReflectionTitle(ordinal, count, " Wind Generator"));
}

// The CHP table has no name row, so the ordinal in the title is what tells one generator's table
// from the next.
std::string PROJECT::Report_CSVdr_chp_generator(const int level, const int object,
                                                const int ordinal, const int count,
                                                PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTable(*this, tables, kChp, level, object,
                   DataReflectionTitle(ordinal, count, " CHP Generator"));
}

// Takes no ordinal or count and goes through EchoPageTable, which is given no title text. The
// other three page functions here use EchoTitledPageTable.
std::string PROJECT::Report_HTMdr_ses(const int level, const int object, PROJECTDefaults &,
                                      PROJECTTables &tables) {
  return EchoPageTable(*this, tables, kSolarThermal, level, object);
}

// Passes ordinal, count and kind separately, where the CSV function joins them into one title
// first. The kind text is written out in both functions and must be kept the same by hand.
std::string PROJECT::Report_HTMdr_pvs(const int level, const int object, const int ordinal,
                                      const int count, PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTitledPageTable(*this, tables, kPhotovoltaic, level, object, ordinal, count,
                             " PV System");
}

// Uses the same kWind rows as the CSV section, so the two outputs cannot drift apart in content.
// Only the table writer differs.
std::string PROJECT::Report_HTMdr_wind_generator(const int level, const int object,
                                                 const int ordinal, const int count,
                                                 PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTitledPageTable(*this, tables, kWind, level, object, ordinal, count,
                             " Wind Generator");
}

// The heat to power row holds a second label with a capital P besides the one EchoSection::Write
// prints, so a search for one spelling does not find the other.
std::string PROJECT::Report_HTMdr_chp_generator(const int level, const int object,
                                                const int ordinal, const int count,
                                                PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTitledPageTable(*this, tables, kChp, level, object, ordinal, count, " CHP Generator");
}
