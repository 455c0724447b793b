// Zone section of the CSV data reflection: the inputs of one thermal zone in
// seven groups, the ventilation rows chosen by the kind of building. The HTML
// page's zone section writes the same rows.
#include "dataref_echo.h"
#include "dataref_rows.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "zone/service_strategy.h"
#include "zone_activity_name.h"

namespace {

using namespace echo;

constexpr char kGeneratedWord[] = "NOT";
constexpr char kMechanical[] = "Mechanical";
constexpr char kOwnVentilation[] = "ZONE";
constexpr char kThisZone[] = "Applicable to this zone";

bool GeneratedWord(const EchoSection &s) {
  return s.Project().ruvo.Vcod(s.Project().generalIndex, "ACT-NOT") == kGeneratedWord;
}

bool FitOut(const EchoSection &s) { return s.ShellAndCoreId() == kShellAndCore; }

// A zone of a generated building that is conditioned.
bool ReferenceServices(const EchoSection &s) {
  return GeneratedWord(s) && s.NumberOf("SERVICE-STRATEGY") != kUnconditionedStrategy;
}

// Block A: the user's building, a zone with its own mechanical ventilation.
bool OwnMechanical(const EchoSection &s) {
  return !GeneratedWord(s) && s.TextOf("VENT-ZONE-HVAC") == kOwnVentilation &&
         s.TextOf("Q-V-TYPE") == kMechanical;
}
bool OwnMechanicalRecovery(const EchoSection &s) {
  return OwnMechanical(s) && s.TextOf("HEAT-REC-SYSTEM") != kNoHeatRecoveryText;
}

// Block B: a generated building, a mechanically ventilated zone.
bool ReferenceMechanical(const EchoSection &s) {
  return GeneratedWord(s) && s.CodeOf("Q-V-TYPE") == kMechanical;
}
bool ReferenceMechanicalRecovery(const EchoSection &s) {
  return ReferenceMechanical(s) && s.TextOf("HEAT-REC-SYSTEM") != kNoHeatRecoveryText;
}

bool MechanicalText(const EchoSection &s) { return s.TextOf("Q-V-TYPE") == kMechanical; }
bool ZoneVentilation(const EchoSection &s) { return s.CodeOf("VENT-ZONE-HVAC") == kOwnVentilation; }
bool RegulatedFlow(const EchoSection &s) {
  if (!ZoneVentilation(s))
    return false;
  const int demand = s.CodeIdOf("F-CTRL-VENT-DEM");
  return demand == kDemandByOccupancy || demand == kDemandByGasSensing;
}
bool NightCooling(const EchoSection &s) { return s.CodeIdOf("NIGHT-COOLING") == kNightCooling; }
bool MechanicalExhaust(const EchoSection &s) { return s.TextOf("VENT-MECH-EXH") == kYesText; }

bool DesignLighting(const EchoSection &s) { return s.TextOf("LIGHT-CASE") == "DESIGN"; }
bool ChosenLighting(const EchoSection &s) { return s.TextOf("LIGHT-CASE") == "CHOSEN"; }
// The user's building: by lamp type, or a run that is not without a certificate.
bool LampType(const EchoSection &s) {
  return s.ActualBuilding() &&
         (s.TextOf("LIGHT-CASE") == "UNKNOWN" || s.RunCertificateId() != kNoCertificate);
}
bool DisplayEfficacy(const EchoSection &s) { return s.TextOf("LIGHT-DISPLAY-EFF") == kYesText; }
// Air-extracting luminaires: a lighting gain factor other than exactly 1.
std::string AirExtracting(const EchoSection &s) {
  return s.NumberOf("LIGHT-GAIN-F") == 1 ? "NO" : "YES";
}

bool Photoelectric(const EchoSection &s) {
  const std::string control = s.TextOf("LIGHT-CONTROL");
  return control == "PHOTOELECTRIC" || control == "BOTH";
}
bool ParasiticPower(const EchoSection &s) {
  return Photoelectric(s) || s.TextOf("CONSTANT-ILLUM") == kYesText;
}
bool DaylightControl(const EchoSection &s) {
  return s.CodeIdOf("LIGHT-CONTROL") != kNoLightingControl;
}
bool DaylightAreaGiven(const EchoSection &s) {
  return DaylightControl(s) && s.CodeIdOf("LIGHT-DL-AUT-ZONE") == kDaylightAreaGiven;
}
bool OccupancySensing(const EchoSection &s) {
  return s.CodeIdOf("LIGHT-OCC-SENS-T") != kNoOccupancySensor;
}

std::string ActivityName(const EchoSection &s) { return ZoneActivityName(s.Project(), s.Object()); }

constexpr EchoRow kZoneGeneral[] = {
    {"General", Subtitle()},
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Activity", Derived(ActivityName)},
    {"Area [m2]", Text("AREA")},
    {"Height [m]", Text("HEIGHT")},
    {"Air permeability at 50pa [m3/hm2]", Text("Q50-INF")},
    {"Fit-out area", Text("SHELL-ASSUMED"), kEchoBlank, FitOut, {}, EchoPages::kCsvOnly},
    {"Fit-out area", Code("SHELL-ASSUMED"), kEchoBlank, FitOut, {}, EchoPages::kPageOnly},
};

constexpr EchoRow kServices[] = {
    {"HVAC and HWS", Subtitle()},
    {"Heat generating system seasonal efficiency", Text("HEAT-SSEFF"), kThisZone,
     ReferenceServices},
    {"Cooling system seasonal energy efficiency ratio", Text("COOL-SSEER"), kThisZone,
     ReferenceServices},
    {"HWS",
     Text("DHW-GENERATOR"),
     kEchoBlank,
     nullptr,
     {},
     EchoPages::kBoth,
     "HWS Generator",
     "DHW-GENERATOR"},
    {"Deadleg length [m]", Text("DHW-PIPE-LEN")},
};

constexpr char kSupplyExtractFan[] = "Specific fan power for supply & extract [W/(l/s)]";
constexpr char kMechanicalSupplyExtractFan[] =
    "Specific fan power for mechanical supply & extract [W/(l/s)]";
constexpr char kDemandControlled[] = "Demand-controlled ventilation";
constexpr char kFlowRegulation[] = "Flow regulation type";

constexpr EchoRow kVentilation[] = {
    {"Ventilation and Exhaust", Subtitle()},
    {"Zonal ventilation type", Text("Q-V-TYPE")},
    // Block A: the user's building.
    {kSupplyExtractFan,
     Text("VENT-SFP"),
     kEchoBlank,
     OwnMechanical,
     {},
     EchoPages::kBoth,
     kMechanicalSupplyExtractFan},
    {kDemandControlled,
     Code("F-CTRL-VENT-DEM"),
     kEchoBlank,
     OwnMechanical,
     {},
     EchoPages::kPageOnly},
    {"Heat recovery system", Text("HEAT-REC-SYSTEM"), kEchoBlank, OwnMechanical},
    {"Heat recovery efficiency", Text("HEAT-REC-SEFF"), kEchoBlank, OwnMechanicalRecovery},
    {"Variable heat recovery efficiency", Code("HEAT-REC-VAR-EFF"), kEchoBlank,
     OwnMechanicalRecovery},
    // Block B: a generated building.
    {kSupplyExtractFan,
     Text("VENT-SFP"),
     kThisZone,
     ReferenceMechanical,
     {},
     EchoPages::kBoth,
     kMechanicalSupplyExtractFan},
    {kDemandControlled, Code("F-CTRL-VENT-DEM"), kEchoBlank, ReferenceMechanical},
    {kFlowRegulation, Code("FLOW-REGU-TYPE"), kEchoBlank, ReferenceMechanical},
    {"Heat recovery system", Text("HEAT-REC-SYSTEM"), kEchoBlank, ReferenceMechanical},
    {"Heat recovery efficiency", Text("HEAT-REC-SEFF"), kEchoBlank, ReferenceMechanicalRecovery},
    {"Variable heat recovery efficiency", Code("HEAT-REC-VAR-EFF"), kEchoBlank,
     ReferenceMechanicalRecovery},
    // Both buildings.
    {"Specific fan power for terminal units [W/(l/s)]", Text("SFP-TU"),
     "Applicable in the case of fan coil or VAV systems", MechanicalText},
    {kDemandControlled, Code("F-CTRL-VENT-DEM"), kEchoBlank, ZoneVentilation},
    {kFlowRegulation, Code("FLOW-REGU-TYPE"), kEchoBlank, RegulatedFlow},
    {"Night cooling", Code("NIGHT-COOLING")},
    {"Maximum hours of night cooling [hours/month]", Text("MAX-HOURS-NC"), kEchoBlank,
     NightCooling},
    {"Maximum air flow rate during night cooling hours [l/sm2]", Text("MAX-FLOW-NC"), kEchoBlank,
     NightCooling},
    {"Specific fan power for night cooling [W/(l/s)]", Text("SFP-NC"), kEchoBlank, NightCooling},
    {"Mechanical exhaust", Text("VENT-MECH-EXH")},
    {"Rate of mechanical exhaust [l/sm2]", Text("Q-V-M-EXH"), kEchoBlank, MechanicalExhaust},
    {"Specific fan power for mechanical exhaust [W/(l/s)]", Text("VENT-SFP-EXH"), kEchoBlank,
     MechanicalExhaust},
    {"Scope of extract system", Text("VENT-MECH-EXH-ZUL"), kEchoBlank, MechanicalExhaust},
    {"Destratification fans", Text("DESTRAT-FAN")},
    {"Activity requires high pressure drop air treatment", Text("HEPA-FILTER")},
};

constexpr EchoRow kLighting[] = {
    {"Lighting (General)", Subtitle()},
    {"Lighting information", Text("LIGHT-CASE")},
    {"Total Wattage [W]", Text("LIGHT-ACT-WATT"), kEchoBlank, DesignLighting},
    {"Design Illuminance [Lux]", Text("LIGHT-LUX-DESIGN"), kEchoBlank, DesignLighting},
    {"Lamp and ballast efficacy [Lumens/W]", Text("LAMP-BALLAST-EFF"), kEchoBlank, ChosenLighting},
    {"Light output ratio (LOR)", Text("LIGHT-OUTPUT-RATIO"), kEchoBlank, ChosenLighting},
    {"Lamp type", Text("LIGHT-TYPE"), kEchoBlank, LampType},
    {"Efficient lamps for display lighting", Text("LIGHT-DISPLAY-EFF")},
    {"Lamp and ballast efficacy for display lighting [Lumens/W]", Text("LAMP-BALLAST-EFF-DL"),
     kEchoBlank, DisplayEfficacy},
    {"Air-extracting luminaires", Derived(AirExtracting)},
};

constexpr EchoRow kControls[] = {
    {"Lighting (Controls)", Subtitle()},
    {"Light controls", Text("LIGHT-CONTROL")},
    {"Photoelectric options", Text("LIGHT-PHOTO-TYPE"), kEchoBlank, Photoelectric},
    {"Photoelectric back sensor", Text("LIGHT-PH-BACK"), kEchoBlank, Photoelectric},
    {"Photoelectric/Constant illuminance control parasitic power [W/m2]", Text("LIGHT-PARAS-PW"),
     kEchoBlank, ParasiticPower},
    {"Constant illuminance control", Text("CONSTANT-ILLUM")},
    {"Automatic daylight zoning", Code("LIGHT-DL-AUT-ZONE"), kEchoBlank, DaylightControl},
    {"Percentage area controlled [%]", Text("LIGHT-DL-AREA-PERC"), kEchoBlank, DaylightAreaGiven},
    {"Occupancy sensing", Text("LIGHT-OCC-SENS-T")},
    {"Occupancy sensing parasitic power [W/m2]", Text("LIGHT-PARAS-PW-OCC"), kEchoBlank,
     OccupancySensing},
    {"Time switching for display lighting", Text("LIGHT-TIME-SWITCH")},
};

// Global psi values by junction kind: with metal cladding, then without.
constexpr EchoRow kPsiMetalCladding[] = {
    {"Global Psi Values [W/mK] for Junctions Involving Metal Cladding", Subtitle()},
    {"Roof-Wall", Text("JNCT-ROOF-WALL-MC")},
    {"Wall-Ground floor", Text("JNCT-WALL-GRND-MC")},
    {"Wall-Wall (corner)", Text("JNCT-WALL-WALL-MC")},
    {"Wall-Floor (not ground floor)", Text("JNCT-WALL-FLR-MC")},
    {"Lintel above window or door", Text("JNCT-LINTEL-MC")},
    {"Sill below window", Text("JNCT-SILL-MC")},
    {"Jamb at window or door", Text("JNCT-JAMB-MC")},
};

constexpr EchoRow kPsi[] = {
    {"Global Psi Values [W/mK] for Junctions Not Involving Metal Cladding", Subtitle()},
    {"Roof-Wall", Text("JNCT-ROOF-WALL")},
    {"Wall-Ground floor", Text("JNCT-WALL-GRND")},
    {"Wall-Wall (corner)", Text("JNCT-WALL-WALL")},
    {"Wall-Floor (not ground floor)", Text("JNCT-WALL-FLR")},
    {"Lintel above window or door", Text("JNCT-LINTEL")},
    {"Sill below window", Text("JNCT-SILL")},
    {"Jamb at window or door", Text("JNCT-JAMB")},
};

} // namespace

std::string PROJECT::Report_CSVdr_zone(const int level, const int object, const int ordinal,
                                       const int count, PROJECTDefaults &, PROJECTTables &tables) {
  EchoSection s(*this, tables, EchoVariant::kActual, level, object,
                DataReflectionTitle(ordinal, count, " Zone"));
  s.Rows(kZoneGeneral);
  s.Rows(kServices);
  s.Rows(kVentilation);
  s.Rows(kLighting);
  s.Rows(kControls);
  s.Rows(kPsiMetalCladding);
  s.Rows(kPsi);
  return s.Str();
}

std::string PROJECT::Report_HTMdr_zone(const int level, const int object, PROJECTDefaults &,
                                       PROJECTTables &tables) {
  EchoSection s(EchoOutput::kPage, *this, tables, EchoVariant::kActual, level, object);
  s.Rows(kZoneGeneral);
  s.Rows(kServices);
  s.Rows(kVentilation);
  s.Rows(kLighting);
  s.Rows(kControls);
  s.Rows(kPsiMetalCladding);
  s.Rows(kPsi);
  return s.Closed();
}
