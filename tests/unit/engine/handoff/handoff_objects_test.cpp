// The first objects of the two hand-off files, built from small stores on the
// sample definitions: the certificate file's GENERAL and QOR objects, the
// compliance file's GENERAL, COMPLIANCE, CHECK1 and CHECK4 to CHECK6 objects.
#include <sstream>
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "library/editionstamp.h"

namespace {

using envelope_test::EnvelopeTest;
using project_test::Object;

// The line of the keyword ("  KEYWORD" then blanks and "= "), or "" when absent.
std::string LineOf(const std::string &text, const std::string &keyword) {
  // The match includes the two leading blanks and the blank after the keyword, so "CENGINE" does
  // not pick up the CENGINE-VAL or CENGINE-VERSION line. The first match in the text wins, even
  // when a later object repeats the keyword.
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("  " + keyword + " ", 0) == 0)
      return line;
  return std::string();
}

// A keyword line as the file writes it: the keyword padded to the width.
std::string Line(const std::string &keyword, int width, const std::string &value) {
  // The keyword must not be longer than the width: the subtraction is unsigned and would wrap to a
  // huge count of blanks. "CPC" at width 21 gets 18 blanks before the "=". The result has no line
  // end, to match what LineOf returns.
  return "  " + keyword + std::string(static_cast<std::size_t>(width) - keyword.size(), ' ') +
         "= " + value;
}

// Both writers under test read the same store, project.ruvo: the certificate through the project,
// the compliance objects through the separate record. ReadStore has to run before either of them,
// because it fills the store and sets the positions they use.
class HandoffObjectsTest : public EnvelopeTest {
protected:
  // A store of a GENERAL object "Site" (with the extra keyword lines) and a
  // COMPLIANCE object "Checks", then the values of the earlier steps.
  void ReadStore(const std::string &generalLines,
                 const std::vector<std::pair<std::string, std::string>> &generalValues,
                 const std::vector<std::pair<std::string, std::string>> &complianceValues) {
    // The order of the two objects fixes their indexes, 0 for GENERAL and 1 for COMPLIANCE, which
    // the rest of this method uses as plain numbers. The extra lines go inside the GENERAL object,
    // after its two fixed keywords.
    const std::string input =
        Object("Site", "GENERAL",
               "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n" + generalLines) +
        Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NEW-BUILDING\n");
    // The case table calls this repeatedly on one project, so a case is independent of the one
    // before only as long as Init starts the store afresh.
    project.ruvo.Init(WriteInput(input), definitions);
    project.generalIndex = 0;
    project.complianceIndex = 1;
    // The record gets the same two indexes as the project; if they differ, the compliance objects
    // are written from the wrong store object.
    record.pos[kObject] = 1;
    record.pos[kGeneral] = 0;
    // These values go straight into the store after the reading, as results of a calculation
    // would, so no calculation has to run for the tests.
    for (const auto &[keyword, value] : generalValues)
      project.ruvo.ModKey(0, keyword, value);
    for (const auto &[keyword, value] : complianceValues)
      project.ruvo.ModKey(1, keyword, value);
  }
  // One call returns both the GENERAL and the QOR object as a single text.
  std::string Certificate() { return project.fINIT_QOR(defaults, tables, project.ruvo); }

  PROJECT project;
  COMPLIANCE record;
};

// Every keyword line of a certificate text has its "=" in its class's column.
TEST_F(HandoffObjectsTest, CertificateEdgeCases) {
  // A present line is compared whole, so it checks the column of the "=" and the form of the value
  // together; an absent entry needs only the keyword.
  struct Case {
    const char *label;
    std::string generalLines;
    std::vector<std::pair<std::string, std::string>> general, compliance;
    std::vector<std::string> present; // whole lines
    std::vector<std::string> absent;  // keywords without a line
  };
  // Width 25 belongs to the lines of the GENERAL object and 21 to those of the QOR object. Rates
  // are totals divided by AREA, with 0 taken as 1: 50000 / 200 gives 250, and 850 with area 0
  // stays 850. In the crossing case the -NOT total 400 on 100 m2 appears as KG-CO2-REF/M2 = 4, and
  // the -REF total 600 as KG-CO2-NOT/M2 = 6. Cases about other keywords set AREA to 1, which
  // leaves the rates equal to the totals.
  const std::vector<Case> cases = {
      {"area 0: per m2 values are the totals",
       "",
       {{"AREA", "0"}, {"KG-CO2", "850"}, {"KWH-PRIM-IR", "4000"}},
       {},
       {Line("KG-CO2-ACT/M2", 21, "850"), Line("KWH-PRIM-ACT/M2", 21, "4000")},
       {}},
      {"area 200: 50000 kWh is 250 per m2",
       "",
       {{"AREA", "200"}, {"KWH-PRIM-IR", "50000"}},
       {},
       {Line("KWH-PRIM-ACT/M2", 21, "250")},
       {}},
      {"six significant digits with a three-digit exponent",
       "",
       {{"AREA", "1"}, {"KG-CO2", "1234567"}},
       {},
       {Line("KG-CO2-ACT/M2", 21, "1.23457e+006")},
       {}},
      {"no project name",
       "   P-NAME = \"\"\n",
       {{"AREA", "1"}},
       {},
       {Line("P-NAME", 25, "\"Information not provided by the user\"")},
       {}},
      {"no county: no B-ADDRESS-4, B-POSTCODE still written",
       "   B-COUNTY = \"\"\n   B-POSTCODE = \"D02 XY45\"\n",
       {{"AREA", "1"}},
       {},
       {Line("B-POSTCODE", 25, "\"D02 XY45\"")},
       {"B-ADDRESS-4"}},
      {"county as the fifth address line",
       "   B-COUNTY = \"Cork\"\n",
       {{"AREA", "1"}},
       {},
       {Line("B-ADDRESS-4", 25, "\"Cork\"")},
       {}},
      {"an address gap is not closed up",
       "   B-ADDRESS-2 = \"\"\n   B-ADDRESS-3 = \"Unit 3\"\n",
       {{"AREA", "1"}},
       {},
       {Line("B-ADDRESS-3", 25, "\"Unit 3\"")},
       {"B-ADDRESS-2"}},
      {"interface paths -5555 quoted or not",
       "   PATH-FILE-INTERFACE = \"-5555\"\n   PATH-FILE-INT-ADD = -5555\n",
       {{"AREA", "1"}},
       {},
       {},
       {"PATH-FILE-INTERFACE", "PATH-FILE-INT-ADD"}},
      {"empty interface path written, empty additional path left out",
       "   PATH-FILE-INTERFACE = \"\"\n   PATH-FILE-INT-ADD = \"\"\n",
       {{"AREA", "1"}},
       {},
       {Line("PATH-FILE-INTERFACE", 25, "\"\"")},
       {"PATH-FILE-INT-ADD"}},
      {"floor area rounded to one decimal",
       "",
       {{"AREA", "1"}, {"BUILDING-AREA-CALC", "7.26"}},
       {},
       {Line("BUILDING-AREA", 25, "7.3")},
       {}},
      {"the Undefined code words",
       "",
       {{"AREA", "1"}, {"MAIN-FUEL-TYPE", "Undefined"}, {"BUILDING-ENVIRONMENT", "Undefined"}},
       {},
       {"  MAIN-FUEL-TYPE       = Undefined", "  BUILDING-ENVIRONMENT = Undefined"},
       {}},
      {"texts and codes never given: an empty text, Undefined, address lines left out",
       "",
       {{"AREA", "1"}},
       {},
       {Line("O-NAME", 25, "\"\""), Line("MPRN", 25, "\"\""),
        Line("PATH-FILE-INTERFACE", 25, "\"\""), Line("MAIN-FUEL-TYPE", 21, "Undefined"),
        Line("BUILDING-ENVIRONMENT", 21, "Undefined")},
       {"B-ADDRESS-1", "B-LOC-DESCRIPTION", "PATH-FILE-INT-ADD"}},
      {"a main fuel is written as its word",
       "",
       {{"AREA", "1"}, {"MAIN-FUEL-TYPE", "Natural Gas"}},
       {},
       {Line("MAIN-FUEL-TYPE", 21, "Natural Gas")},
       {}},
      {"the -REF and -NOT endings cross",
       "",
       {{"AREA", "100"}},
       {{"KG-CO2-NOT", "400"},
        {"KG-CO2-REF", "600"},
        {"KWH-PRIM-IR-NOT", "2000"},
        {"KWH-PRIM-IR-REF", "3000"},
        {"CPC-IR", "0.87"}},
       {Line("KG-CO2-REF/M2", 21, "4"), Line("KG-CO2-NOT/M2", 21, "6"),
        Line("KWH-PRIM-REF/M2", 21, "20"), Line("KWH-PRIM-NOT/M2", 21, "30"),
        Line("CPC", 21, "0.87")},
       {}},
      {"engine name and version quoted in the certificate file",
       "",
       {{"AREA", "1"}},
       {},
       {Line("CENGINE", 25, "\"KORVALIE\""), Line("CENGINE-VAL", 25, "KORVALIE"),
        Line("CENGINE-VERSION", 25, "\"v5.6.a.0\"")},
       {}},
      {"construction date and audit runs: first number -5555 leaves them out",
       "",
       {{"AREA", "1"}},
       {},
       {},
       {"B-CONS-DATE", "AUDIT-RUN"}},
      {"construction date and audit runs given",
       "   B-CONS-DATE = { 2010, 6, 1 }\n   AUDIT-RUN = { 2 }\n",
       {{"AREA", "1"}},
       {},
       {Line("B-CONS-DATE", 25, "{ 2010, 6, 1 }"), Line("AUDIT-RUN", 25, "{ 2 }")},
       {}},
  };
  for (const Case &c : cases) {
    ReadStore(c.generalLines, c.general, c.compliance);
    const std::string text = Certificate();
    for (const std::string &line : c.present) {
      // The keyword runs from column 2 to the next blank: "  CPC   = 0.87" gives "CPC". This works
      // because no keyword contains a blank.
      const std::string keyword = line.substr(2, line.find(' ', 2) - 2);
      // A line that is missing altogether comes back as "", so it fails here too and the label
      // tells which case it was.
      EXPECT_EQ(LineOf(text, keyword), line) << c.label;
    }
    for (const std::string &keyword : c.absent)
      EXPECT_EQ(LineOf(text, keyword), "") << c.label;
  }
}

TEST_F(HandoffObjectsTest, CertificateObjectsOpenCloseAndStampTheirRates) {
  // With area 0 the totals 12.5 and 250 are also the rates per m2, which is why the same two
  // numbers go into the stamps below.
  ReadStore("", {{"AREA", "0"}, {"KG-CO2", "12.5"}, {"KWH-PRIM-IR", "250"}}, {});
  const std::string text = Certificate();
  // A search backwards from position 0 can match only at the start, so this checks that the text
  // opens with the GENERAL head and that P-NAME is its first keyword.
  EXPECT_EQ(text.rfind("\"QOR-PROJECT\" = GENERAL\n  P-NAME ", 0), 0u);
  // The end mark of GENERAL is followed directly by the QOR head, with no empty line between the
  // objects.
  EXPECT_NE(text.find("  ..\n\"KORVALIE\" = QOR\n  TYPE                 = CERTIFICATE\n"
                      "  QOR-STAGE            = EXISTING\n"),
            std::string::npos);
  // The end mark is five characters long: two blanks, two dots and the line end.
  EXPECT_EQ(text.substr(text.size() - 5), "  ..\n");
  // Area 0 counts as 1 in the stamps too.
  EXPECT_EQ(LineOf(text, "CHECK-DEFAULTS"),
            Line("CHECK-DEFAULTS", 25, DefaultsStamp(defaults, 12.5, 250)));
  EXPECT_EQ(LineOf(text, "CHECK-TABLES"), Line("CHECK-TABLES", 25, TablesStamp(tables, 12.5, 250)));
}

TEST_F(HandoffObjectsTest, ComplianceGeneralAndComplianceObjects) {
  // On 8 m2 the totals give 100 / 8 = 12.5 and 800 / 8 = 100, the two rates expected in the
  // stamps.
  ReadStore("   P-NAME = \"\"\n   B-COUNTY = \"Cork\"\n",
            {{"AREA", "8"}, {"KG-CO2", "100"}, {"KWH-PRIM-IR", "800"}}, {{"OVERHEAT-RISK", "YES"}});
  const std::string text = record.fINIT_IR(defaults, tables, project.ruvo);
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // Head, 23 keyword lines, end; head, 4 keyword lines, end.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[0], "\"TOLVEK-PROJECT\" = GENERAL");
  // This file pads to 19 and keeps an empty project name as "", where the certificate file writes
  // a sentence in its place.
  EXPECT_EQ(lines[1], Line("P-NAME", 19, "\"\""));
  // The county has a keyword of its own here; the certificate file writes it as B-ADDRESS-4.
  EXPECT_EQ(lines[5], Line("B-COUNTY", 19, "\"Cork\""));
  EXPECT_EQ(lines[17], Line("CENGINE", 19, "\"KORVALIE\""));
  EXPECT_EQ(lines[18], Line("CENGINE-VAL", 19, "KORVALIE"));
  // The version stands without quotes in this file but with quotes in the certificate file, so the
  // two expectations must not be made alike.
  EXPECT_EQ(lines[19], Line("CENGINE-VERSION", 19, "v5.6.a.0"));
  EXPECT_EQ(lines[22], Line("CHECK-DEFAULTS", 19, DefaultsStamp(defaults, 12.5, 100)));
  EXPECT_EQ(lines[23], Line("CHECK-TABLES", 19, TablesStamp(tables, 12.5, 100)));
  EXPECT_EQ(lines[24], "  ..");
  EXPECT_EQ(lines[25], "\"KORVALIE\" = COMPLIANCE");
  EXPECT_EQ(lines[26],
            "  TYPE               = Republic of Ireland: Building Regulations Part L 2017");
  // The test gives no value for BR-STAGE or SOLAR-GAIN-CHECK, so AS-DESIGNED and NO show what is
  // written without one; only OVERHEAT-RISK was set above.
  EXPECT_EQ(lines[27], Line("BR-STAGE", 19, "AS-DESIGNED"));
  EXPECT_EQ(lines[28], Line("OVERHEAT-RISK", 19, "YES"));
  EXPECT_EQ(lines[29], Line("SOLAR-GAIN-CHECK", 19, "NO"));
  EXPECT_EQ(lines[30], "  ..");
}

TEST_F(HandoffObjectsTest, CheckObjectsOfTheComplianceFile) {
  // 100 kg and 800 kWh on 8 m2; the 2017 reference building 80 kg and 1000 kWh.
  ReadStore("", {{"AREA", "8"}, {"KG-CO2", "100"}, {"KWH-PRIM-IR", "800"}},
            {{"KG-CO2-NOT", "80"},
             {"KWH-PRIM-IR-NOT", "1000"},
             {"CPC-IR", "0.87"},
             {"EPC-IR", "0.8"},
             {"RER-IR", "0.21"},
             {"RER-ITEMS-KWH-IR", "{ 0, 12.5, 1.23457e+006, 0, 0, 0, 0, 0, 0, 1234.5000 }"}});
  // The reference figures come from the -NOT totals: 80 / 8 = 10 and 1000 / 8 = 125. The actual
  // ones are 100 / 8 = 12.5 and 800 / 8 = 100. CPC, EPC and RER are ratios and are not divided by
  // the area.
  EXPECT_EQ(record.fCHECK1_IR(defaults, tables, project.ruvo), "\"CHECK1\" = CHECK1\n"
                                                               "  KG-CO2-REF/M2      = 10\n"
                                                               "  KG-CO2-ACT/M2      = 12.5\n"
                                                               "  CPC                = 0.87\n"
                                                               "  KWH-PRIM-REF/M2    = 125\n"
                                                               "  KWH-PRIM-ACT/M2    = 100\n"
                                                               "  EPC                = 0.8\n"
                                                               "  RER                = 0.21\n"
                                                               "  ..\n");
  // CHECK4 and CHECK5 consist of a head and an end mark with no keyword between them, but the
  // objects are still written.
  EXPECT_EQ(record.fCHECK4_IR(defaults, tables, project.ruvo), "\"CHECK4\" = CHECK4\n  ..\n");
  EXPECT_EQ(record.fCHECK5_IR(defaults, tables, project.ruvo), "\"CHECK5\" = CHECK5\n  ..\n");
  // The list is passed on as text: 1234.5000 keeps its zeros, which it would lose if its numbers
  // were read and printed again.
  EXPECT_EQ(record.fCHECK6_IR(defaults, tables, project.ruvo),
            "\"CHECK6\" = CHECK6\n"
            "  RER-ITEMS-KWH      = { 0, 12.5, 1.23457e+006, 0, 0, 0, 0, 0, 0, 1234.5000 }\n"
            "  ..\n");
}

TEST_F(HandoffObjectsTest, ComplianceAreaZeroUsesOneForCheck1AndTheStamps) {
  // Both totals are divided by 1 instead of 0, so 12.5 and 80 must come out unchanged.
  ReadStore("", {{"AREA", "0"}, {"KG-CO2", "12.5"}, {"KWH-PRIM-IR", "100"}},
            {{"KG-CO2-NOT", "80"}});
  const std::string check1 = record.fCHECK1_IR(defaults, tables, project.ruvo);
  EXPECT_EQ(LineOf(check1, "KG-CO2-ACT/M2"), Line("KG-CO2-ACT/M2", 19, "12.5"));
  EXPECT_EQ(LineOf(check1, "KG-CO2-REF/M2"), Line("KG-CO2-REF/M2", 19, "80"));
  EXPECT_EQ(LineOf(record.fINIT_IR(defaults, tables, project.ruvo), "CHECK-DEFAULTS"),
            Line("CHECK-DEFAULTS", 19, DefaultsStamp(defaults, 12.5, 100)));
}

using HandoffObjectsDeathTest = HandoffObjectsTest;

TEST_F(HandoffObjectsDeathTest, ANumberThatIsNotFiniteStopsNamingObjectAndKeyword) {
  // 1e308 kg on 1e-10 m2 overflows to infinity.
  ReadStore("", {{"AREA", "1e-10"}, {"KG-CO2", "1e308"}}, {});
  // The statement runs in a child process and the pattern is matched against its standard error,
  // hence the redirection of the console first. The name in brackets is that of the QOR object
  // being written, not of the store's "Site".
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Certificate();
      },
      ::testing::ExitedWithCode(1), "\\[KORVALIE\\] KG-CO2-ACT/M2 is not a finite number");
  // A sentinel is a number like any other where the receiver takes it (a
  // rating figure of -5555 is beyond what the receivers take).
  ReadStore("", {{"AREA", "1"}}, {{"CPC-IR", "-5555"}});
  // Elsewhere -5555 makes a line disappear, as with AUDIT-RUN or the interface paths; for CPC it
  // must be written out as the number it is.
  EXPECT_EQ(LineOf(record.fCHECK1_IR(defaults, tables, project.ruvo), "CPC"),
            Line("CPC", 19, "-5555"));
}

} // namespace
