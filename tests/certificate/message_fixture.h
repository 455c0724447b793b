/*
 * Builds the input text for message tests and loads it into a PROJECT. LoadMessage ties the parts
 * together: it appends the audit objects to a Fixture, writes and loads the file, then sets the
 * dates and store values by hand, which has to come after loading. A test can alter the Fixture
 * before passing it in. The order of the audit objects matters, because a system's text names no
 * building and only its place after one ties the two together. Replaced and Golden help to vary a
 * text and to read a stored expected one.
 */
#pragma once
#include <string>

#include "qorgen_fixture.h"
#include "textformat/filetext.h"

namespace qorgen_test {

// Administrative and technical data of a message: free texts with markup
// characters, a byte above 127 and double quotes inside.
inline Fixture MessageFixture() {
  Fixture f;
  f.buildingData = 0;
  // The escape \xE9 in C-NAME ends at the backslash after it. With the B of Brien directly behind,
  // the compiler would read that letter as one more hex digit.
  f.generalMore =
      "  P-NAME = \"Smith & Sons' Shop\"\n"
      "  MPRN = { \"012345678901\", \"109876543210\" }\n"
      "  C-REG-NUMBER = \"012345\"\n  C-EMP-TRAD-NUMBER = \"000000\"\n"
      "  XML-CONS-YEAR = \"1998\"\n"
      "  C-NAME = \"Ann O\xE9\"\"Brien\"\n  C-TELEPHONE = \"01 234 5678\"\n"
      "  C-ADDRESS = \"1 Main St <rear>\"\n  C-COUNTY = \"Dublin\"\n  C-POSTCODE = \"D01 X2Y3\"\n"
      "  C-ACCRED-SCHEME = \"Scheme\"\n  C-EMP-TRAD-ADDRESS = \"2 Side St\"\n"
      "  C-EMP-TRAD-NAME = \"Assess Ltd\"\n  B-LOC-DESCRIPTION = \"Ground floor\"\n"
      "  B-ADDRESS-0 = \"Unit 4\"\n  B-ADDRESS-1 = \"Park Road\"\n  B-ADDRESS-2 = \"Town\"\n"
      "  B-ADDRESS-3 = \"Area\"\n  B-ADDRESS-4 = \"Cork\"\n  B-POSTCODE = \"T12 AB34\"\n"
      "  O-NAME = \"Owner\"\n  O-TELEPHONE = \"021 000\"\n  O-ADDRESS = \"3 Quay\"\n"
      "  O-COUNTY = \"Cork\"\n  O-POSTCODE = \"T12 CD56\"\n"
      "  INTERFACE = \"TARNO\"\n  INTERFACE-VERSION = \"2.1\"\n"
      "  CENGINE = \"KORVALIE\"\n  CENGINE-VERSION = \"5.0.3\"\n";
  f.qorMore = "  NOS-LEVEL = Level 4\n  MAIN-FUEL-TYPE = Natural Gas\n"
              "  BUILDING-ENVIRONMENT = Air Conditioning\n";
  return f;
}

// One audit building: its analysis, U-values when given, activity list.
inline std::string AuditBuilding(const std::string &name, const std::string &analysis,
                                 const std::string &more) {
  std::string text = "\"" + name + "\" = BUILDING-DATA\n  ANALYSIS = " + analysis + "\n";
  // These figures are the same for each audit building, so buildings differ only in name, analysis
  // and the lines passed in more.
  text += "  AREA = 1234.5678\n  AREA-EXT = 1500000\n  WEATHER = DUB\n  Q50-INF = 0.00005\n"
          "  BUILDING-W/K = 2.50\n  BUILDING-W/M2K = 0.8\n  BUILDING-ALPHA = 12\n";
  // The place in this list sets the value: NATGAS at index 6 gets 6 and CHP at 21 gets 21, so two
  // swapped keywords show up. HEAT, at index 0, gets 0.5 instead of 0. A name put in the middle
  // shifts the values after it.
  const char *energy[] = {
      "HEAT",      "COOL",     "AUX",     "LIGHT",   "DHW",       "EQUP",
      "NATGAS",    "LPG",      "BIOGAS",  "OIL",     "COAL",      "ANTHRACITE",
      "SMOKELESS", "DUELFUEL", "BIOMASS", "SUPELEC", "WASTEHEAT", "DISTRICT-HEATING",
      "DISP",      "PVS",      "WIND",    "CHP"};
  // The bound repeats the length of the list above and has to change with it.
  for (int i = 0; i < 22; ++i)
    text +=
        std::string("  KWH/M2-") + energy[i] + " = " + (i == 0 ? "0.5" : std::to_string(i)) + "\n";
  // The two dots close the object, so more has to hold whole lines, each with its line end.
  return text + more + "  ..\n";
}

inline std::string AuditSystem(const std::string &name, const std::string &heatSource,
                               const std::string &area, const std::string &activities) {
  return "\"" + name + "\" = HVAC-SYSTEM-DATA\n  AREA = " + area +
         "\n  TYPE = Single-duct VAV\n  HEAT-SOURCE = " + heatSource +
         "\n  FUEL-TYPE = Grid Supplied Electricity\n"
         "  FUEL-TYPE-COOL = Grid Supplied Electricity\n"
         "  MJ/M2-HEAT-DEM = 120.5\n  MJ/M2-COOL-DEM = 30\n  KWH/M2-HEAT = 10.25\n"
         "  KWH/M2-COOL = 4\n  KWH/M2-AUX = 3.1\n  HEAT-SSEFF = 2.7\n  COOL-SSEER = 3.2\n"
         "  HEAT-GEN-SEFF = 3\n  COOL-GEN-SEER = 3.5\n" +
         activities + "  ..\n";
}

// Four buildings: the actual one with U-values and heat sources 12 and 18,
// a skipped one (analysis id 4), the notional one with 13 and 19, and one
// without systems whose activity list has a lone value.
inline std::string AuditObjects() {
  // ACT-AREA is written in pairs, a number and then an area: here 1005 with 1234.5678 and 1010
  // with 2.50.
  std::string text = AuditBuilding("BD-A", "ACTUAL",
                                   "  U-VALUE-AVE = { 0.35, 0.25, 0.2, 0.22, 2.2, 3, 1.5, 1.8 }\n"
                                   "  ACT-AREA = { 1005, 1234.5678, 1010, 2.50 }\n");
  text += AuditSystem("S-A1", "Heat pump (electric): air source", "250",
                      "  ACT-AREA = { 1005, 250 }\n");
  // The list { 7 } has a number without an area, as have those of S-N2 and of the building BD-N.
  text += AuditSystem("S-A2", "Heat pump (gas or oil): air source", "100", "  ACT-AREA = { 7 }\n");
  text += AuditBuilding("BD-R", "REFERENCE", "  ACT-AREA = { 1005, 1 }\n");
  // The skipped building has a system as well, so a reader that passes over only the building
  // would let this area of 50 through.
  text += AuditSystem("S-R1", "LTHW boiler", "50", "  ACT-AREA = { 1005, 50 }\n");
  text += AuditBuilding("BD-N", "NOTIONAL", "  ACT-AREA = { 1 }\n");
  text += AuditSystem("S-N1", "Heat pump (electric): ground or water source", "250",
                      "  ACT-AREA = { 1010, 250 }\n");
  text += AuditSystem("S-N2", "Heat pump (gas/oil): ground or water source", "100",
                      "  ACT-AREA = { 3 }\n");
  text += AuditBuilding("BD-8", "REFERENCE-2008", "  ACT-AREA = { 1005 }\n");
  return text;
}

// The message fixture with the audit objects, loaded and dated.
inline void LoadMessage(qorgen::PROJECT &project, const std::string &dir,
                        Fixture f = MessageFixture()) {
  // The Fixture came by value, so the caller's own copy stays without the audit objects.
  f.objectsAfter += AuditObjects();
  Load(project, WriteFixture(dir, FixtureText(f)));
  // Fixed dates keep expected texts independent of the day of the run; the second is ten years
  // less one day after the first.
  project.issue_date = "2026-03-05";
  project.valid_until_date = "2036-03-04";
  // what the administrative checks leave behind
  const int g = project.general_index;
  // Set without quotes, the form in which Checks leaves the assessor number.
  project.store.ModKey(g, "C-REG-NUMBER", "012345");
  project.store.ModKey(g, "XML-CONS-YEAR", "1998");
  // Differs from the 1234.5678 of the audit buildings, so the two areas can be told apart.
  project.store.ModKey(g, "BUILDING-AREA", "1234.5");
}

inline std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  // Only the first occurrence is replaced. A text that does not occur comes back unchanged and
  // without a failure, so from has to match exactly.
  const std::size_t at = text.find(from);
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

inline std::string Golden(const std::string &name) {
  // KORVAL_SOURCE_DIR has to be defined by the build as a string literal.
  return ReadFileText(std::string(KORVAL_SOURCE_DIR) + "/tests/certificate/golden/" + name);
}

} // namespace qorgen_test
