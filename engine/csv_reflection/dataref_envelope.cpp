// Envelope sections of the CSV data reflection: walls, doors, windows, their
// additional thermal bridges, constructions and glazings, one row per keyword.
// The HTML page's sections of these objects write the same rows; there the
// construction and glazing rows link to the tables of the objects they name.
#include "dataref_echo.h"
#include "dataref_rows.h"
#include "platform/numtext.h"
#include "project/PROJECT.h"

namespace {

using namespace echo;

// Shown in the comment column beside the two U-value rows, of ground floors and of windows.
constexpr char kAdjusted[] = "May include adjustments - see User Guide";
// Compared with the code id, whereas the position row itself shows the keyword's text.
constexpr int kNoShadingDevice = 3;    // SHADING-POSITION without a device
// List elements count from 0, so 1 picks the second.
constexpr int kThermalMassElement = 1; // CM: the second value (kJ/m2K)

// Both texts must match exactly, letter case included. TYPE is read only once TYPE-ENV has
// matched, and any other envelope loses the ground floor row altogether instead of showing it
// blank.
bool GroundFloor(const EchoSection &s) {
  return s.TextOf("TYPE-ENV") == "Floor or Ceiling" && s.TextOf("TYPE") == "Underground";
}
// Lets the colour and translucency rows through. The shading position and the transmission factor
// have no test and are written for a window without a device too.
bool ShadingDevice(const EchoSection &s) {
  return s.CodeIdOf("SHADING-POSITION") != kNoShadingDevice;
}
// Thermal mass Km of a construction: the second value of CM (kJ/m2K).
std::string ThermalMass(const EchoSection &s) {
  // Goes through the number and FormatNumber because a single element of the list is wanted; the
  // other rows show the keyword's text as the store gives it.
  return FormatNumber(s.ListElementOf("CM", kThermalMassElement));
}

// The CSV and page sections share this table, so a change of order, label or keyword shows in
// both. The link is the last column of a row, which is why the construction row spells out the
// defaults before it. Its empty braces stand for the generated value: they zero the form, which is
// kSame, so kSame must stay the first enumerator.
constexpr EchoRow kEnvelope[] = {
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Type of envelope", Text("TYPE-ENV")},
    {"Connects space to", Text("TYPE")},
    {"U-value for ground floor [W/m2K]", Text("U-VALUE"), kAdjusted, GroundFloor},
    {"Construction",
     Text("CONSTRUCTION"),
     kBlankText,
     nullptr,
     {},
     EchoPages::kBoth,
     nullptr,
     "CONSTRUCTION"},
    {"Envelope area [m2]", Text("AREA")},
    {"Orientation", Text("ORIENTATION")},
};

// No row has a test, so each door gets the same five lines. The construction keyword appears twice
// in its row: once for the text shown, once as the reference that the page resolves to a link.
constexpr EchoRow kDoor[] = {
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Type", Text("TYPE")},
    {"Construction",
     Text("CONSTRUCTION"),
     kBlankText,
     nullptr,
     {},
     EchoPages::kBoth,
     nullptr,
     "CONSTRUCTION"},
    {"Area [m2]", Text("AREA")},
};

// The glazing row links through GLASS as the construction rows do through CONSTRUCTION. The
// U-value row has its adjustment note but no test, so unlike the ground floor row of an envelope
// it is written for every window. With SHADING-POSITION at id 3 the table gives eleven lines,
// otherwise thirteen.
constexpr EchoRow kWindow[] = {
    {"Name", Name()},
    {"Multiplier", Text("MULTIPLIER")},
    {"Glazing Type", Text("GLASS"), kBlankText, nullptr, {}, EchoPages::kBoth, nullptr, "GLASS"},
    {"U-value for window inclination [W/m2K]", Text("U-VALUE"), kAdjusted},
    {"Area [m2]", Text("AREA")},
    {"Ratio between developed and projected area", Text("DEV-PROJ-RATIO")},
    {"Frame factor", Text("FRAME-FACTOR")},
    {"Aspect ratio", Text("ASPECT-RATIO")},
    {"Display window", Text("DISP-WIND")},
    {"Shading position", Text("SHADING-POSITION")},
    {"Shading colour", Text("SHADING-COLOUR"), kBlankText, ShadingDevice},
    {"Shading translucency", Text("SHADING-TRANSLUCENCY"), kBlankText, ShadingDevice},
    {"Transmission factor", Text("SHADING-FACTOR")},
};

// No name row.
constexpr EchoRow kThermalBridge[] = {
    {"Multiplier", Text("MULTIPLIER")},
    {"Thermal bridge length [m]", Text("L")},
    {"Thermal bridge Psi [W/mK]", Text("PSI")},
};

// One table serves the constructions of envelopes and doors alike, as the section title says. Km
// is the only derived row, since CM holds a list and just one of its elements belongs here.
constexpr EchoRow kConstruction[] = {
    {"Name", Name()},
    {"U-value [W/m2K]", Text("U-VALUE")},
    {"Km [kJ/m2K]", Derived(ThermalMass)},
    {"Contains metal cladding", Text("METAL-CLADDING")},
};

// Serves window and rooflight glazings alike. The U-value here is the glazing's own for vertical
// inclination; the one in the window table is read from the window object and is for its
// inclination.
constexpr EchoRow kGlazing[] = {
    {"Name", Name()},
    {"U-value for vertical inclination [W/m2K]", Text("U-VALUE")},
    {"Total solar energy transmittance for normal incidence", Text("TOT-SOL-TRANS")},
    {"Light transmissivity for normal incidence", Text("LIG-SOL-TRANS")},
};

} // namespace

// The title places the object in its list: ordinal 2 and count 5 give "2/5 Envelope". The blank
// that opens the kind text separates it from the numbers, so it must stay. Like the other sections
// here, this one is written as the actual twin, so a generated value column in these tables would
// not be read.
std::string PROJECT::Report_CSVdr_envelope(const int level, const int object, const int ordinal,
                                           const int count, PROJECTDefaults &,
                                           PROJECTTables &tables) {
  return EchoTable(*this, tables, kEnvelope, level, object,
                   DataReflectionTitle(ordinal, count, " Envelope"));
}

std::string PROJECT::Report_CSVdr_door(const int level, const int object, const int ordinal,
                                       const int count, PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTable(*this, tables, kDoor, level, object,
                   DataReflectionTitle(ordinal, count, " Door"));
}

std::string PROJECT::Report_CSVdr_window(const int level, const int object, const int ordinal,
                                         const int count, PROJECTDefaults &,
                                         PROJECTTables &tables) {
  return EchoTable(*this, tables, kWindow, level, object,
                   DataReflectionTitle(ordinal, count, " Window"));
}

// The table has no name row, so the title alone tells what the bridge belongs to: ordinal 1, count
// 2 and kind "Door" give "1/2 Door - Thermal Bridge". The kind comes without blanks, which are
// added here.
std::string PROJECT::Report_CSVdr_thermal_bridge(const int level, const int object,
                                                 const int ordinal, const int count,
                                                 const std::string &kind, PROJECTDefaults &,
                                                 PROJECTTables &tables) {
  return EchoTable(*this, tables, kThermalBridge, level, object,
                   DataReflectionTitle(ordinal, count, " " + kind + " - Thermal Bridge"));
}

std::string PROJECT::Report_CSVdr_envelope_construction(const int level, const int object,
                                                        const int ordinal, const int count,
                                                        PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTable(*this, tables, kConstruction, level, object,
                   DataReflectionTitle(ordinal, count, " Envelope/Door Construction"));
}

std::string PROJECT::Report_CSVdr_glazing(const int level, const int object, const int ordinal,
                                          const int count, PROJECTDefaults &,
                                          PROJECTTables &tables) {
  return EchoTable(*this, tables, kGlazing, level, object,
                   DataReflectionTitle(ordinal, count, " Window/Rooflight Construction"));
}

// Takes no ordinal or count because it writes no title. The result ends with the lines that close
// the table, so no further row can be appended to it.
std::string PROJECT::Report_HTMdr_envelope(const int level, const int object, PROJECTDefaults &,
                                           PROJECTTables &tables) {
  return EchoPageTable(*this, tables, kEnvelope, level, object);
}

std::string PROJECT::Report_HTMdr_door(const int level, const int object, PROJECTDefaults &,
                                       PROJECTTables &tables) {
  return EchoPageTable(*this, tables, kDoor, level, object);
}

std::string PROJECT::Report_HTMdr_window(const int level, const int object, PROJECTDefaults &,
                                         PROJECTTables &tables) {
  return EchoPageTable(*this, tables, kWindow, level, object);
}

// Neither a title nor a name row is written here, so the returned text does not say which object
// the bridge belongs to.
std::string PROJECT::Report_HTMdr_thermal_bridge(const int level, const int object,
                                                 PROJECTDefaults &, PROJECTTables &tables) {
  return EchoPageTable(*this, tables, kThermalBridge, level, object);
}

// Constructions and glazings get a title on the page, unlike envelopes, doors and windows, and so
// need their place in the list. The title goes in before the rows, and the table is closed after
// them.
std::string PROJECT::Report_HTMdr_envelope_construction(const int level, const int object,
                                                        const int ordinal, const int count,
                                                        PROJECTDefaults &, PROJECTTables &tables) {
  return EchoTitledPageTable(*this, tables, kConstruction, level, object, ordinal, count,
                             " Envelope/Door Construction");
}

// The kind text repeats the one of the CSV section, so both outputs title a glazing alike; change
// the two together.
std::string PROJECT::Report_HTMdr_glazing(const int level, const int object, const int ordinal,
                                          const int count, PROJECTDefaults &,
                                          PROJECTTables &tables) {
  return EchoTitledPageTable(*this, tables, kGlazing, level, object, ordinal, count,
                             " Window/Rooflight Construction");
}
