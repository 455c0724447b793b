// Zone section of the CSV data reflection: the inputs of one thermal zone in
// seven groups, the ventilation rows chosen by the kind of building. The HTML
// page's zone section writes the same rows.
#include "building_kind.h"
#include "dataref_echo.h"
#include "dataref_rows.h"
#include "junction_keywords.h"
#include "project/PROJECT.h"
#include "records/code_ids.h"
#include "zone/service_strategy.h"
#include "zone_activity_name.h"

namespace {

using namespace echo;

// Matched against the text as well as the code of Q-V-TYPE, depending on the condition, so it has
// to equal both spellings.
constexpr char kMechanical[] = "Mechanical";
constexpr char kOwnVentilation[] = "ZONE";
// Goes into the comment column of the rows that echo a generated building's system values, to mark
// them as values for this zone.
constexpr char kThisZone[] = "Applicable to this zone";

// Looks at the project's general object, not at the zone, so the answer is the same for each zone
// of a project. It decides between the ventilation rows of block A and those of block B.
bool GeneratedWord(const EchoSection &s) {
  return BuildingWord(s.Project().ruvo, s.Project().generalIndex) == kGeneratedBuildingWord;
}

// Also a property of the run, read from the compliance object through ShellAndCoreId. Either all
// zones show the fit-out row or none does.
bool FitOut(const EchoSection &s) { return s.ShellAndCoreId() == kShellAndCore; }

// A zone of a generated building that is conditioned.
bool ReferenceServices(const EchoSection &s) {
  // Unconditioned zones are left out because they have no heating or cooling system whose
  // efficiency could be shown.
  return GeneratedWord(s) && s.NumberOf("SERVICE-STRATEGY") != kUnconditionedStrategy;
}

// Block A: the user's building, a zone with its own mechanical ventilation.
bool OwnMechanical(const EchoSection &s) {
  // All three parts must hold. The negated GeneratedWord makes block A and block B exclude each
  // other, so the labels they share are not written once from each.
  return !GeneratedWord(s) && s.TextOf("VENT-ZONE-HVAC") == kOwnVentilation &&
         s.TextOf("Q-V-TYPE") == kMechanical;
}
// Builds on OwnMechanical, so the efficiency rows cannot appear without the heat recovery system
// row above them.
bool OwnMechanicalRecovery(const EchoSection &s) {
  return OwnMechanical(s) && s.TextOf("HEAT-REC-SYSTEM") != kNoHeatRecoveryText;
}

// Block B: a generated building, a mechanically ventilated zone.
bool ReferenceMechanical(const EchoSection &s) {
  // Unlike block A it does not ask where the ventilation comes from. It reads the code of
  // Q-V-TYPE, while OwnMechanical reads the text.
  return GeneratedWord(s) && s.CodeOf("Q-V-TYPE") == kMechanical;
}
// Narrows block B as OwnMechanicalRecovery narrows block A: the system row stays and the two
// efficiency rows go when there is no heat recovery.
bool ReferenceMechanicalRecovery(const EchoSection &s) {
  return ReferenceMechanical(s) && s.TextOf("HEAT-REC-SYSTEM") != kNoHeatRecoveryText;
}

// Has no test of the building, so the terminal unit row can appear beside either block.
bool MechanicalText(const EchoSection &s) { return s.TextOf("Q-V-TYPE") == kMechanical; }
bool ZoneVentilation(const EchoSection &s) { return s.CodeOf("VENT-ZONE-HVAC") == kOwnVentilation; }
// Flow regulation is shown only where ventilation is set in the zone and demand control works by
// occupancy or gas sensing. With another kind of demand control the demand row stays and this one
// is dropped.
bool RegulatedFlow(const EchoSection &s) {
  if (!ZoneVentilation(s))
    return false;
  const int demand = s.CodeIdOf("F-CTRL-VENT-DEM");
  return demand == kDemandByOccupancy || demand == kDemandByGasSensing;
}
// Governs the three rows of hours, flow rate and fan power. The "Night cooling" row itself is
// written in either case, so the choice stays visible.
bool NightCooling(const EchoSection &s) { return s.CodeIdOf("NIGHT-COOLING") == kNightCooling; }
bool MechanicalExhaust(const EchoSection &s) { return s.TextOf("VENT-MECH-EXH") == kYesText; }

// DESIGN and CHOSEN are different values of one keyword, so a zone shows either wattage and
// illuminance or efficacy and light output ratio, never both. With another value it shows neither
// pair.
bool DesignLighting(const EchoSection &s) { return s.TextOf("LIGHT-CASE") == "DESIGN"; }
bool ChosenLighting(const EchoSection &s) { return s.TextOf("LIGHT-CASE") == "CHOSEN"; }
// The user's building: by lamp type, or a run that is not without a certificate.
bool LampType(const EchoSection &s) {
  // The user's building is required in either case. After that, UNKNOWN lighting is enough, and so
  // is any run whose id is not kNoCertificate. A CHOSEN zone in such a run therefore shows its
  // lamp type beside the efficacy rows.
  return s.ActualBuilding() &&
         (s.TextOf("LIGHT-CASE") == "UNKNOWN" || s.RunCertificateId() != kNoCertificate);
}
bool DisplayEfficacy(const EchoSection &s) { return s.TextOf("LIGHT-DISPLAY-EFF") == kYesText; }
// Air-extracting luminaires: a lighting gain factor other than exactly 1.
std::string AirExtracting(const EchoSection &s) {
  // The comparison is exact: a factor of 1 gives "NO" and 0.9 gives "YES". A factor only a
  // rounding step away from 1 also counts as extracting.
  return s.NumberOf("LIGHT-GAIN-F") == 1 ? "NO" : "YES";
}

// BOTH has to be listed, since it includes photoelectric control. Leaving it out would hide the
// sensor rows for such zones.
bool Photoelectric(const EchoSection &s) {
  const std::string control = s.TextOf("LIGHT-CONTROL");
  return control == "PHOTOELECTRIC" || control == "BOTH";
}
// Wider than Photoelectric because the row covers the parasitic power of either control. Constant
// illuminance alone is enough to show it.
bool ParasiticPower(const EchoSection &s) {
  return Photoelectric(s) || s.TextOf("CONSTANT-ILLUM") == kYesText;
}
// Accepts each id except the one for no control, whereas Photoelectric names the texts it accepts.
// Daylight zoning can therefore show where the photoelectric rows do not.
bool DaylightControl(const EchoSection &s) {
  return s.CodeIdOf("LIGHT-CONTROL") != kNoLightingControl;
}
// The percentage needs both a lighting control and a zoning id that says the area is given, so it
// does not appear without the zoning row above it.
bool DaylightAreaGiven(const EchoSection &s) {
  return DaylightControl(s) && s.CodeIdOf("LIGHT-DL-AUT-ZONE") == kDaylightAreaGiven;
}
bool OccupancySensing(const EchoSection &s) {
  return s.CodeIdOf("LIGHT-OCC-SENS-T") != kNoOccupancySensor;
}

// The activity's name as typed: quoted on the CSV file only where the cell
// needs it.
std::string ActivityName(const EchoSection &s) {
  // The CSV row writer appends values as they are, so a name such as Office, open plan would spill
  // into the comment column. CsvCell puts it in quotes for the file. The page gets the plain name,
  // where those quotes would show as text.
  const std::string name = ZoneActivityName(s.Project(), s.Object());
  return s.OnPage() ? name : CsvCell(name);
}

// "Fit-out area" is listed twice on purpose: the file takes the text of the keyword and the page
// takes its code. Both rows share one condition, so each output has at most one of them.
constexpr EchoRow kZoneGeneral[] = {
    {"General", Subtitle()},
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Activity", Derived(ActivityName)},
    {"Area [m2]", Text("AREA")},
    {"Height [m]", Text("HEIGHT")},
    {"Air permeability at 50pa [m3/hm2]", Text("Q50-INF")},
    {"Fit-out area", Text("SHELL-ASSUMED"), kBlankText, FitOut, {}, EchoPages::kCsvOnly},
    {"Fit-out area", Code("SHELL-ASSUMED"), kBlankText, FitOut, {}, EchoPages::kPageOnly},
};

// The null condition and the empty braces in the HWS row only fill the positions before the page
// setting and the second label. The row is written with no condition of its own.
constexpr EchoRow kServices[] = {
    {"HVAC and HWS", Subtitle()},
    {"Heat generating system seasonal efficiency", Text("HEAT-SSEFF"), kThisZone,
     ReferenceServices},
    {"Cooling system seasonal energy efficiency ratio", Text("COOL-SSEER"), kThisZone,
     ReferenceServices},
    {"HWS",
     Text("DHW-GENERATOR"),
     kBlankText,
     nullptr,
     {},
     EchoPages::kBoth,
     "HWS Generator",
     "DHW-GENERATOR"},
    {"Deadleg length [m]", Text("DHW-PIPE-LEN")},
};

// Named once because block A and block B print the same label. Rewording it here keeps both in
// step.
constexpr char kSupplyExtractFan[] = "Specific fan power for supply & extract [W/(l/s)]";
// The second label given to the supply and extract fan rows, used in both blocks like the first.
constexpr char kMechanicalSupplyExtractFan[] =
    "Specific fan power for mechanical supply & extract [W/(l/s)]";
constexpr char kDemandControlled[] = "Demand-controlled ventilation";
constexpr char kFlowRegulation[] = "Flow regulation type";

// Several labels occur more than once, each time under another condition, comment or page setting.
// Before a condition is changed, look at the other rows with the same label, or a line may vanish
// or come twice. Row order is output order.
constexpr EchoRow kVentilation[] = {
    {"Ventilation and Exhaust", Subtitle()},
    {"Zonal ventilation type", Text("Q-V-TYPE")},
    // Block A: the user's building.
    {kSupplyExtractFan,
     Text("VENT-SFP"),
     kBlankText,
     OwnMechanical,
     {},
     EchoPages::kBoth,
     kMechanicalSupplyExtractFan},
    {kDemandControlled,
     Code("F-CTRL-VENT-DEM"),
     kBlankText,
     OwnMechanical,
     {},
     EchoPages::kPageOnly},
    {"Heat recovery system", Text("HEAT-REC-SYSTEM"), kBlankText, OwnMechanical},
    {"Heat recovery efficiency", Text("HEAT-REC-SEFF"), kBlankText, OwnMechanicalRecovery},
    {"Variable heat recovery efficiency", Code("HEAT-REC-VAR-EFF"), kBlankText,
     OwnMechanicalRecovery},
    // Block B: a generated building.
    {kSupplyExtractFan,
     Text("VENT-SFP"),
     kThisZone,
     ReferenceMechanical,
     {},
     EchoPages::kBoth,
     kMechanicalSupplyExtractFan},
    {kDemandControlled, Code("F-CTRL-VENT-DEM"), kBlankText, ReferenceMechanical},
    {kFlowRegulation, Code("FLOW-REGU-TYPE"), kBlankText, ReferenceMechanical},
    {"Heat recovery system", Text("HEAT-REC-SYSTEM"), kBlankText, ReferenceMechanical},
    {"Heat recovery efficiency", Text("HEAT-REC-SEFF"), kBlankText, ReferenceMechanicalRecovery},
    {"Variable heat recovery efficiency", Code("HEAT-REC-VAR-EFF"), kBlankText,
     ReferenceMechanicalRecovery},
    // Both buildings.
    {"Specific fan power for terminal units [W/(l/s)]", Text("SFP-TU"),
     "Applicable in the case of fan coil or VAV systems", MechanicalText},
    {kDemandControlled, Code("F-CTRL-VENT-DEM"), kBlankText, ZoneVentilation},
    {kFlowRegulation, Code("FLOW-REGU-TYPE"), kBlankText, RegulatedFlow},
    {"Night cooling", Code("NIGHT-COOLING")},
    {"Maximum hours of night cooling [hours/month]", Text("MAX-HOURS-NC"), kBlankText,
     NightCooling},
    {"Maximum air flow rate during night cooling hours [l/sm2]", Text("MAX-FLOW-NC"), kBlankText,
     NightCooling},
    {"Specific fan power for night cooling [W/(l/s)]", Text("SFP-NC"), kBlankText, NightCooling},
    {"Mechanical exhaust", Text("VENT-MECH-EXH")},
    {"Rate of mechanical exhaust [l/sm2]", Text("Q-V-M-EXH"), kBlankText, MechanicalExhaust},
    {"Specific fan power for mechanical exhaust [W/(l/s)]", Text("VENT-SFP-EXH"), kBlankText,
     MechanicalExhaust},
    {"Scope of extract system", Text("VENT-MECH-EXH-ZUL"), kBlankText, MechanicalExhaust},
    {"Destratification fans", Text("DESTRAT-FAN")},
    {"Activity requires high pressure drop air treatment", Text("HEPA-FILTER")},
};

// The three conditional groups follow LIGHT-CASE, whose own row comes first without a condition.
// "Air-extracting luminaires" has no keyword to echo: AirExtracting turns the gain factor into YES
// or NO.
constexpr EchoRow kLighting[] = {
    {"Lighting (General)", Subtitle()},
    {"Lighting information", Text("LIGHT-CASE")},
    {"Total Wattage [W]", Text("LIGHT-ACT-WATT"), kBlankText, DesignLighting},
    {"Design Illuminance [Lux]", Text("LIGHT-LUX-DESIGN"), kBlankText, DesignLighting},
    {"Lamp and ballast efficacy [Lumens/W]", Text("LAMP-BALLAST-EFF"), kBlankText, ChosenLighting},
    {"Light output ratio (LOR)", Text("LIGHT-OUTPUT-RATIO"), kBlankText, ChosenLighting},
    {"Lamp type", Text("LIGHT-TYPE"), kBlankText, LampType},
    {"Efficient lamps for display lighting", Text("LIGHT-DISPLAY-EFF")},
    {"Lamp and ballast efficacy for display lighting [Lumens/W]", Text("LAMP-BALLAST-EFF-DL"),
     kBlankText, DisplayEfficacy},
    {"Air-extracting luminaires", Derived(AirExtracting)},
};

// Choices such as the control type and the sensor type are written without a condition, and the
// details that depend on them follow only when they apply. "Automatic daylight zoning" prints the
// code of its keyword, the other value rows print texts.
constexpr EchoRow kControls[] = {
    {"Lighting (Controls)", Subtitle()},
    {"Light controls", Text("LIGHT-CONTROL")},
    {"Photoelectric options", Text("LIGHT-PHOTO-TYPE"), kBlankText, Photoelectric},
    {"Photoelectric back sensor", Text("LIGHT-PH-BACK"), kBlankText, Photoelectric},
    {"Photoelectric/Constant illuminance control parasitic power [W/m2]", Text("LIGHT-PARAS-PW"),
     kBlankText, ParasiticPower},
    {"Constant illuminance control", Text("CONSTANT-ILLUM")},
    {"Automatic daylight zoning", Code("LIGHT-DL-AUT-ZONE"), kBlankText, DaylightControl},
    {"Percentage area controlled [%]", Text("LIGHT-DL-AREA-PERC"), kBlankText, DaylightAreaGiven},
    {"Occupancy sensing", Text("LIGHT-OCC-SENS-T")},
    {"Occupancy sensing parasitic power [W/m2]", Text("LIGHT-PARAS-PW-OCC"), kBlankText,
     OccupancySensing},
    {"Time switching for display lighting", Text("LIGHT-TIME-SWITCH")},
};

// Global psi values by junction kind: with metal cladding, then without.
constexpr EchoRow kPsiMetalCladding[] = {
    {"Global Psi Values [W/mK] for Junctions Involving Metal Cladding", Subtitle()},
    {"Roof-Wall", Text(kJunctionKeywords[0].psiMetalClad)},
    {"Wall-Ground floor", Text(kJunctionKeywords[1].psiMetalClad)},
    {"Wall-Wall (corner)", Text(kJunctionKeywords[2].psiMetalClad)},
    {"Wall-Floor (not ground floor)", Text(kJunctionKeywords[3].psiMetalClad)},
    {"Lintel above window or door", Text(kJunctionKeywords[4].psiMetalClad)},
    {"Sill below window", Text(kJunctionKeywords[5].psiMetalClad)},
    {"Jamb at window or door", Text(kJunctionKeywords[6].psiMetalClad)},
};

// The index ties each label to its entry in kJunctionKeywords, so reordering that array would put
// values under the wrong labels without an error. The metal cladding table uses the same indices
// with the other keyword of each entry.
constexpr EchoRow kPsi[] = {
    {"Global Psi Values [W/mK] for Junctions Not Involving Metal Cladding", Subtitle()},
    {"Roof-Wall", Text(kJunctionKeywords[0].psi)},
    {"Wall-Ground floor", Text(kJunctionKeywords[1].psi)},
    {"Wall-Wall (corner)", Text(kJunctionKeywords[2].psi)},
    {"Wall-Floor (not ground floor)", Text(kJunctionKeywords[3].psi)},
    {"Lintel above window or door", Text(kJunctionKeywords[4].psi)},
    {"Sill below window", Text(kJunctionKeywords[5].psi)},
    {"Jamb at window or door", Text(kJunctionKeywords[6].psi)},
};

} // namespace

std::string PROJECT::Report_CSVdr_zone(const int level, const int object, const int ordinal,
                                       const int count, PROJECTDefaults &, PROJECTTables &tables) {
  // Constructing the section already writes the title line, so the tables must come after it. The
  // variant is fixed as kActual. Generated buildings are told apart by GeneratedWord in the
  // conditions instead.
  EchoSection s(*this, tables, EchoVariant::kActual, level, object,
                DataReflectionTitle(ordinal, count, " Zone"));
  // The calls set the order of the seven groups. Each condition is asked with this same section,
  // so all rows read the inputs of one zone.
  s.Rows(kZoneGeneral);
  s.Rows(kServices);
  s.Rows(kVentilation);
  s.Rows(kLighting);
  s.Rows(kControls);
  s.Rows(kPsiMetalCladding);
  s.Rows(kPsi);
  return s.Str();
}

// Repeats the list of tables from Report_CSVdr_zone. A group added to one function must be added
// to the other, or the page and the file no longer show the same inputs.
std::string PROJECT::Report_HTMdr_zone(const int level, const int object, PROJECTDefaults &,
                                       PROJECTTables &tables) {
  // The kPage argument selects page output, which ActivityName sees through OnPage. No title is
  // passed, as this function receives no ordinal or count.
  EchoSection s(EchoOutput::kPage, *this, tables, EchoVariant::kActual, level, object);
  s.Rows(kZoneGeneral);
  s.Rows(kServices);
  s.Rows(kVentilation);
  s.Rows(kLighting);
  s.Rows(kControls);
  s.Rows(kPsiMetalCladding);
  s.Rows(kPsi);
  // Ends with Closed, where the CSV function returns Str.
  return s.Closed();
}
