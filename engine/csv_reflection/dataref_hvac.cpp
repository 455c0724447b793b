// HVAC sections of the CSV data reflection: one table per system, its parts
// chosen by the system type's flags; the generated building's twin shows
// "Reference" where its values come from reference settings. The HTML page's
// HVAC sections write the same rows.
#include "dataref_echo.h"
#include "dataref_rows.h"
#include "platform/numtext.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

namespace {

using namespace echo;

// Compared exactly with the text of TYPE. It decides whether a generated system is shown as itself
// and whether the metering and control rows appear.
constexpr char kNoHeatingOrCooling[] = "No Heating or Cooling";
constexpr char kReference[] = "Reference";
// Stands in the generated twin for the seasonal efficiencies, the heat recovery and the fan power.
constexpr char kZoneLevel[] = "Defined at zone level";

// This flag and the two below switch whole parts of the table. They are independent, so a type
// flagged in several tables gets several parts.
bool Heats(const EchoSection &s) { return s.TypeHas("tSYS_HEAT"); }
bool Cools(const EchoSection &s) { return s.TypeHas("tSYS_COOL"); }
bool Ventilates(const EchoSection &s) { return s.TypeHas("tSYS_VENT"); }

// The radiant efficiency has a meaning for three heater types only. A type without the heating
// flag is turned away before its id is compared.
bool RadiantHeater(const EchoSection &s) {
  if (!Heats(s))
    return false;
  const int type = s.CodeIdOf("TYPE");
  return type == kTypeUnfluedRadiant || type == kTypeFluedRadiant ||
         type == kTypeMultiburnerRadiant;
}
// The row for the kind of variable speed pumping is dropped when the pumps run at constant speed.
bool PumpSpeedType(const EchoSection &s) {
  return Heats(s) && s.CodeIdOf("VARIABLE-SPEED-PUMP") != kConstantSpeedPumps;
}
// Emitters with fans: FANNED-CONVECTORS is read for the floor-heating type only.
bool EmitterFans(const EchoSection &s) {
  if (!Heats(s))
    return false;
  const int type = s.CodeIdOf("TYPE");
  // Heaters with fans qualify by their type alone; the second type qualifies only if its own
  // keyword says that the convectors are fanned.
  return type == kTypeHeaterFans ||
         (type == kTypeConvectorFansAsked && s.CodeIdOf("FANNED-CONVECTORS") == kFannedConvectors);
}
// Any text other than exactly "No Heat Recovery" counts as recovery and brings the efficiency rows
// with it.
bool Recovery(const EchoSection &s) {
  return Ventilates(s) && s.TextOf("HEAT-REC-SYSTEM") != kNoHeatRecoveryText;
}
// The actual twin shows the adjustments only for a fan power given.
bool Adjustments(const EchoSection &s) {
  // The generated twin passes without reading SFP, because its fan power row shows a fixed text
  // and needs no number.
  return Ventilates(s) && (s.Generated() || s.NumberOf("SFP") != kNotGiven);
}
bool ServedSystem(const EchoSection &s) { return s.TextOf("TYPE") != kNoHeatingOrCooling; }
// The control rows need both a run that makes a certificate and a system that serves something.
// The metering rows ask for the second condition only.
bool Controls(const EchoSection &s) {
  return s.RunCertificateId() != kNoCertificate && ServedSystem(s);
}
// Controls correction for sub-metering and out-of-range alarms: 1 - METERING.
std::string MeteringCorrection(const EchoSection &s) {
  // With METERING at 0.05 the row shows 1 - 0.05 = 0.95.
  return FormatNumber(1 - s.NumberOf("METERING"));
}
// The page keeps a line end after the number, inside its cell.
std::string PageMeteringCorrection(const EchoSection &s) { return MeteringCorrection(s) + "\n"; }

// Written for every system before the parts. The third column replaces name and type by
// "Reference" in the generated twin, so a caller that wants the real ones there must use the
// actual variant.
constexpr EchoRow kHeader[] = {
    {"General", Subtitle()},
    {"Name", Name(), kEchoBlank, nullptr, Fixed(kReference)},
    {"Type", Text("TYPE"), kEchoBlank, nullptr, Fixed(kReference)},
};

// Two value columns keep both twins in one table. A row with Omit() first exists in the generated
// twin only, and one with Omit() last in the actual twin only; such rows stand in pairs where the
// CSV labels differ, with a page label that evens them out. A row without a second column, such as
// the fuel type for heating, shows the system's own value in both twins. The CHP row is doubled
// because the fixed word is "No" in the CSV file and "NO" on the page.
constexpr EchoRow kParts[] = {
    {"Heating", Subtitle(), kEchoBlank, Heats},
    {"Heat source", Text("HEAT-SOURCE"), kEchoBlank, Heats, Fixed(kReference)},
    {"Fuel type", Text("FUEL-TYPE"), kEchoBlank, Heats},
    {"Effective heat generator seasonal efficiency", Text("HEAT-GEN-SEFF"), kEchoBlank, Heats,
     Omit()},
    {"Heat generating system seasonal efficiency", Text("HEAT-SSEFF"), kEchoBlank, Heats, Omit()},
    {"Heating generating system seasonal efficiency", Omit(), kEchoBlank, Heats, Fixed(kZoneLevel),
     EchoPages::kBoth, "Heat generating system seasonal efficiency"},
    {"Generator radiant efficiency", Text("RADIANT-EFF"), kEchoBlank, RadiantHeater, Omit()},
    {"System also uses CHP", Code("CHP"), kEchoBlank, Heats, Fixed("No"), EchoPages::kCsvOnly},
    {"System also uses CHP", Code("CHP"), kEchoBlank, Heats, Fixed("NO"), EchoPages::kPageOnly},
    {"Variable speed pumping", Code("VARIABLE-SPEED-PUMP"), kEchoBlank, Heats, Omit()},
    {"Variable speed pumping type", Code("VARIABLE-SPEED-PUMP-TYPE"), kEchoBlank, PumpSpeedType,
     Omit()},
    {"Fan power ratio [W/kW]", Text("FAN-POWER-W/KW"), kEchoBlank, EmitterFans, Omit()},

    {"Cooling", Subtitle(), kEchoBlank, Cools},
    {"Cooling generator type", Code("CHILLER-TYPE"), kEchoBlank, Cools, Fixed(kReference)},
    {"Fuel type", Text("FUEL-TYPE-COOL"), kEchoBlank, Cools, Omit()},
    {"Cooling generator seasonal energy efficiency ratio", Text("COOL-GEN-SEER"), kEchoBlank, Cools,
     Omit()},
    {"Cooling system seasonal energy efficiency ratio", Text("COOL-SSEER"), kEchoBlank, Cools,
     Fixed(kZoneLevel)},
    {"Cooling generator nominal energy efficiency ratio", Text("COOL-GEN-EER"), kEchoBlank, Cools,
     Omit()},
    {"Mixed-mode cooling operation", Code("MIXED-MODE"), kEchoBlank, Cools},

    {"Ventilation", Subtitle(), kEchoBlank, Ventilates},
    {"Heat recovery system", Text("HEAT-REC-SYSTEM"), kEchoBlank, Ventilates, Omit()},
    {"Heat recovery", Omit(), kEchoBlank, Ventilates, Fixed(kZoneLevel), EchoPages::kBoth,
     "Heat recovery system"},
    {"Heat recovery efficiency", Text("HEAT-REC-SEFF"), kEchoBlank, Recovery, Omit()},
    {"Variable heat recovery efficiency", Code("HEAT-REC-VAR-EFF"), kEchoBlank, Recovery, Omit()},
    {"System Adjustments", Subtitle(), kEchoBlank, Adjustments},
    {"Specific fan power [W/(l/s)]", Text("SFP"), kEchoBlank, Adjustments, Fixed(kZoneLevel)},
    // The generated twin's pumping row stands after the parts, whatever the flags.
    {"Variable speed pumping", Omit(), kEchoBlank, nullptr, Fixed(kReference)},

    {"Metering Provision", Subtitle(), kEchoBlank, ServedSystem},
    {"Controls correction for sub-metering and out-of-range alarms",
     Derived(MeteringCorrection),
     kEchoBlank,
     ServedSystem,
     {},
     EchoPages::kCsvOnly},
    {"Controls correction for sub-metering and out-of-range alarms",
     Derived(PageMeteringCorrection),
     kEchoBlank,
     ServedSystem,
     {},
     EchoPages::kPageOnly},

    {"System Controls", Subtitle(), kEchoBlank, Controls, Omit()},
    {"Central time control", Code("CEN-TIME-CTRL"), kEchoBlank, Controls, Omit()},
    {"Optimum stop/start control", Code("OPTIMUM-START"), kEchoBlank, Controls, Omit()},
    {"Local time control", Code("ROOM-TIME-CTRL"), kEchoBlank, Controls, Omit()},
    {"Local temperature control", Code("ROOM-TEMP-CTRL"), kEchoBlank, Controls, Omit()},
    {"Weather compensation control", Code("WEATHER-COMP"), kEchoBlank, Controls, Omit()},
};

// Both CSV twins take their title from here, so the same place in the list reads the same: 1 of 4
// gives "1/4 HVAC System".
std::string SystemTitle(const int ordinal, const int count) {
  return DataReflectionTitle(ordinal, count, " HVAC System");
}

} // namespace

std::string PROJECT::Report_CSVdr_hvac(const int level, const int object, const int ordinal,
                                       const int count, PROJECTDefaults &, PROJECTTables &tables) {
  EchoSection s(*this, tables, EchoVariant::kActual, level, object, SystemTitle(ordinal, count));
  s.Rows(kHeader);
  s.Rows(kParts);
  return s.Str();
}

// Writes the generated building's twin of a system. The type is tested first, because the variant
// is fixed when the section is constructed and decides which column every row shows.
std::string PROJECT::Report_CSVdr_hvac_not(const int level, const int object, const int ordinal,
                                           const int count, PROJECTDefaults &,
                                           PROJECTTables &tables) {
  // A system that neither heats nor cools keeps its own name and type, and no more.
  if (ruvo.Vtext(object, "TYPE") == kNoHeatingOrCooling) {
    // The actual variant is chosen on purpose: the generated one would print "Reference" for name
    // and type. The parts are left out as a whole, since their generated pumping row has no test
    // and would appear even for this system.
    EchoSection s(*this, tables, EchoVariant::kActual, level, object, SystemTitle(ordinal, count));
    s.Rows(kHeader);
    return s.Str();
  }
  // From here on the flags still come from the system's own TYPE, although the type row shows
  // "Reference".
  EchoSection s(*this, tables, EchoVariant::kGenerated, level, object, SystemTitle(ordinal, count));
  s.Rows(kHeader);
  s.Rows(kParts);
  return s.Str();
}

namespace {

// Both page twins share this path and differ only in the variant. No title is written, and the
// text comes back with its table closed.
std::string PageSystem(const PROJECT &project, PROJECTTables &tables, const EchoVariant variant,
                       const int level, const int object) {
  EchoSection s(EchoOutput::kPage, project, tables, variant, level, object);
  s.Rows(kHeader);
  s.Rows(kParts);
  return s.Closed();
}

} // namespace

std::string PROJECT::Report_HTMdr_hvac(const int level, const int object, PROJECTDefaults &,
                                       PROJECTTables &tables) {
  return PageSystem(*this, tables, EchoVariant::kActual, level, object);
}

// Makes the same choice as the CSV twin, with the same text compared, so a change to one belongs
// in the other; otherwise file and page would disagree about such systems.
std::string PROJECT::Report_HTMdr_hvac_not(const int level, const int object, PROJECTDefaults &,
                                           PROJECTTables &tables) {
  // A system that neither heats nor cools keeps its own name and type, and no more.
  if (ruvo.Vtext(object, "TYPE") == kNoHeatingOrCooling) {
    // Built directly and not through PageSystem(), which would add the parts; the table still has
    // to be closed, hence Closed() and not Str().
    EchoSection s(EchoOutput::kPage, *this, tables, EchoVariant::kActual, level, object);
    s.Rows(kHeader);
    return s.Closed();
  }
  return PageSystem(*this, tables, EchoVariant::kGenerated, level, object);
}
