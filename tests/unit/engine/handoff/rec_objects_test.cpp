// The recommendation objects of the certificate program's input file: the
// shared lines of a code list, the selection and naming of the code-list
// objects, the assessor's own recommendations and the ratings object.
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "project/PROJECT.h"

namespace {

using project_test::Object;

// GENERAL comes first and COMPLIANCE second, and each test's own objects follow, so index 0 is the
// GENERAL object in these tests.
std::string CertificateHead() {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NONE\n");
}

// The id is taken as text so that a test can give one with decimals, such as "12.7".
std::string System(const std::string &name, const std::string &id) {
  return Object(name, "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.89\n   "
                "HEAT-GEN-SEFF = 0.89\n"
                "   IKORVAL-ID = " +
                    id + "\n");
}

// A keyword line of a RECOMMENDATION object: the field is 21 characters wide.
std::string Line(const std::string &keyword, const std::string &value) {
  // The line end is included, so expected objects are built by joining lines. A keyword of more
  // than 21 characters would wrap the unsigned subtraction.
  return "  " + keyword + std::string(21 - keyword.size(), ' ') + "= " + value + "\n";
}

// The four source lines as they close a list whose figures all come from the engine; their order
// is part of the expected text.
std::string CalcSources() {
  return Line("ENERGY-IMPACT-SC", "CALC") + Line("CO2-IMPACT-SC", "CALC") +
         Line("PAY-BACK-SC", "CALC") + Line("CO2-SAVE-POUND-SC", "CALC");
}

// A recommendation is a list of numbers stored under its code: status, energy impact, CO2 impact,
// payback, saving per pound and, for an assessor's list, the index of the REC-USER object. Core
// turns one list into keyword lines, Zul goes through the stored lists and writes the selected
// ones, and Users writes the assessor's own texts. Read must come first in a test, since it fills
// the store the others use.
class RecObjectsTest : public envelope_test::EnvelopeTest {
protected:
  void Read(const std::string &more) { Build(project, CertificateHead() + more); }
  std::string Core(const std::deque<double> &list) {
    return project.fCORE_ADV(list, defaults, tables, project.ruvo);
  }
  std::string Zul() { return project.fINIT_ADV_ZUL(defaults, tables, project.ruvo); }
  std::string Users() { return project.fINIT_ADV_USER(defaults, tables, project.ruvo); }
  // The list replaces whatever the object holds under that code, so a test can put in a result
  // without running the calculation that yields it.
  void SetList(const std::string &object, const std::string &code, const std::string &text) {
    project.ruvo.ModKey(Index(project, object), code, text);
  }
  // Each entry puts its list under its code in the recommendation project object. Without this
  // step the lists of the entries' codes cannot be read back from there.
  void CheckEntries() {
    for (REC_USER &entry : project.recUsers)
      entry.CheckZUL(defaults, tables, project.ruvo, project.recProjectIndex);
  }
  PROJECT project;
};

TEST_F(RecObjectsTest, CalculatedListsMapTheirNumbersToWords) {
  Read("");
  // The numbers map by position: in { 4, 1, 2, 12.5, 3 } status 4 gives CALC-IN, impacts 1 and 2
  // give HIGH and MEDIUM, 12.5 is the payback and 3 gives POOR. Impact 3 is LOW and saving 2 is
  // FAIR. Payback -5555 drops its line, while 0 is written.
  const struct {
    std::deque<double> list;
    std::string expected;
  } cases[] = {
      {{4, 1, 2, 12.5, 3},
       Line("REC-SOURCE", "CALC-IN") + Line("ENERGY-IMPACT", "HIGH") +
           Line("CO2-IMPACT", "MEDIUM") + Line("PAY-BACK-NUM", "12.5") +
           Line("CO2-SAVE-POUND", "POOR") + CalcSources()},
      // No payback: only its line is left out.
      {{2, 3, 0, -5555, 2},
       Line("REC-SOURCE", "CALC-OUT") + Line("ENERGY-IMPACT", "LOW") + Line("CO2-IMPACT", "HIGH") +
           Line("CO2-SAVE-POUND", "FAIR") + CalcSources()},
      // Any other status is the engine's inclusion, any other code HIGH or GOOD.
      {{7, -1, 5, 0, -1},
       Line("REC-SOURCE", "CALC-IN") + Line("ENERGY-IMPACT", "HIGH") + Line("CO2-IMPACT", "HIGH") +
           Line("PAY-BACK-NUM", "0") + Line("CO2-SAVE-POUND", "GOOD") + CalcSources()},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Core(c.list), c.expected) << c.list[0];
}

TEST_F(RecObjectsTest, AssessorListsTakeCommentAndSourcesFromTheEntry) {
  // The first entry gives no figures at all; the second gives two of the four and leaves out
  // USER-IN-OUT. Together they show what is written for values the assessor did not supply.
  Read(Object("Out", "REC-USER",
              "   CODE = EPC-E1\n   USER-IN-OUT = OUT\n   REC-COMMENT = \"Listed facade\"\n") +
       Object("In", "REC-USER",
              "   CODE = EPC-E2\n   ENERGY-IMPACT = MEDIUM\n   PAY-BACK-NUM = 7.5\n"));
  CheckEntries();
  const int rec = project.recProjectIndex;
  // The missing figures come out as HIGH, HIGH and GOOD, and the missing payback as -1, which is
  // not the -5555 that drops the line. Their sources stay CALC.
  EXPECT_EQ(Core(project.ruvo.Vlnum(rec, "EPC-E1")),
            Line("REC-SOURCE", "USER-OUT") + Line("ENERGY-IMPACT", "HIGH") +
                Line("CO2-IMPACT", "HIGH") + Line("PAY-BACK-NUM", "-1") +
                Line("CO2-SAVE-POUND", "GOOD") + Line("REC-COMMENT", "\"Listed facade\"") +
                CalcSources());
  // No comment given: an empty quoted text.
  EXPECT_EQ(Core(project.ruvo.Vlnum(rec, "EPC-E2")),
            Line("REC-SOURCE", "USER-IN") + Line("ENERGY-IMPACT", "MEDIUM") +
                Line("CO2-IMPACT", "HIGH") + Line("PAY-BACK-NUM", "7.5") +
                Line("CO2-SAVE-POUND", "GOOD") + Line("REC-COMMENT", "\"\"") +
                Line("ENERGY-IMPACT-SC", "USER") + Line("CO2-IMPACT-SC", "CALC") +
                Line("PAY-BACK-SC", "USER") + Line("CO2-SAVE-POUND-SC", "CALC"));
}

TEST_F(RecObjectsTest, SelectedListsBecomeObjectsInTableOrder) {
  Read(System("Radiators A", "11") + System("Radiators B", "12.7"));
  // Before a list is set, no code is selected and the text is empty, without even a head.
  EXPECT_EQ(Zul(), "");
  SetList("Recommendation Project", "EPC-E1", "{ 4, 1, 2, 12.5, 3 }");
  SetList("Recommendation Project", "EPC-W1", "{ 2, 1, 1, 1, 1 }"); // status 2: left out
  SetList("Radiators A", "EPC-H1", "{ 4, 3, 3, -5555, 2 }");
  SetList("Radiators B", "EPC-H1", "{ 4, 2, 2, 4, 1 }");
  // The lines for { 4, 3, 3, -5555, 2 }, written out by hand: the payback of -5555 leaves no
  // PAY-BACK-NUM line.
  const std::string core = Line("REC-SOURCE", "CALC-IN") + Line("ENERGY-IMPACT", "LOW") +
                           Line("CO2-IMPACT", "LOW") + Line("CO2-SAVE-POUND", "FAIR") +
                           CalcSources();
  // The whole-building code comes first and has no reference lines. The HVAC code gives one object
  // per system, both under the same name, so only the REF lines tell them apart. The id 12.7 is
  // cut to 12, not rounded to 13.
  const std::string expected =
      "\"REC-EPC-E1\" = RECOMMENDATION\n" + Line("CATEGORY", "ENVELOPE") + Line("CODE", "EPC-E1") +
      Core({4, 1, 2, 12.5, 3}) + "  ..\n" + "\"REC-HVAC-EPC-H1\" = RECOMMENDATION\n" +
      Line("CATEGORY", "HEATING") + Line("CODE", "EPC-H1") + core +
      Line("REF-OBJECT-TYPE", "HVAC-SYSTEM") + Line("REF-OBJECT", "Radiators A") +
      Line("REF-OBJ-IKORVAL-ID", "11") + "  ..\n" + "\"REC-HVAC-EPC-H1\" = RECOMMENDATION\n" +
      Line("CATEGORY", "HEATING") + Line("CODE", "EPC-H1") + Core({4, 2, 2, 4, 1}) +
      Line("REF-OBJECT-TYPE", "HVAC-SYSTEM") + Line("REF-OBJECT", "Radiators B") +
      Line("REF-OBJ-IKORVAL-ID", "12") + "  ..\n";
  EXPECT_EQ(Zul(), expected);
}

TEST_F(RecObjectsTest, OwnRecommendationsAreNumberedAmongAllEntries) {
  // The catalogue entry stands first on purpose: it gets no object here but still takes number 0,
  // so the two entries with CODE = USER become REC-USER-1 and REC-USER-2.
  Read(System("Radiators", "1") +
       Object("Catalogue", "REC-USER", "   CODE = EPC-E1\n   USER-IN-OUT = OUT\n") +
       Object("Words", "REC-USER",
              "   CODE = USER\n   CATEGORY = LIGHTING\n   REC-TEXT = \"Lights off\"\n"
              "   PAY-BACK = SHORT\n") +
       Object("On system", "REC-USER",
              "   CODE = USER\n   REF-OBJECT-TYPE = HVAC-SYSTEM\n   REF-OBJECT = \"Radiators\"\n"
              "   ENERGY-IMPACT = MEDIUM\n   CO2-IMPACT = HIGH\n   CO2-SAVE-POUND = FAIR\n"
              "   PAY-BACK-NUM = 2.5\n   REC-COMMENT = \"Valves\"\n"));
  // Figures left out become LOW, LOW and POOR here, the opposite end from the catalogue lists, and
  // their sources are USER all the same. A payback given as a word is written alone; one given as
  // a number is followed by PAY-BACK = OTHER. A missing category becomes OTHER.
  const std::string expected =
      "\"REC-USER-1\" = RECOMMENDATION\n" + Line("CATEGORY", "LIGHTING") + Line("CODE", "USER") +
      Line("REC-SOURCE", "USER-IN") + Line("REC-TEXT", "\"Lights off\"") +
      Line("REC-COMMENT", "\"\"") + Line("ENERGY-IMPACT", "LOW") +
      Line("ENERGY-IMPACT-SC", "USER") + Line("CO2-IMPACT", "LOW") + Line("CO2-IMPACT-SC", "USER") +
      Line("PAY-BACK", "SHORT") + Line("PAY-BACK-SC", "USER") + Line("CO2-SAVE-POUND", "POOR") +
      Line("CO2-SAVE-POUND-SC", "USER") + "  ..\n" + "\"REC-USER-2\" = RECOMMENDATION\n" +
      Line("CATEGORY", "OTHER") + Line("CODE", "USER") + Line("REC-SOURCE", "USER-IN") +
      Line("REC-TEXT", "\"\"") + Line("REC-COMMENT", "\"Valves\"") +
      Line("ENERGY-IMPACT", "MEDIUM") + Line("ENERGY-IMPACT-SC", "USER") +
      Line("CO2-IMPACT", "HIGH") + Line("CO2-IMPACT-SC", "USER") + Line("PAY-BACK-NUM", "2.5") +
      Line("PAY-BACK", "OTHER") + Line("PAY-BACK-SC", "USER") + Line("CO2-SAVE-POUND", "FAIR") +
      Line("CO2-SAVE-POUND-SC", "USER") + Line("REF-OBJECT-TYPE", "HVAC-SYSTEM") +
      Line("REF-OBJECT", "Radiators") + "  ..\n";
  EXPECT_EQ(Users(), expected);
}

TEST_F(RecObjectsTest, TheRatingsObjectListsTwentyTwoLines) {
  Read("");
  // Only two values are set, one word and one percentage, so the checks cover both a given value
  // and the one written in its absence: NOT APPLICABLE for a rating and 0 for a percentage.
  project.ruvo.ModKey(project.recProjectIndex, "PERF-HEAT-CO2", "FAIR");
  project.ruvo.ModKey(project.recProjectIndex, "CHP-PERCENT-CO2", "25");
  const std::string text = project.fINIT_ADV_PROJECT(defaults, tables, project.ruvo);
  // The ratings object pads its keywords to 27, so the file's Line with its 21 does not fit.
  const auto line = [](const std::string &keyword, const std::string &value) {
    return "  " + keyword + std::string(27 - keyword.size(), ' ') + "= " + value + "\n";
  };
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "\"EPC-REC-PROJECT\" = REC-PROJECT\n");
  EXPECT_NE(text.find(line("PERF-DHW-ENERGY", "NOT APPLICABLE")), std::string::npos);
  EXPECT_NE(text.find(line("PERF-HEAT-CO2", "FAIR")), std::string::npos);
  EXPECT_NE(text.find(line("DHW-PERCENT-CO2", "0")), std::string::npos);
  const std::string last = line("AUX-PERCENT-CO2", "0") + line("CHP-PERCENT-CO2", "25") + "  ..\n";
  EXPECT_EQ(text.substr(text.size() - last.size()), last);
  std::size_t lines = 0;
  for (const char c : text)
    lines += c == '\n';
  // The 22 keyword lines plus the head and the end mark.
  EXPECT_EQ(lines, 24u);
}

TEST_F(RecObjectsTest, TheDebugListingWalksTheKeyTables) {
  Read(System("Radiators", "1"));
  SetList("Recommendation Project", "EPC-W1", "{ 4, 1, 2, 3, 1 }");
  SetList("Radiators", "EPC-H1", "{ 1, -1, -1, -1, -1, 9 }");
  // 41 whole-building codes, EPC-W1 first; 19 HVAC codes, EPC-H1 first; no
  // hot-water generator.
  std::string expected = "\n\nREC-PROJECT LNUMs:\n{ 4, 1, 2, 3, 1 }\n";
  for (int i = 1; i < 41; ++i)
    expected += "{ 2 }\n";
  // The sixth number shows that the listing prints the stored list as it is, whatever its length.
  // With a single system there is one line per HVAC code.
  expected += "\n\nHVAC LNUMs:\n{ 1, -1, -1, -1, -1, 9 }\n";
  for (int i = 1; i < 19; ++i)
    expected += "{ 2 }\n";
  expected += "\n\nDHW LNUMs:\n";
  ::testing::internal::CaptureStdout();
  project.fLNUM_CHECK(defaults, tables, project.ruvo);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected);
}

using RecObjectsDeathTest = RecObjectsTest;

TEST_F(RecObjectsDeathTest, AnAssessorListMustNameItsEntry) {
  // CheckEntries is not called, so the lists under test are those set by hand. The entry uses
  // EPC-E1, so that a REC-USER object exists but EPC-E2 does not point to it.
  Read(Object("Entry", "REC-USER", "   CODE = EPC-E1\n"));
  // Statuses 1 and 3 both mark an assessor's list, which must carry a sixth number. The cases are
  // a list of five, an index of an existing object of another type (0, the GENERAL object) and an
  // index beyond the last object.
  const struct {
    const char *list;
    const char *message;
  } cases[] = {
      {"{ 3, 1, 1, 1, 1 }", "\\[Recommendation Project\\] EPC-E2: an assessor's recommendation "
                            "list needs six numbers"},
      {"{ 1, -1, -1, -1, -1, 0 }",
       "\\[Recommendation Project\\] EPC-E2: its sixth number 0 is no REC-USER object"},
      {"{ 3, -1, -1, -1, -1, 999 }",
       "\\[Recommendation Project\\] EPC-E2: its sixth number 999 is no REC-USER object"},
  };
  for (const auto &c : cases) {
    SetList("Recommendation Project", "EPC-E2", c.list);
    // The exit happens in a child process, so the loop goes on and the next list simply replaces
    // this one in the store.
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          Zul();
        },
        ::testing::ExitedWithCode(1), c.message)
        << c.list;
  }
}

} // namespace
