// The results CSV of a rating run.
#include "qorgen_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "common/runlog.h"
#include "qorgen.h"
#include "recommendation_fixture.h"
#include "textformat/filetext.h"
#include "unit/test_files.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

std::string Source() { return std::string(KORVAL_SOURCE_DIR) + "/"; }

std::string Rec(const char *name, const char *type, const char *source, const char *payback,
                const char *paybackCode, const char *code, const char *category, const char *id,
                const char *impacts = "") {
  return Recommendation(name, type, source, payback, paybackCode,
                        std::string("  CODE = ") + code + "\n  CATEGORY = " + category +
                            "\n  REF-OBJ-IKORVAL-ID = " + id + "\n" + impacts);
}

// The certificate input of the golden file: administrative data, a rating of
// 150 against 180 kWh/m2 and CO2 of 30 against 40 kg/m2, and recommendations
// on the whole building and on single objects of every source and payback.
Fixture GoldenFixture() {
  Fixture f;
  f.primary = "150";
  f.primaryNotional = "180";
  f.co2 = "30";
  f.co2Notional = "40";
  f.generalMore = "  P-NAME = \"Fixture office, Dublin\"\n  MPRN = { \"012345678901\" }\n"
                  "  B-CONS-DATE = { 1998, 5, 1 }\n  B-ADDRESS-0 = \"1 Sample Street\"\n"
                  "  B-ADDRESS-4 = \"Dublin\"\n  B-POSTCODE = \"D02 X285\"\n"
                  "  O-NAME = \"Owner Ltd\"\n  O-TELEPHONE = \"01 234 5678\"\n"
                  "  C-NAME = \"A. Assessor\"\n  C-ACCRED-SCHEME = \"Sample Scheme\"\n"
                  "  C-REG-NUMBER = \"012345\"\n  C-EMP-TRAD-NAME = \"Assessors Ltd\"\n"
                  "  C-EMP-TRAD-NUMBER = \"000000\"\n  CENGINE = \"KORVALIE\"\n"
                  "  CENGINE-VERSION = \"v5.6.a.0\"\n  INTERFACE = \"Sample interface\"\n"
                  "  INTERFACE-VERSION = \"1.0\"\n";
  f.qorMore = "  MAIN-FUEL-TYPE = Other Fuel\n"
              "  BUILDING-ENVIRONMENT = Heating and Natural Ventilation\n";
  const char *whole = "WHOLE-BUILDING";
  f.objectsAfter = Rec("R1", whole, "CALC-IN", "2.5", "OTHER", "EPC-R1", "HEATING", "12.9",
                       "  ENERGY-IMPACT = HIGH\n  CO2-IMPACT = MEDIUM\n  CO2-SAVE-POUND = POOR\n") +
                   Rec("R2", whole, "CALC-IN", "0.123456", "LONG", "EPC-R2", "LIGHTING", "3",
                       "  ENERGY-IMPACT = MEDIUM\n  CO2-IMPACT = LOW\n  CO2-SAVE-POUND = GOOD\n") +
                   Rec("R3", whole, "CALC-IN", "1234.5678", "SHORT", "EPC-R3", "ENVELOPE", "0",
                       "  ENERGY-IMPACT = LOW\n  CO2-IMPACT = HIGH\n  CO2-SAVE-POUND = FAIR\n") +
                   Rec("R4", whole, "CALC-IN", "5", "SHORT", "EPC-R4", "DHW", "7") +
                   Rec("R5", whole, "CALC-IN", "-1", "OTHER", "EPC-R5", "OTHER", "1") +
                   Rec("R6", whole, "USER-IN", "2", "OTHER", "USER", "VENTILATION", "2") +
                   Rec("R7", whole, "USER-IN", "9", "LONG", "USER", "RENEWABLES", "-4.7") +
                   Rec("R8", "HVAC-SYSTEM", "CALC-IN", "5", "OTHER", "EPC-R6", "HEATING", "21") +
                   Rec("R9", "DHW-GENERATOR", "USER-IN", "-1", "OTHER", "USER", "DHW", "22") +
                   Rec("R10", whole, "CALC-OUT", "1", "MEDIUM", "EPC-R7", "COOLING", "5") +
                   "\"Performance\" = REC-PROJECT\n  PERF-HEAT-ENERGY = FAIR\n  ..\n";
  return f;
}

RunSettings Settings(const std::string &dir, const std::string &file,
                     const std::string &install = Install()) {
  RunSettings run;
  run.installDirectory = install;
  run.inputFile = file;
  run.logDirectory = dir;
  return run;
}

// The loaded fixture after the calculation, without the input checks.
void Calculated(PROJECT &project, const Fixture &f, const std::string &dir) {
  SetFileLog(dir + "QORgen.log");
  Load(project, WriteFixture(dir, FixtureText(f)));
  project.issue_date = "2024-05-31";
  project.Calc();
}

// Lines 14 to 28 of the rating section: the band rows.
std::vector<std::string> BandRows(const std::string &section) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at <= section.size()) {
    const std::size_t end = section.find('\n', at);
    lines.push_back(section.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos)
      break;
    at = end + 1;
  }
  return std::vector<std::string>(lines.begin() + 13, lines.begin() + 28);
}

} // namespace

// The whole run on the fixture writes the golden file byte for byte, and the
// run ends with OK.
TEST(QorgenResults, FixtureEqualsGolden) {
  const std::string dir = WorkDir();
  const std::string file = WriteFixture(dir, FixtureText(GoldenFixture()));
  PROJECT project;
  qorgen::Run(Settings(dir, file), project);
  EXPECT_EQ(ReadFileText(dir + "case_qor.csv"),
            ReadFileText(Source() + "tests/certificate/golden/fixture_results.csv"));
  const std::string log = ReadFileText(dir + "QORgen.log");
  EXPECT_EQ(log.substr(log.size() - 4), "OK\r\n");
  // The lists are made after the CSV: the later outputs see the categories.
  EXPECT_EQ(project.store.Vcod(project.recommendations[0].object_index, "PAY-BACK"), "SHORT");
  EXPECT_EQ(project.short_recs_sorted, (std::deque<int>{project.recommendations[1].object_index,
                                                        project.recommendations[0].object_index}));
}

// Band rows and their marker for ratings set straight into the store, with
// the rounding of the marker's rating.
TEST(QorgenResults, BandMarker) {
  const struct Case {
    const char *rating;
    const char *rounding;
    const char *band; // row that carries the marker, or null
    const char *marker;
  } cases[] = {
      {"0.1", "100", "A1", "0.1"},     {"0.5", "100", "B1", "0.5"},   {"1", "100", "C1", "1"},
      {"3", "100", "G", "3"},          {"7.25", "100", "G", "7.25"},  {"0.84", "10", "B3", "0.8"},
      {"0.25", "10", "A2", "0.3"},     {"0.83", "100", "B2", "0.83"}, {"0.83", "0", "B2", "0.83"},
      {"0.837", "-10", "B2", "0.837"}, {"-0.5", "100", "A1", "-0.5"},
  };
  const std::string lower[] = {"n/a",  "0.17", "0.34", "0.5", "0.67", "0.84", "1", "1.17",
                               "1.34", "1.5",  "1.75", "2",   "2.25", "2.5",  "3"};
  const char *names[] = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2",
                         "C3", "D1", "D2", "E1", "E2", "F",  "G"};
  const std::string dir = WorkDir();
  PROJECT project;
  Calculated(project, Fixture{}, dir);
  const int q = project.qors.front().object_index;
  for (const Case &c : cases) {
    project.store.ModKey(q, "QOR-RATING", c.rating);
    project.store.ModKey(q, "QOR-BAND", c.band);
    project.store.ModKey(q, "QOR-REPORT-ROUND", c.rounding);
    const std::vector<std::string> rows = BandRows(project.Report_QOR_IR());
    for (std::size_t r = 0; r < 15; ++r) {
      std::string expected = std::string(",") + names[r] + "," + lower[r] + "," +
                             (r < 14 ? lower[r + 1] : std::string("n/a"));
      if (std::string(names[r]) == c.band)
        expected += std::string(",   <<<,") + c.band + "," + c.marker;
      EXPECT_EQ(rows[r], expected) << c.rating << " by " << c.rounding;
    }
    // The energy row keeps the rating unrounded.
    EXPECT_NE(project.Report_QOR_IR().find(std::string(",") + c.band + "," + c.rating + "\n"),
              std::string::npos)
        << c.rating;
  }
}

// The version line with libraries of other editions, sealed as the
// installation's.
TEST(QorgenResults, VersionNote) {
  const std::string note = " (using investigative editions of Default values/tables) ";
  const struct Case {
    const char *defaults;
    const char *tables;
    bool noted;
  } cases[] = {{"1 0 dVERSION -1", "1 0 tVERSION 1 1 1", true},
               {"1 0 dVERSION 0", "1 0 tVERSION 1 1 0", false},
               {"1 0 dOTHER 1", "1 0 tVERSION 1 1 1", true},
               {"1 0 dVERSION 1", "1 0 tVERSION 1 1 -2", true},
               {"1 0 dVERSION 1", "1 0 tOTHER 1 1 1", true}};
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    std::filesystem::create_directories(dir + "inst/LUMBALib");
    std::filesystem::copy(Install() + "csv", dir + "inst/csv");
    for (const auto &[name, line] : {std::pair{"QORgenlibraryDef.lib", c.defaults},
                                     std::pair{"QORgenlibraryTab.lib", c.tables}}) {
      const std::string library = dir + "inst/LUMBALib/" + name;
      WriteFileText(library, std::string(line) + "\n");
      ASSERT_EQ(std::system((std::string(KORVAL_ZULSEAL) + " " + library).c_str()), 0);
    }
    SetFileLog(dir + "QORgen.log");
    const std::string file = WriteFixture(dir, FixtureText({}));
    PROJECT project;
    project.Reset();
    project.Init(dir + "inst/LUMBALib\\QORgenlibraryDef.lib",
                 dir + "inst/LUMBALib\\QORgenlibraryTab.lib", dir + "inst/csv\\QORgen.csv", file,
                 1);
    project.issue_date = "2024-05-31";
    project.Calc();
    project.Results_IR(file);
    const std::string csv = ReadFileText(dir + "case_qor.csv");
    const std::string line = std::string(10, ' ') + "Version: v5.6.a.0" +
                             (c.noted ? note : std::string(10, ' ')) + "\r\n\r\nREPORT- QOR";
    EXPECT_NE(csv.find(line), std::string::npos) << c.defaults << " / " << c.tables;
  }
}

// No recommendation: the table is its title, rule and header and one empty line.
TEST(QorgenResults, NoRecommendations) {
  const std::string dir = WorkDir();
  PROJECT project;
  Calculated(project, Fixture{}, dir);
  EXPECT_EQ(project.Report_adv(),
            "\nREPORT- Details of EPC Recommendations:  \n" + std::string(109, '-') +
                "\n,ORDER,OBJECT,OBJ ID,CODE,CATEGORY,USER-IN/OUT,ENERGY IMPACT, CO2 IMPACT, "
                "PAY-BACK, PAY-BACK-NUM, CO2-SAVE-POUND, \n\n");
}

// An existing file of the same name is replaced.
TEST(QorgenResults, ReplacesEarlierFile) {
  const std::string dir = WorkDir();
  PROJECT project;
  Calculated(project, Fixture{}, dir);
  WriteFileText(dir + "case_qor.csv", std::string(100000, 'x'));
  project.Results_IR(dir + "case_qor.inp");
  const std::string csv = ReadFileText(dir + "case_qor.csv");
  EXPECT_EQ(csv.find('x'), std::string::npos);
  EXPECT_EQ(csv.substr(csv.size() - 8), "\r\n\r\n\r\n\r\n");
}

TEST(QorgenResultsDeathTest, FileErrors) {
  // The CSV cannot be created: its folder is a file.
  {
    const std::string dir = WorkDir();
    PROJECT project;
    Calculated(project, Fixture{}, dir);
    WriteFileText(dir + "blocked", "");
    EXPECT_EXIT(project.Results_IR(dir + "blocked/case_qor.inp"), ::testing::ExitedWithCode(1),
                "Could not open file .*blocked/case_qor.csv");
  }
  // A write that fails: the device is full.
  if (std::filesystem::exists("/dev/full")) {
    const std::string dir = WorkDir();
    PROJECT project;
    Calculated(project, Fixture{}, dir);
    if (!test_files::MakeFullDevice(dir + "full.csv"))
      GTEST_SKIP() << "no device can be made here";
    EXPECT_EXIT(project.Results_IR(dir + "full.inp"), ::testing::ExitedWithCode(1),
                "Could not write file");
  }
}

// A list of band limits shorter than fourteen stops in the store's list check.
TEST(QorgenResultsDeathTest, ShortBandLimits) {
  const std::string dir = WorkDir();
  PROJECT project;
  Calculated(project, Fixture{}, dir);
  project.store.ModKey(project.qors.front().object_index, "QOR-BAND-LIMITS", "{ 0.17, 0.34, 0.5 }");
  EXPECT_EXIT(project.Results_IR(dir + "case_qor.inp"), ::testing::ExitedWithCode(1), "");
  const std::string log = ReadFileText(dir + "QORgen.log");
  EXPECT_NE(log.find("QOR-BAND-LIMITS"), std::string::npos);
  // The cut CSV takes no file name.
  EXPECT_FALSE(std::filesystem::exists(dir + "case_qor.csv"));
}

// A TYPE other than the certificate writes no CSV; the run still ends OK.
TEST(QorgenResults, OtherTypeWritesNothing) {
  const std::string dir = WorkDir();
  Fixture f;
  f.type = "ADVISORY";
  const std::string file = WriteFixture(dir, FixtureText(f));
  PROJECT project;
  qorgen::Run(Settings(dir, file), project);
  EXPECT_FALSE(std::filesystem::exists(dir + "case_qor.csv"));
}

// The engine's certificate input of the first example building, completed
// with the administrative data and the audit objects the example does not
// carry yet: the run ends OK and its CSV holds no non-finite number.
TEST(QorgenResults, EngineInputRuns) {
  std::string text = ReadFileText(Source() + "tests/e2e/golden/building1_qor.inp");
  const auto given = [&](const std::string &keyword, const std::string &value) {
    const std::size_t at = text.find("\r\n  " + keyword + " ");
    ASSERT_NE(at, std::string::npos) << keyword;
    const std::size_t end = text.find("\r\n", at + 2);
    const std::size_t equals = text.find("= ", at);
    text.replace(equals + 2, end - equals - 2, value);
  };
  given("MPRN", "{ \"012345678901\" }");
  given("C-REG-NUMBER", "\"012345\"");
  given("C-EMP-TRAD-NUMBER", "\"000000\"");
  std::size_t audits = 0;
  for (std::size_t at = text.find("= BUILDING-DATA"); at != std::string::npos;
       at = text.find("= BUILDING-DATA", at + 1))
    ++audits;
  for (; audits < 3; ++audits)
    text += "\"AUDIT-" + std::to_string(audits) + "\" = BUILDING-DATA\r\n  ..\r\n";
  const std::string dir = WorkDir();
  WriteFileText(dir + "building1_qor.inp", text);
  PROJECT project;
  qorgen::Run(Settings(dir, dir + "building1_qor.inp"), project);
  const std::string csv = ReadFileText(dir + "building1_qor.csv");
  for (const char *cell : {",nan", ",-nan", ",inf", ",-inf"})
    EXPECT_EQ(csv.find(cell), std::string::npos) << cell;
  EXPECT_NE(csv.find("\r\nActual,141.445,A3,0.47\r\n"), std::string::npos); // 141.445 / 303.464
  const std::string log = ReadFileText(dir + "QORgen.log");
  EXPECT_EQ(log.substr(log.size() - 4), "OK\r\n");
  EXPECT_TRUE(project.store.errors.errors.empty());
}

// The building's address reaches its cell from the lines the engine hands
// on: the given ones of B-ADDRESS-0 to B-ADDRESS-3 joined by ", ", in one
// quoted cell that a CSV reader takes as one field; the county stays on its
// own row.
TEST(QorgenResults, BuildingAddressJoinsTheEnginesLines) {
  const struct {
    const char *what, *lines, *row;
  } cases[] = {
      {"three of four lines",
       "  B-ADDRESS-0 = \"12 Main Street\"\n  B-ADDRESS-1 = \"Ballsbridge\"\n"
       "  B-ADDRESS-3 = \"Dublin 4\"\n  B-ADDRESS-4 = \"Dublin\"\n",
       "Building Address:,\"12 Main Street, Ballsbridge, Dublin 4\""},
      {"one line", "  B-ADDRESS-2 = \"Unit 7\"\n", "Building Address:,\"Unit 7\""},
      {"quotes inside a line are dropped", "  B-ADDRESS-0 = \"Unit \"\"4\"\"\"\n",
       "Building Address:,\"Unit 4\""},
      {"no line", "", "Building Address:,\"\""},
  };
  const std::string dir = WorkDir();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The golden fixture's administrative data with the case's lines in
    // place of its own.
    Fixture f = GoldenFixture();
    for (const std::string own :
         {"  B-ADDRESS-0 = \"1 Sample Street\"\n", "  B-ADDRESS-4 = \"Dublin\"\n"})
      f.generalMore.erase(f.generalMore.find(own), own.size());
    f.generalMore += c.lines;
    PROJECT project;
    Calculated(project, f, dir);
    const std::string section = project.Report_QOR_IR();
    const std::size_t at = section.find("Building Address:,");
    ASSERT_NE(at, std::string::npos);
    const std::string row = section.substr(at, section.find('\n', at) - at);
    EXPECT_EQ(row, c.row);
    // Two fields: no comma outside the quotes after the label's.
    bool quoted = false;
    int separators = 0;
    for (const char ch : row) {
      if (ch == '"')
        quoted = !quoted;
      else if (ch == ',' && !quoted)
        ++separators;
    }
    EXPECT_EQ(separators, 1);
    EXPECT_NE(
        section.find(
            std::string("Building County:,") +
            (std::string(c.lines).find("B-ADDRESS-4") != std::string::npos ? "\"Dublin\"" : " ")),
        std::string::npos);
  }
}
