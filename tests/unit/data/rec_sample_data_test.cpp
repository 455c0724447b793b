// The names the recommendation pass and its hand-off objects read, against
// the sample installation: the key tables' codes are code lists of their
// classes, their categories and codes are words of the assessor's entries and
// of the certificate program's RECOMMENDATION class, and the library holds
// the named defaults and tables in the shape the code indexes.
#include <fstream>
#include <string>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "definitions/definitions.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"

#include <gtest/gtest.h>

namespace {

const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

std::vector<Objeto> Classes(const std::string &file) {
  std::ifstream in(kInstall + "csv/" + file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  return classes;
}

const Propiedad *Keyword(const std::vector<Objeto> &classes, const std::string &word,
                         const std::string &keyword) {
  for (const Objeto &cls : classes)
    if (cls.name == word)
      for (const Propiedad &key : cls.props)
        if (key.name == keyword)
          return &key;
  return nullptr;
}

// 1-based place of a code word, 0 when the keyword lacks it.
int CodeId(const Propiedad *keyword, const std::string &word) {
  if (keyword == nullptr)
    return 0;
  for (std::size_t i = 0; i < keyword->codes.size(); ++i)
    if (keyword->codes[i].name == word)
      return static_cast<int>(i) + 1;
  return 0;
}

class RecSampleData : public ::testing::Test {
protected:
  void SetUp() override {
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    defaults.Init(kInstall + "LUMBALib/LUMBAIElibraryDef.lib", 1);
    tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
  }
  PROJECTDefaults defaults;
  PROJECTTables tables;
  std::vector<Objeto> engine = Classes("korvalie.csv");
  std::vector<Objeto> certificate = Classes("QORgen.csv");
};

TEST_F(RecSampleData, KeyTablesNameCodeListsOfTheirClasses) {
  const struct {
    const char *table;
    const char *classword;
    int rows;
  } tablesOf[] = {{"tREC_Key_PROJECT", "REC-PROJECT", 41},
                  {"tREC_Key_HVAC", "HVAC-SYSTEM", 19},
                  {"tREC_Key_DHW", "DHW-GENERATOR", 4}};
  const Propiedad *userCode = Keyword(engine, "REC-USER", "CODE");
  const Propiedad *userCategory = Keyword(engine, "REC-USER", "CATEGORY");
  const Propiedad *receiverCode = Keyword(certificate, "RECOMMENDATION", "CODE");
  const Propiedad *receiverCategory = Keyword(certificate, "RECOMMENDATION", "CATEGORY");
  for (const auto &t : tablesOf) {
    ASSERT_EQ(tables.nRows(t.table), t.rows) << t.table;
    for (int r = 1; r <= t.rows; ++r) {
      const std::string code = tables.TValue(t.table, r, 1);
      const std::string category = tables.TValue(t.table, r, 2);
      const Propiedad *list = Keyword(engine, t.classword, code);
      ASSERT_NE(list, nullptr) << t.classword << " " << code;
      EXPECT_EQ(list->type, 5) << code;
      EXPECT_EQ(list->defval, "{ 2 }") << code;
      EXPECT_GT(CodeId(userCode, code), 1) << code;
      EXPECT_GT(CodeId(receiverCode, code), 1) << code;
      EXPECT_GT(CodeId(userCategory, category), 0) << code << " " << category;
      EXPECT_GT(CodeId(receiverCategory, category), 0) << code << " " << category;
    }
  }
  EXPECT_EQ(CodeId(userCode, "USER"), 1);
}

TEST_F(RecSampleData, AssessorsWordsHaveTheIdsTheEngineCompares) {
  const struct {
    const char *keyword;
    std::vector<const char *> words;
  } cases[] = {{"ENERGY-IMPACT", {"HIGH", "MEDIUM", "LOW"}},
               {"CO2-IMPACT", {"HIGH", "MEDIUM", "LOW"}},
               {"CO2-SAVE-POUND", {"GOOD", "FAIR", "POOR"}},
               {"PAY-BACK", {"SHORT", "MEDIUM", "LONG"}}};
  for (const auto &c : cases) {
    const Propiedad *keyword = Keyword(engine, "REC-USER", c.keyword);
    ASSERT_NE(keyword, nullptr) << c.keyword;
    ASSERT_EQ(keyword->codes.size(), 4u) << c.keyword; // the fourth: not stated
    for (std::size_t i = 0; i < c.words.size(); ++i)
      EXPECT_EQ(CodeId(keyword, c.words[i]), static_cast<int>(i) + 1) << c.keyword;
    // The receiver knows every word the engine hands over for the keyword.
    const Propiedad *received = Keyword(certificate, "RECOMMENDATION", c.keyword);
    for (const char *word : c.words)
      EXPECT_GT(CodeId(received, word), 0) << c.keyword << " " << word;
  }
  EXPECT_GT(CodeId(Keyword(certificate, "RECOMMENDATION", "PAY-BACK"),
                   Keyword(engine, "REC-USER", "PAY-BACK")->codes[3].name),
            0);
  EXPECT_EQ(Keyword(engine, "REC-USER", "PAY-BACK-NUM")->defval, "-5555");
  const Propiedad *reference = Keyword(engine, "REC-USER", "REF-OBJECT");
  ASSERT_NE(reference, nullptr);
  EXPECT_TRUE(reference->refbykey);
  EXPECT_EQ(reference->refclass, "REF-OBJECT-TYPE");
}

TEST_F(RecSampleData, RatingsObjectIsDeclaredOnBothSides) {
  for (const char *use : {"DHW", "HEAT", "COOL"})
    for (const char *what : {"ENERGY", "CO2", "SYSTEM-ENERGY", "SYSTEM-CO2"}) {
      const std::string name = std::string("PERF-") + use + "-" + what;
      for (const auto *classes : {&engine, &certificate}) {
        const Propiedad *keyword = Keyword(*classes, "REC-PROJECT", name);
        ASSERT_NE(keyword, nullptr) << name;
        EXPECT_EQ(CodeId(keyword, "GOOD"), 1) << name;
        EXPECT_EQ(CodeId(keyword, "NOT APPLICABLE"), 4) << name;
      }
    }
  for (const char *name :
       {"CHP-PERCENT-CO2", "HEAT-PERCENT-ENERGY", "F-PAYBACK-HEAT", "LIGHT-PERCENT-CO2"}) {
    const Propiedad *keyword = Keyword(engine, "REC-PROJECT", name);
    ASSERT_NE(keyword, nullptr) << name;
    EXPECT_EQ(keyword->type, 1) << name;
    EXPECT_EQ(keyword->defval, "0") << name;
  }
  // The envelope rules write the building's solar-gain flag as a word.
  const Propiedad *solar = Keyword(engine, "REC-PROJECT", "SOLAR-GAIN-OVER-LIMIT");
  ASSERT_NE(solar, nullptr);
  EXPECT_EQ(CodeId(solar, "YES"), 1);
  EXPECT_EQ(CodeId(solar, "NO"), 2);
}

TEST_F(RecSampleData, RuleSetsFindTheirWordsAndValues) {
  // Code ids the hot-water, lighting and envelope rules compare.
  EXPECT_EQ(CodeId(Keyword(engine, "WALL", "CAVITY-WALL"), "UNFILLED"), 1);
  EXPECT_EQ(CodeId(Keyword(engine, "WALL", "CAVITY-WALL"), "SOLID"), 2);
  EXPECT_EQ(CodeId(Keyword(engine, "WALL", "LOFT-ACCESS"), "YES"), 1);
  EXPECT_EQ(CodeId(Keyword(engine, "ZONE", "LIGHT-TYPE"), "LED-LINEAR"), 17);
  EXPECT_EQ(CodeId(Keyword(engine, "DHW-GENERATOR", "SEC-CIRC-TS"), "NO"), 2);
  for (const char *name :
       {"REC_DEF1",  "REC_DEF1a", "REC_DEF2", "REC_DEF2a", "REC_DEF12", "REC_DEF13", "REC_DEF14",
        "REC_DEF24", "dEPC_W1",   "dEPC_W2",  "dEPC_W3",   "dEPC_W4",   "dEPC_L1",   "dEPC_L2",
        "dEPC_L3",   "dEPC_L5",   "dEPC_L6",  "dEPC_L7",   "dEPC_E1",   "dEPC_E2",   "dEPC_E3",
        "dEPC_E4",   "dEPC_E5",   "dEPC_E6",  "dEPC_E7",   "dEPC_E8",   "dEPC_V1"})
    EXPECT_NE(defaults.Value(name), -5555) << name;
  for (int band = 1; band <= 3; ++band)
    for (int code = 1; code <= 3; ++code) {
      const double impact = tables.Value("tRec_Pot_Impact", band, code);
      EXPECT_TRUE(impact == 1 || impact == 2 || impact == 3) << band << " " << code;
    }
  // Every lamp type of every zone class has an efficacy: the measures divide by them.
  for (int row = 1; row <= 4; ++row)
    for (int type = 1; type <= 17; ++type) {
      EXPECT_GT(tables.Value("tLUMINOUS-EFFICACY", row, type), 0) << row << " " << type;
      EXPECT_GT(tables.Value("NOT_LIGHT_FACTORS", type, 5), 0) << type;
    }
  EXPECT_EQ(tables.Value("tLUMINOUS-EFFICACY", 5, 1), -5555);
  EXPECT_EQ(tables.Value("NOT_LIGHT_FACTORS", 18, 1), -5555);
}

TEST_F(RecSampleData, LibraryHoldsTheNamedValues) {
  for (const char *name : {"REC_DEF8", "REC_DEF9", "dCO2Save_Good_Fair", "dCO2Save_Fair_Poor",
                           "dEPC_R2", "dEPC_R3", "dEPC_R4", "dELEC_CODID"})
    EXPECT_NE(defaults.Value(name), -5555) << name;
  EXPECT_EQ(defaults.Value("dELEC_CODID"), 10);
  // Payback bands inside the certificate program's short (< 3 years),
  // medium (< 7) and long bands.
  EXPECT_LT(tables.Value("tPayBacks", 1, 1), 3);
  EXPECT_GE(tables.Value("tPayBacks", 1, 2), 3);
  EXPECT_LT(tables.Value("tPayBacks", 1, 2), 7);
  EXPECT_GE(tables.Value("tPayBacks", 1, 3), 7);
  for (int id = 1; id <= 6; ++id)
    EXPECT_GT(tables.Value("tCurrent_BR_TYP", 1, id), 0) << id;
  // The scaled rule's "FAIR" band runs from the comparison value b to
  // b x 2 / cell: on a certificate run (EPC-TYPE 6) the cell must be below 2,
  // or a building that is not "GOOD" is always "POOR".
  EXPECT_LT(tables.Value("tCurrent_BR_TYP", 1, 6), 2);
  EXPECT_NE(tables.Value("tFuel_Payback", 1, 13), -5555);
}

TEST_F(RecSampleData, LibraryHoldsTheHvacRuleSetsValues) {
  for (const char *name :
       {"REC_DEF3",       "REC_DEF4",  "REC_DEF5",  "REC_DEF5a",  "REC_DEF6",   "REC_DEF7",
        "REC_DEF15",      "REC_DEF16", "REC_DEF17", "REC_DEF18",  "REC_DEF19",  "REC_DEF20",
        "REC_DEF21",      "REC_DEF22", "REC_DEF23", "dGAS_CODID", "dLPG_CODID", "dOIL_CODID",
        "dBIOMASS_CODID", "dEPC_H1",   "dEPC_H2",   "dEPC_H3",    "dEPC_H4",    "dEPC_H5",
        "dEPC_H6",        "dEPC_H7",   "dEPC_H8",   "dEPC_R1",    "dEPC_R5",    "dEPC_F1",
        "dEPC_F2",        "dEPC_F3",   "dEPC_F4",   "dEPC_F5",    "dEPC_F6",    "dEPC_C1",
        "dEPC_C2",        "dEPC_C3"})
    EXPECT_NE(defaults.Value(name), -5555) << name;
  EXPECT_EQ(defaults.Value("dGAS_CODID"), 1);
  EXPECT_EQ(defaults.Value("dLPG_CODID"), 2);
  EXPECT_EQ(defaults.Value("dOIL_CODID"), 4);
  EXPECT_EQ(defaults.Value("dBIOMASS_CODID"), 9);
  // Fuel tables over the 13 fuel-type ids; relative carbon 13 x 13, the
  // ratio of the target's CO2 factor (row) to the source's (column), given
  // to three decimals or four significant digits.
  for (int fuel = 1; fuel <= 13; ++fuel) {
    EXPECT_NE(tables.Value("tFuel_Price_Weighting", 1, fuel), -5555) << fuel;
    EXPECT_NE(tables.Value("tKGCO2_IR_2022", 1, fuel), -5555) << fuel;
    for (int target = 1; target <= 13; ++target)
      EXPECT_NEAR(tables.Value("tRel_Carbon", target, fuel),
                  tables.Value("tKGCO2_IR_2022", 1, target) /
                      tables.Value("tKGCO2_IR_2022", 1, fuel),
                  0.0005 + 0.001 * tables.Value("tRel_Carbon", target, fuel))
          << target << " from " << fuel;
  }
  // Duct sealing rows for every ducted type, 12 to 23.
  for (int type = 12; type <= 23; ++type) {
    EXPECT_GT(tables.Value("tDUCT_LEAK_CORR", 1, type), 0) << type;
    EXPECT_GT(tables.Value("tDUCT_LEAK_CORR", 2, type), 0) << type;
  }
  // The example's radiators (TYPE id 2) heat; id 1 is no system at all.
  EXPECT_EQ(tables.Value("tSYS_HEAT", 1, 2), 1);
  EXPECT_EQ(tables.Value("tSYS_HEAT", 1, 1), 0);
}

} // namespace
