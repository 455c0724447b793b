// Envelope sections of the CSV data reflection: walls, doors, windows, their
// additional thermal bridges, constructions and glazings, one row per keyword.
#include <sstream>

#include "PROJECT.h"
#include "dataref_rows.h"
#include "platform/numtext.h"

namespace {

// Builds each envelope section as text: a builder creates a local EchoTable, whose constructor
// writes the title, then adds rows that read the object's keyword values from the project's ruvo,
// and returns the collected text. The order of the calls is the order of the rows. The project
// does the CSV formatting of titles and rows, so the table only supplies the level, label, value
// and comment. No builder writes to the project, and the defaults and tables arguments stay
// unnamed because no row draws on them.
constexpr char kBlank[] = " ";
constexpr char kAdjusted[] = "May include adjustments - see User Guide";
constexpr int kNoShadingDevice = 3;    // SHADING-POSITION without a device
constexpr int kThermalMassElement = 1; // CM: the second value (kJ/m2K)

// One echoed object: its title line, then one row per call, each with its line end.
class EchoTable {
public:
  // Writing the title here puts it ahead of every row, and a table that gets no rows still returns
  // its title line.
  EchoTable(const PROJECT &project, const int level, const int object, const std::string &title)
      : project_(project), level_(level), object_(object) {
    out_ << project_.Report_CSVdr_table_title(level_, title) << "\n";
  }

  // Takes a value that is already text, for rows that do not come straight from a keyword; Name
  // and Text both end here, so the line end is added in one place.
  void Row(const std::string &label, const std::string &value,
           const std::string &comment = kBlank) {
    out_ << project_.Report_CSVdr_table_row(level_, label, value, comment) << "\n";
  }
  void Name() { Row("Name", project_.ruvo.ObjectAt(object_).name); }
  void Text(const std::string &label, const char *keyword, const std::string &comment = kBlank) {
    Row(label, Value(keyword), comment);
  }
  // The same text serves for display and for the comparisons in the builders, so a condition tests
  // exactly what the row would show.
  std::string Value(const char *keyword) const { return project_.ruvo.Vtext(object_, keyword); }
  std::string Str() const { return out_.str(); }

private:
  // Held by reference, so the table must not outlive its project; each builder passes *this and
  // keeps the table on its own stack.
  const PROJECT &project_;
  int level_;
  int object_;
  std::ostringstream out_;
};

} // namespace

std::string PROJECT::Report_CSVdr_envelope(const int level, const int object, const int ordinal,
                                           const int count, PROJECTDefaults &, PROJECTTables &) {
  EchoTable t(*this, level, object, DataReflectionTitle(ordinal, count, " Envelope"));
  t.Name();
  t.Text("Multiplier", "MULTIPLIER");
  t.Text("Type of envelope", "TYPE-ENV");
  t.Text("Connects space to", "TYPE");
  // Both texts must match exactly, capitals and spaces included. "Floor or Ceiling" with
  // "Underground" adds the ground-floor row between the connection and the construction; the same
  // floor with any other TYPE gets no U-value row here.
  if (t.Value("TYPE-ENV") == "Floor or Ceiling" && t.Value("TYPE") == "Underground")
    t.Text("U-value for ground floor [W/m2K]", "U-VALUE", kAdjusted);
  t.Text("Construction", "CONSTRUCTION");
  t.Text("Envelope area [m2]", "AREA");
  t.Text("Orientation", "ORIENTATION");
  return t.Str();
}

std::string PROJECT::Report_CSVdr_door(const int level, const int object, const int ordinal,
                                       const int count, PROJECTDefaults &, PROJECTTables &) {
  EchoTable t(*this, level, object, DataReflectionTitle(ordinal, count, " Door"));
  t.Name();
  t.Text("Multiplier", "MULTIPLIER");
  t.Text("Type", "TYPE");
  t.Text("Construction", "CONSTRUCTION");
  t.Text("Area [m2]", "AREA");
  return t.Str();
}

std::string PROJECT::Report_CSVdr_window(const int level, const int object, const int ordinal,
                                         const int count, PROJECTDefaults &, PROJECTTables &) {
  EchoTable t(*this, level, object, DataReflectionTitle(ordinal, count, " Window"));
  t.Name();
  t.Text("Multiplier", "MULTIPLIER");
  t.Text("Glazing Type", "GLASS");
  t.Text("U-value for window inclination [W/m2K]", "U-VALUE", kAdjusted);
  t.Text("Area [m2]", "AREA");
  t.Text("Ratio between developed and projected area", "DEV-PROJ-RATIO");
  t.Text("Frame factor", "FRAME-FACTOR");
  t.Text("Aspect ratio", "ASPECT-RATIO");
  t.Text("Display window", "DISP-WIND");
  t.Text("Shading position", "SHADING-POSITION");
  // Compares the code id, not the displayed text. Id 3 leaves out colour and translucency, while
  // any other id writes both; the transmission factor below is written in either case.
  if (ruvo.Vcodid(object, "SHADING-POSITION") != kNoShadingDevice) {
    t.Text("Shading colour", "SHADING-COLOUR");
    t.Text("Shading translucency", "SHADING-TRANSLUCENCY");
  }
  t.Text("Transmission factor", "SHADING-FACTOR");
  return t.Str();
}

std::string PROJECT::Report_CSVdr_thermal_bridge(const int level, const int object,
                                                 const int ordinal, const int count,
                                                 const std::string &kind, PROJECTDefaults &,
                                                 PROJECTTables &) {
  // The kind becomes part of the title: "Door" gives the title text " Door - Thermal Bridge".
  // There is no Name row, so the title alone tells which sort of element the bridge belongs to.
  EchoTable t(*this, level, object,
              DataReflectionTitle(ordinal, count, " " + kind + " - Thermal Bridge"));
  t.Text("Multiplier", "MULTIPLIER");
  t.Text("Thermal bridge length [m]", "L");
  t.Text("Thermal bridge Psi [W/mK]", "PSI");
  return t.Str();
}

std::string PROJECT::Report_CSVdr_envelope_construction(const int level, const int object,
                                                        const int ordinal, const int count,
                                                        PROJECTDefaults &, PROJECTTables &) {
  EchoTable t(*this, level, object,
              DataReflectionTitle(ordinal, count, " Envelope/Door Construction"));
  t.Name();
  t.Text("U-value [W/m2K]", "U-VALUE");
  // CM is read here as a list of numbers, so one element is picked by index and formatted before
  // it goes to Row; Text would ask for the keyword's text instead.
  t.Row("Km [kJ/m2K]", FormatNumber(ruvo.V1lnum(object, "CM", kThermalMassElement)));
  t.Text("Contains metal cladding", "METAL-CLADDING");
  return t.Str();
}

std::string PROJECT::Report_CSVdr_glazing(const int level, const int object, const int ordinal,
                                          const int count, PROJECTDefaults &, PROJECTTables &) {
  EchoTable t(*this, level, object,
              DataReflectionTitle(ordinal, count, " Window/Rooflight Construction"));
  t.Name();
  t.Text("U-value for vertical inclination [W/m2K]", "U-VALUE");
  t.Text("Total solar energy transmittance for normal incidence", "TOT-SOL-TRANS");
  t.Text("Light transmissivity for normal incidence", "LIG-SOL-TRANS");
  return t.Str();
}
