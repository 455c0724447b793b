// The sample libraries and definitions the criteria read: names, shapes and
// values of the regulation, and the defaults of the keywords the report reads.
#include "criteria_test_support.h"

#include <cmath>
#include <regex>
#include <sstream>

namespace {

using CriteriaSampleDataTest = CriteriaTest;

const std::string kInstall = TOLVEK_BINARY_DIR "/install/LUMBALib/";

// TGD Part L 2017, buildings other than dwellings.
TEST_F(CriteriaSampleDataTest, TheRegulationsLimits) {
  PROJECTDefaults defaults;
  PROJECTTables tables;
  defaults.Init(kInstall + "TOLVEKlibraryDef.lib", 1);
  tables.Init(kInstall + "TOLVEKlibraryTab.lib", 1);
  ASSERT_TRUE(defaults.IsOriginal() && tables.IsOriginal());
  const std::pair<const char *, double> named[] = {
      {"dMPEPC", 1.0},     {"dMPCPC", 1.15},     {"dTARGET_RER2", 0.2}, {"dTARGET_RER1", 0.1},
      {"dMPEPC_RER", 0.9}, {"dMPCPC_RER", 1.04}, {"Q50_INF_MAX", 5},
  };
  for (const auto &value : named)
    EXPECT_EQ(defaults.Value(value.first), value.second) << value.first;

  // Walls, floors, pitched roofs, flat roofs, windows and rooflights,
  // personnel, vehicle and high-usage doors; one row of eight.
  const double average[] = {0.21, 0.21, 0.16, 0.20, 1.6, 1.6, 1.5, 3.0};
  const double individual[] = {0.6, 0.6, 0.3, 0.3, 3.0, 3.0, 3.0, 3.0};
  for (int column = 1; column <= 8; ++column) {
    EXPECT_EQ(tables.Value("tC2Uave", 1, column), average[column - 1]) << column;
    EXPECT_EQ(tables.Value("tC2Umax", 1, column), individual[column - 1]) << column;
  }
  for (const char *name : {"tC2Uave", "tC2Umax"}) {
    EXPECT_EQ(tables.Value(name, 1, 9), -5555) << name;
    EXPECT_EQ(tables.Value(name, 2, 1), -5555) << name;
  }

  // The guide rows the report's footnotes name, two columns; the gas boiler
  // 0.91, general lighting 65 lamp and 60 luminaire lm/W, display 22.
  for (const int row : {1, 2, 3, 21, 22, 23, 24, 25, 26, 48, 57, 58, 87, 88})
    EXPECT_NE(tables.Value("tCOMP_GUIDE_CHECK", row, 1), -5555) << row;
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 1, 1), 0.91);
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 46, 1), 65);
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 46, 2), 60);
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 47, 1), 22);
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 90, 1), 105);
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 90, 2), 0.2);
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 90, 3), -5555); // the last row: two columns
  EXPECT_EQ(tables.Value("tCOMP_GUIDE_CHECK", 91, 1), -5555);
}

// Every guide number in the engine's compliance-guide library names a row of
// the compliance program's table that holds a standard, in every column the
// criteria read for it; none truncates to row 0.
TEST_F(CriteriaSampleDataTest, EveryGuideNumberOfTheEngineNamesARow) {
  PROJECTTables tables;
  tables.Init(kInstall + "TOLVEKlibraryTab.lib", 1);
  std::ifstream in(kInstall + "LUMBAIElibraryTabHVG.lib", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::regex line("^1 [0-9]+ (tCOMPGUIDE_[A-Z0-9_]+) 1 1 ([-0-9.e+]+)\r?$");
  std::istringstream lines(text.str());
  int count = 0;
  for (std::string l; std::getline(lines, l);) {
    std::smatch match;
    if (!std::regex_match(l, match, line))
      continue;
    ++count;
    const std::string name = match[1];
    const double guide = std::stod(match[2]);
    SCOPED_TRACE(name);
    ASSERT_TRUE(guide >= 1 || guide == -9999 || guide == -5555 || guide == -1111) << guide;
    if (guide < 1)
      continue;
    const int row = static_cast<int>(guide);
    EXPECT_EQ(row, guide); // whole numbers
    EXPECT_NE(tables.Value("tCOMP_GUIDE_CHECK", row, 1), -5555);
    if (name == "tCOMPGUIDE_LIG_1" || name == "tCOMPGUIDE_CHP") {
      EXPECT_NE(tables.Value("tCOMP_GUIDE_CHECK", row, 2), -5555);
    }
  }
  EXPECT_GT(count, 100);
}

// The report draws exactly the text FAIL red: each single services verdict
// reads back as the bare text FAIL, each standard as -6666.
TEST_F(CriteriaSampleDataTest, DefaultsTheReportReads) {
  Load(Head() + Object("CHECK2", "CHECK2") + Object("S", "CHECK2-HVAC") +
       Object("W", "CHECK2-DHW") + Object("Z", "CHECK2-ZONE") + Object("P", "CHECK2-CHP"));
  ExpectNoFinding();
  const std::pair<const char *, std::vector<const char *>> verdicts[] = {
      {"S",
       {"HEAT-PASS-FAIL", "RADIANT-PASS-FAIL", "COOL-PASS-FAIL", "SFP-PASS-FAIL",
        "HEAT-REC-PASS-FAIL"}},
      {"W", {"DHW-PASS-FAIL"}},
      {"Z", {"HEAT-REC-PASS-FAIL", "LIGHT-PASS-FAIL", "DISP-LIGHT-PASS-FAIL"}},
  };
  for (const auto &object : verdicts)
    for (const char *keyword : object.second)
      EXPECT_EQ(Text(object.first, keyword), "FAIL") << object.first << " " << keyword;
  const std::pair<const char *, std::vector<const char *>> standards[] = {
      {"S", {"HEAT-MIN-EFF", "RADIANT-MIN-EFF", "COOL-MIN-EFF", "SFP-MAX", "HEAT-REC-MIN-EFF"}},
      {"W", {"DHW-MIN-EFF"}},
      {"Z", {"HEAT-REC-MIN-EFF", "LIGHT-EFF-MIN", "DISP-LIGHT-EFF-MIN"}},
      {"P", {"CHPQA-QI-MIN", "CHP-MIN-ELEC-EFF"}},
  };
  for (const auto &object : standards)
    for (const char *keyword : object.second)
      EXPECT_EQ(project.store.Vnum(IndexOf(object.first), keyword), -6666)
          << object.first << " " << keyword;
  EXPECT_EQ(Numbers("CHECK2", "ZONE-SFP-ID"), std::deque<double>({-6666}));
  EXPECT_EQ(Numbers("Z", "SFP-MAX"), std::deque<double>({-6666}));
  EXPECT_EQ(Texts("Z", "SFP-PASS-FAIL"), std::deque<std::string>({"FAIL"}));
  EXPECT_EQ(Texts("P", "CHP-PASS-FAIL"), std::deque<std::string>({"FAIL"}));
  // Conditionally written values read below 0 (a system's) or 0 (a zone's
  // fan powers) and guide numbers -1111 when absent, so that an absent item
  // is not checked; the report shows a system's as "-", never as a 0.
  for (const char *keyword : {"RADIANT-EFF", "COOL-GEN-SEER", "SFP-ACT", "HEAT-REC-SEFF"})
    EXPECT_LT(project.store.Vnum(IndexOf("S"), keyword), 0) << keyword;
  EXPECT_EQ(project.store.Vnum(IndexOf("S"), "HVACGUIDE-COOL"), -1111);
  EXPECT_EQ(Numbers("Z", "SFP"), std::deque<double>({0}));
}

// Every keyword the criteria write takes the texts they write, read back unchanged.
TEST_F(CriteriaSampleDataTest, TheWrittenKeywordsTakeTheWrittenTexts) {
  Load(Head() + Object("CHECK1", "CHECK1", {"KG-CO2-ACT/M2 = 1", "KWH-PRIM-ACT/M2 = 2"}) +
       Object("CHECK2", "CHECK2") + Object("S", "CHECK2-HVAC") + Object("W", "CHECK2-DHW") +
       Object("Z", "CHECK2-ZONE") + Object("P", "CHECK2-CHP"));
  const struct {
    const char *object;
    std::vector<const char *> keywords;
    std::vector<const char *> values;
  } writes[] = {
      {"CHECK1", {"MPCPC", "MPEPC", "TARGET-RER"}, {"1.15", "-5555", "0.1"}},
      {"CHECK1",
       {"PASS-FAIL-CO2", "PASS-FAIL-ENERGY", "PASS-FAIL-RER", "PASS-FAIL"},
       {"PASS", "FAIL"}},
      {"CHECK2",
       {"C-WALL-U-MAX", "C-WALL-U-AVE", "C-FLOOR-U-MAX", "C-FLOOR-U-AVE", "C-P-ROOF-U-MAX",
        "C-P-ROOF-U-AVE", "C-F-ROOF-U-MAX", "C-F-ROOF-U-AVE", "C-WINROOF-U-MAX", "C-WINROOF-U-AVE",
        "C-P-DOOR-U-MAX", "C-P-DOOR-U-AVE", "C-V-DOOR-U-MAX", "C-V-DOOR-U-AVE", "C-H-DOOR-U-MAX",
        "C-H-DOOR-U-AVE", "C-Q50-INF", "FABRIC-PASS-FAIL"},
       {"PASS", "FAIL"}},
      {"CHECK2", {"ZONE-SFP-ID"}, {"{ 7, 12 }", "{ 9 }"}},
      {"S",
       {"HEAT-MIN-EFF", "RADIANT-MIN-EFF", "COOL-MIN-EFF", "SFP-MAX", "HEAT-REC-MIN-EFF"},
       {"0.91", "-9999", "-5555"}},
      {"S",
       {"HEAT-PASS-FAIL", "RADIANT-PASS-FAIL", "COOL-PASS-FAIL", "SFP-PASS-FAIL",
        "HEAT-REC-PASS-FAIL"},
       {"PASS"}},
      {"W", {"DHW-MIN-EFF"}, {"0.91", "-9999"}},
      {"W", {"DHW-PASS-FAIL"}, {"PASS"}},
      {"Z", {"HEAT-REC-MIN-EFF", "LIGHT-EFF-MIN", "DISP-LIGHT-EFF-MIN"}, {"0", "65", "-9999"}},
      {"Z", {"HEAT-REC-PASS-FAIL", "LIGHT-PASS-FAIL", "DISP-LIGHT-PASS-FAIL"}, {"PASS"}},
      {"Z", {"SFP-MAX"}, {"{1.5,0.3}", "{-5555}", "{0,0,0}"}},
      {"Z", {"SFP-PASS-FAIL"}, {"{PASS,FAIL}", "{FAIL,FAIL,FAIL}"}},
      {"P", {"CHPQA-QI-MIN", "CHP-MIN-ELEC-EFF"}, {"105", "0.2", "-9999"}},
      {"P", {"CHP-PASS-FAIL"}, {"{PASS,FAIL}", "{FAIL,FAIL}"}},
  };
  for (const auto &w : writes)
    for (const char *keyword : w.keywords)
      for (const char *value : w.values) {
        project.store.ModKey(IndexOf(w.object), keyword, value);
        ASSERT_TRUE(project.store.errors.errors.empty()) << w.object << " " << keyword;
        EXPECT_EQ(Text(w.object, keyword), value) << w.object << " " << keyword;
      }
  EXPECT_EQ(Numbers("Z", "SFP-MAX"), std::deque<double>({0, 0, 0}));
  EXPECT_EQ(Texts("P", "CHP-PASS-FAIL"), std::deque<std::string>({"FAIL", "FAIL"}));
  EXPECT_EQ(Numbers("CHECK2", "ZONE-SFP-ID"), std::deque<double>({9}));
}

} // namespace
