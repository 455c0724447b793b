// The message's report header and technical information.
#include <cmath>

#include "PROJECT.h"
#include "common/buildingtype.h"
#include "store/valuetext.h"
#include "xml_escape.h"
#include "xml_lines.h"

namespace qorgen {

namespace {

// kT1 to kT4 give one tab per nesting level. The four leads after them mix tabs and blanks, and
// like the tabs they become part of the message text.
constexpr const char *kT1 = "\t";
constexpr const char *kT2 = "\t\t";
constexpr const char *kT3 = "\t\t\t";
constexpr const char *kT4 = "\t\t\t\t";
constexpr const char *kMprns = "           "; // 11 blanks
constexpr const char *kMprn = "\t\t\t   ";
constexpr const char *kClient = "\t\t    ";
constexpr const char *kClientValue = "\t\t\t    ";

// The building level: the code word after its first six characters
// ("Level 3" gives "3"); "Undefined" as it is; a shorter word gives nothing.
std::string BuildingLevel(const std::string &level) {
  if (level == "Undefined")
    return level;
  // A word of exactly six characters, such as a bare "Level ", has nothing after the prefix and
  // gives an empty text.
  return level.size() > 6 ? level.substr(6) : std::string();
}

} // namespace

// Builds the whole Report-Header element from the GENERAL object and the first QOR object. The
// certificate flag changes one value only, the Report-Type.
std::string PROJECT::XML_Report_Header(const bool certificate) const {
  const int g = general_index;
  // front() on an empty deque is undefined, so at least one QOR record must exist before this
  // call.
  const int q = qors.front().object_index;
  // Free text goes through here so that a name such as "A & B" is written as "A &amp; B" and
  // cannot break the markup.
  const auto escaped = [&](const int object, const char *keyword) {
    return StripXMLQuotes(store.Vtext(object, keyword));
  };
  std::string out;
  XmlFrameLine(out, kT1, "Report-Header");
  XmlValueLine(out, kT2, "Project-Name", escaped(g, "P-NAME"));
  XmlValueLine(out, kT2, "Issue-Date", issue_date);
  XmlValueLine(out, kT2, "Report-Type", certificate ? "1" : "2");
  XmlValueLine(out, kT2, "Valid-Until", valid_until_date);
  XmlValueLine(out, kT2, "Construction-Year", store.Vtext(g, "XML-CONS-YEAR"));
  // Takes the same member as Issue-Date above, so the two dates in the header are equal.
  XmlValueLine(out, kT2, "Registration-Date", issue_date);
  XmlValueLine(out, kT2, "Status", "entered");

  XmlFrameLine(out, kT2, "Energy-Assessor");
  XmlValueLine(out, kT3, "Assessor-Number", store.Vtext(g, "C-REG-NUMBER"));
  XmlValueLine(out, kT3, "Name", escaped(g, "C-NAME"));
  XmlValueLine(out, kT3, "Telephone", escaped(g, "C-TELEPHONE"));
  XmlValueLine(out, kT3, "Address", escaped(g, "C-ADDRESS"));
  XmlValueLine(out, kT3, "County", escaped(g, "C-COUNTY"));
  XmlValueLine(out, kT3, "Eircode", escaped(g, "C-POSTCODE"));
  XmlValueLine(out, kT3, "Accreditation-Scheme-Name", escaped(g, "C-ACCRED-SCHEME"));
  XmlValueLine(out, kT3, "Trading-Address", escaped(g, "C-EMP-TRAD-ADDRESS"));
  XmlValueLine(out, kT3, "Company-Name", escaped(g, "C-EMP-TRAD-NAME"));
  XmlValueLine(out, kT3, "Company-Number", escaped(g, "C-EMP-TRAD-NUMBER"));
  XmlValueLine(out, kT3, "Status", "Registered");
  XmlFrameLine(out, kT2, "/Energy-Assessor");

  XmlFrameLine(out, kT2, "Property-Details");
  XmlValueLine(out, kT3, "Location-Description", escaped(g, "B-LOC-DESCRIPTION"));
  XmlFrameLine(out, kMprns, "MPRNs");
  // Writes one line per entry of the MPRN list, in list order. An empty list leaves just the
  // enclosing MPRNs pair.
  for (const std::string &mprn : store.Vltext(g, "MPRN"))
    XmlValueLine(out, kMprn, "MPRN", mprn);
  XmlFrameLine(out, kMprns, "/MPRNs");
  XmlFrameLine(out, kT3, "Property-Address");
  XmlValueLine(out, kT4, "Address-Line-1", escaped(g, "B-ADDRESS-0"));
  XmlValueLine(out, kT4, "Address-Line-2", escaped(g, "B-ADDRESS-1"));
  XmlValueLine(out, kT4, "Address-Line-3", escaped(g, "B-ADDRESS-2"));
  XmlValueLine(out, kT4, "Address-Line-4", escaped(g, "B-ADDRESS-3"));
  XmlValueLine(out, kT4, "County", escaped(g, "B-ADDRESS-4"));
  XmlValueLine(out, kT4, "Eircode", escaped(g, "B-POSTCODE"));
  XmlFrameLine(out, kT3, "/Property-Address");
  XmlValueLine(out, kT3, "Property-Type", BuildingTypeText(store.Vcodid(g, "B-TYPE")));
  // The complexity is the full NOS-LEVEL word from the rating object. XML_Report_Technical_Info
  // writes the same keyword as Building-Level, but cut down to what follows the prefix.
  XmlValueLine(out, kT3, "Building-Complexity", store.Vcod(q, "NOS-LEVEL"));
  XmlFrameLine(out, kClient, "Client");
  XmlValueLine(out, kClientValue, "Name", escaped(g, "O-NAME"));
  XmlValueLine(out, kClientValue, "Telephone", escaped(g, "O-TELEPHONE"));
  XmlValueLine(out, kClientValue, "Address", escaped(g, "O-ADDRESS"));
  XmlValueLine(out, kClientValue, "County", escaped(g, "O-COUNTY"));
  XmlValueLine(out, kClientValue, "Eircode", escaped(g, "O-POSTCODE"));
  XmlFrameLine(out, kClient, "/Client");
  XmlFrameLine(out, kT2, "/Property-Details");

  XmlFrameLine(out, kT2, "Calculation-Details");
  const std::string methodology = escaped(g, "INTERFACE");
  // Name and version are escaped separately and joined by one blank, which stays at the end when
  // the version is empty.
  XmlValueLine(out, kT3, "Methodology", methodology + " " + escaped(g, "INTERFACE-VERSION"));
  const std::string tool = escaped(g, "CENGINE");
  const std::string engineVersion = escaped(g, "CENGINE-VERSION");
  XmlValueLine(out, kT3, "Calculation-Tool", tool + " " + engineVersion);
  XmlValueLine(out, kT3, "Inspection-Type", "Physical");
  const std::string stage = escaped(q, "QOR-STAGE");
  // The stage is read from the rating object, while the version after it is the engine's, from the
  // general object, as in Calculation-Tool.
  XmlValueLine(out, kT3, "Stage-of-Analysis", stage + " " + escaped(g, "CENGINE-VERSION"));
  XmlFrameLine(out, kT2, "/Calculation-Details");
  XmlFrameLine(out, kT1, "/Report-Header");
  return out;
}

// Builds the Technical-Information element on its own, for the caller to place. It also reads the
// first QOR object, so qors must not be empty here either.
std::string PROJECT::XML_Report_Technical_Info(const bool with_fuel) const {
  const int q = qors.front().object_index;
  std::string out;
  XmlFrameLine(out, kT2, "Technical-Information");
  // The fuel line is the only part that depends on the flag; without it the element starts at
  // Building-Environment.
  if (with_fuel)
    XmlValueLine(out, kT3, "Main-Heating-Fuel", store.Vcod(q, "MAIN-FUEL-TYPE"));
  XmlValueLine(out, kT3, "Building-Environment", store.Vcod(q, "BUILDING-ENVIRONMENT"));
  // floor area, m2, to the whole number (halves away from zero)
  XmlValueLine(out, kT3, "Floor-Area",
               NumberText(std::round(store.Vnum(general_index, "BUILDING-AREA"))));
  // For the word "Level 3" this writes 3, where Building-Complexity in the header keeps the whole
  // word.
  XmlValueLine(out, kT3, "Building-Level", BuildingLevel(store.Vtext(q, "NOS-LEVEL")));
  XmlFrameLine(out, kT2, "/Technical-Information");
  return out;
}

} // namespace qorgen
