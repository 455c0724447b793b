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

constexpr char kNoHeatingOrCooling[] = "No Heating or Cooling";
constexpr char kReference[] = "Reference";
constexpr char kZoneLevel[] = "Defined at zone level";

bool Heats(const EchoSection &s) { return s.TypeHas("tSYS_HEAT"); }
bool Cools(const EchoSection &s) { return s.TypeHas("tSYS_COOL"); }
bool Ventilates(const EchoSection &s) { return s.TypeHas("tSYS_VENT"); }

bool RadiantHeater(const EchoSection &s) {
  if (!Heats(s))
    return false;
  const int type = s.CodeIdOf("TYPE");
  return type == kTypeUnfluedRadiant || type == kTypeFluedRadiant ||
         type == kTypeMultiburnerRadiant;
}
bool PumpSpeedType(const EchoSection &s) {
  return Heats(s) && s.CodeIdOf("VARIABLE-SPEED-PUMP") != kConstantSpeedPumps;
}
// Emitters with fans: FANNED-CONVECTORS is read for the floor-heating type only.
bool EmitterFans(const EchoSection &s) {
  if (!Heats(s))
    return false;
  const int type = s.CodeIdOf("TYPE");
  return type == kTypeHeaterFans ||
         (type == kTypeConvectorFansAsked && s.CodeIdOf("FANNED-CONVECTORS") == kFannedConvectors);
}
bool Recovery(const EchoSection &s) {
  return Ventilates(s) && s.TextOf("HEAT-REC-SYSTEM") != kNoHeatRecoveryText;
}
// The actual twin shows the adjustments only for a fan power given.
bool Adjustments(const EchoSection &s) {
  return Ventilates(s) && (s.Generated() || s.NumberOf("SFP") != kNotGiven);
}
bool ServedSystem(const EchoSection &s) { return s.TextOf("TYPE") != kNoHeatingOrCooling; }
bool Controls(const EchoSection &s) {
  return s.RunCertificateId() != kNoCertificate && ServedSystem(s);
}
// Controls correction for sub-metering and out-of-range alarms: 1 - METERING.
std::string MeteringCorrection(const EchoSection &s) {
  return FormatNumber(1 - s.NumberOf("METERING"));
}
// The page keeps a line end after the number, inside its cell.
std::string PageMeteringCorrection(const EchoSection &s) { return MeteringCorrection(s) + "\n"; }

constexpr EchoRow kHeader[] = {
    {"General", Subtitle()},
    {"Name", Name(), kBlankText, nullptr, Fixed(kReference)},
    {"Type", Text("TYPE"), kBlankText, nullptr, Fixed(kReference)},
};

constexpr EchoRow kParts[] = {
    {"Heating", Subtitle(), kBlankText, Heats},
    {"Heat source", Text("HEAT-SOURCE"), kBlankText, Heats, Fixed(kReference)},
    {"Fuel type", Text("FUEL-TYPE"), kBlankText, Heats},
    {"Effective heat generator seasonal efficiency", Text("HEAT-GEN-SEFF"), kBlankText, Heats,
     Omit()},
    {"Heat generating system seasonal efficiency", Text("HEAT-SSEFF"), kBlankText, Heats, Omit()},
    {"Heating generating system seasonal efficiency", Omit(), kBlankText, Heats, Fixed(kZoneLevel),
     EchoPages::kBoth, "Heat generating system seasonal efficiency"},
    {"Generator radiant efficiency", Text("RADIANT-EFF"), kBlankText, RadiantHeater, Omit()},
    {"System also uses CHP", Code("CHP"), kBlankText, Heats, Fixed("No"), EchoPages::kCsvOnly},
    {"System also uses CHP", Code("CHP"), kBlankText, Heats, Fixed("NO"), EchoPages::kPageOnly},
    {"Variable speed pumping", Code("VARIABLE-SPEED-PUMP"), kBlankText, Heats, Omit()},
    {"Variable speed pumping type", Code("VARIABLE-SPEED-PUMP-TYPE"), kBlankText, PumpSpeedType,
     Omit()},
    {"Fan power ratio [W/kW]", Text("FAN-POWER-W/KW"), kBlankText, EmitterFans, Omit()},

    {"Cooling", Subtitle(), kBlankText, Cools},
    {"Cooling generator type", Code("CHILLER-TYPE"), kBlankText, Cools, Fixed(kReference)},
    {"Fuel type", Text("FUEL-TYPE-COOL"), kBlankText, Cools, Omit()},
    {"Cooling generator seasonal energy efficiency ratio", Text("COOL-GEN-SEER"), kBlankText, Cools,
     Omit()},
    {"Cooling system seasonal energy efficiency ratio", Text("COOL-SSEER"), kBlankText, Cools,
     Fixed(kZoneLevel)},
    {"Cooling generator nominal energy efficiency ratio", Text("COOL-GEN-EER"), kBlankText, Cools,
     Omit()},
    {"Mixed-mode cooling operation", Code("MIXED-MODE"), kBlankText, Cools},

    {"Ventilation", Subtitle(), kBlankText, Ventilates},
    {"Heat recovery system", Text("HEAT-REC-SYSTEM"), kBlankText, Ventilates, Omit()},
    {"Heat recovery", Omit(), kBlankText, Ventilates, Fixed(kZoneLevel), EchoPages::kBoth,
     "Heat recovery system"},
    {"Heat recovery efficiency", Text("HEAT-REC-SEFF"), kBlankText, Recovery, Omit()},
    {"Variable heat recovery efficiency", Code("HEAT-REC-VAR-EFF"), kBlankText, Recovery, Omit()},
    {"System Adjustments", Subtitle(), kBlankText, Adjustments},
    {"Specific fan power [W/(l/s)]", Text("SFP"), kBlankText, Adjustments, Fixed(kZoneLevel)},
    // The generated twin's pumping row stands after the parts, whatever the flags.
    {"Variable speed pumping", Omit(), kBlankText, nullptr, Fixed(kReference)},

    {"Metering Provision", Subtitle(), kBlankText, ServedSystem},
    {"Controls correction for sub-metering and out-of-range alarms",
     Derived(MeteringCorrection),
     kBlankText,
     ServedSystem,
     {},
     EchoPages::kCsvOnly},
    {"Controls correction for sub-metering and out-of-range alarms",
     Derived(PageMeteringCorrection),
     kBlankText,
     ServedSystem,
     {},
     EchoPages::kPageOnly},

    {"System Controls", Subtitle(), kBlankText, Controls, Omit()},
    {"Central time control", Code("CEN-TIME-CTRL"), kBlankText, Controls, Omit()},
    {"Optimum stop/start control", Code("OPTIMUM-START"), kBlankText, Controls, Omit()},
    {"Local time control", Code("ROOM-TIME-CTRL"), kBlankText, Controls, Omit()},
    {"Local temperature control", Code("ROOM-TEMP-CTRL"), kBlankText, Controls, Omit()},
    {"Weather compensation control", Code("WEATHER-COMP"), kBlankText, Controls, Omit()},
};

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

std::string PROJECT::Report_CSVdr_hvac_not(const int level, const int object, const int ordinal,
                                           const int count, PROJECTDefaults &,
                                           PROJECTTables &tables) {
  // A system that neither heats nor cools keeps its own name and type, and no more.
  if (ruvo.Vtext(object, "TYPE") == kNoHeatingOrCooling) {
    EchoSection s(*this, tables, EchoVariant::kActual, level, object, SystemTitle(ordinal, count));
    s.Rows(kHeader);
    return s.Str();
  }
  EchoSection s(*this, tables, EchoVariant::kGenerated, level, object, SystemTitle(ordinal, count));
  s.Rows(kHeader);
  s.Rows(kParts);
  return s.Str();
}

namespace {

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

std::string PROJECT::Report_HTMdr_hvac_not(const int level, const int object, PROJECTDefaults &,
                                           PROJECTTables &tables) {
  // A system that neither heats nor cools keeps its own name and type, and no more.
  if (ruvo.Vtext(object, "TYPE") == kNoHeatingOrCooling) {
    EchoSection s(EchoOutput::kPage, *this, tables, EchoVariant::kActual, level, object);
    s.Rows(kHeader);
    return s.Closed();
  }
  return PageSystem(*this, tables, EchoVariant::kGenerated, level, object);
}
