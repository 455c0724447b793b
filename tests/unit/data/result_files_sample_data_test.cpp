// What the result text files read and write, against the sample
// installation: every keyword declared in its class with the type read, the
// keywords the exterior surfaces store declared once without limits, the code
// words compared and the library editions.
#include <fstream>
#include <string>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "definitions/definitions.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"
#include "object_kinds.h"
#include "records/code_ids.h"

#include <gtest/gtest.h>

namespace {

// The value ends in a slash, so the tests append relative paths such as "csv/korvalie.csv" to it
// directly.
const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

// Reads the definitions afresh on each call and returns them by value. FindClass and Keywords hand
// out pointers into this vector, so a test must keep it in a named variable for as long as it uses
// their results.
std::vector<Objeto> ReadClasses() {
  std::ifstream in(kInstall + "csv/korvalie.csv", std::ios::binary);
  // A failed open is recorded here but does not stop the function, since ASSERT_TRUE cannot be
  // used in a function that returns a value.
  EXPECT_TRUE(in);
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  return classes;
}

// Gives the first class of that name, or null when there is none. The pointer refers into the
// caller's vector, so passing a temporary would leave it dangling.
const Objeto *FindClass(const std::vector<Objeto> &classes, const std::string &word) {
  for (const Objeto &cls : classes)
    if (cls.name == word)
      return &cls;
  return nullptr;
}

// The keyword definitions of that name in the class.
std::vector<const Propiedad *> Keywords(const std::vector<Objeto> &classes, const std::string &word,
                                        const std::string &keyword) {
  // All matches are collected instead of stopping at the first, so that a keyword declared twice
  // shows up as a size of 2. An unknown class and an unknown keyword both give an empty list.
  std::vector<const Propiedad *> found;
  if (const Objeto *cls = FindClass(classes, word))
    for (const Propiedad &key : cls->props)
      if (key.name == keyword)
        found.push_back(&key);
  return found;
}

// One expectation: the class, the keyword and the definition type it must have. Type 1 is a single
// number, 4 a keyword with code words and 5 a list, such as the monthly "-M" figures.
struct ReadKeyword {
  std::string cls;
  std::string keyword;
  int type;
};

// Builds the list from single entries first, then from families whose names are composed in loops.
// The test checks just what is listed here, so a keyword that the result files start to read needs
// an entry of its own or a place in a family.
std::vector<ReadKeyword> KeywordsRead() {
  std::vector<ReadKeyword> read = {
      {"GENERAL", "ACT-NOT", 4},
      {"GENERAL", "NOT-CASE", 1},
      {"GENERAL", "P-NAME", 2},
      {"GENERAL", "BUILDING-W/K", 1},
      {"GENERAL", "BUILDING-ALPHA", 1},
      {"COMPLIANCE", "RER-KWH-DENOMIN", 5},
      {"COMPLIANCE", "RER-KWH-NUMERAT", 5},
      {"HVAC-SYSTEM", "MULTIPLIER", 1},
      {"ZONE", "MULTIPLIER", 1},
      {"ZONE", "AREA", 1},
      {"ZONE", "H-TR", 1},
      {"ZONE", "H-TR-TM", 1},
      {"ZONE", "IKORVAL-ID", 1},
      {"WALL", "MULTIPLIER", 1},
      {"WALL", "NET-AREA", 1},
      {"WALL", "U-VALUE", 1},
      {"WALL", "TYPE", 4},
      {"WALL", "ORIENTATION", 4},
      {"WINDOW", "AREA", 1},
      {"WINDOW", "DEV-PROJ-RATIO", 1},
      {"WINDOW", "MULTIPLIER", 1},
      {"WINDOW", "U-VALUE", 1},
      {"DOOR", "AREA", 1},
      {"DOOR", "MULTIPLIER", 1},
      {"DOOR", "U-VALUE", 1},
      {"DHW-GENERATOR", "IKORVAL-ID", 1},
      {"DHW-GENERATOR", "STORE-SYSTEM", 4},
      {"DHW-GENERATOR", "SEC-CIRCULATION", 4},
      {"DHW-GENERATOR", "STORE-VOL", 1},
      {"DHW-GENERATOR", "STORE-LOSS", 1},
      {"DHW-GENERATOR", "SEC-CIRC-LOSS/M", 1},
      {"DHW-GENERATOR", "SEC-PUMP-POWER", 1},
      {"DHW-GENERATOR", "SEC-LOOP-LENGTH", 1},
  };
  for (const char *bridge : {"WALL-TM-BRIDGE", "WINDOW-TM-BRIDGE", "DOOR-TM-BRIDGE"})
    for (const char *keyword : {"L", "MULTIPLIER", "PSI"})
      read.push_back({bridge, keyword, 1});
  // Each junction gives four zone keywords, a length and a value without and with the suffix: SILL
  // gives JNCT-L-SILL, JNCT-SILL, JNCT-L-SILL-MC and JNCT-SILL-MC. Eight junctions make 32
  // entries.
  for (const char *junction :
       {"ROOF-WALL", "WALL-GRND", "WALL-WALL", "WALL-FLR", "LINTEL", "SILL", "JAMB", "OTHER"})
    for (const char *suffix : {"", "-MC"}) {
      read.push_back({"ZONE", std::string("JNCT-L-") + junction + suffix, 1});
      read.push_back({"ZONE", std::string("JNCT-") + junction + suffix, 1});
    }
  // Building summary, energy by fuel and HVAC energy.
  for (const char *keyword : {"AREA", "KWH-TOTAL", "KWH-CHP", "KWH-PVS", "KWH-WIND", "KWH-SES",
                              "Q-DISP", "KWH-DISP", "KG-CO2", "KG-CO2-DISP", "KWH-PRIM-IR"})
    read.push_back({"GENERAL", keyword, 1});
  read.push_back({"GENERAL", "ELEC-POWER-FACTOR", 4});
  read.push_back({"GENERAL", "Q-DISP-M", 5});
  read.push_back({"GENERAL", "KWH-DISP-M", 5});
  // Each end use gives an annual number and a monthly list in both units: HEAT gives Q-HEAT,
  // Q-HEAT-M, KWH-HEAT and KWH-HEAT-M.
  for (const char *use : {"HEAT", "COOL", "AUX", "LI", "DHW", "EQUP"})
    for (const char *unit : {"Q-", "KWH-"}) {
      read.push_back({"GENERAL", std::string(unit) + use, 1});
      read.push_back({"GENERAL", std::string(unit) + use + "-M", 5});
    }
  // The stems must be spelled as in the definitions, DUELFUEL included, because the keyword names
  // are joined from them.
  for (const char *stem : {"NATGAS", "LPG", "BIOGAS", "OIL", "COAL", "ANTHRACITE", "SMOKELESS",
                           "DUELFUEL", "BIOMASS", "SUPELEC", "WASTEHEAT", "DISTRICT-HEATING"}) {
    // This entry stays outside the class loop because the systems do not declare the CO2 figure by
    // fuel; listing it for HVAC-SYSTEM would fail the lookup. Each stem so adds 1 + 2 x 2 x 2 = 9
    // entries.
    read.push_back({"GENERAL", std::string("KG-CO2-") + stem, 1});
    for (const char *cls : {"GENERAL", "HVAC-SYSTEM"})
      for (const char *unit : {"Q-", "KWH-"}) {
        read.push_back({cls, std::string(unit) + stem, 1});
        read.push_back({cls, std::string(unit) + stem + "-M", 5});
      }
  }
  for (const char *keyword :
       {"KG-CO2-NOT", "KWH-PRIM-IR-NOT", "CPC-IR", "EPC-IR", "PASS-CODE-CO2-IR",
        "PASS-CODE-ENERGY-IR", "PASS-CODE-RER-IR", "RER-IR", "TARGET-RER-IR", "SC-ACTUAL-RATIO"})
    read.push_back({"COMPLIANCE", keyword, 1});
  read.push_back({"HVAC-SYSTEM", "AREA", 1});
  for (const char *keyword : {"KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-LI", "KWH-EQUP"})
    read.push_back({"HVAC-SYSTEM", keyword, 1});
  for (const char *keyword : {"Q-DEM-HEAT-M", "Q-DEM-COOL-M", "Q-PRIM-HEAT-M", "Q-PRIM-COOL-M",
                              "Q-AUX-M", "Q-PRIM-EQUP-M", "Q-PRIM-LI-M", "KWH-HEAT-M", "KWH-COOL-M",
                              "KWH-AUX-M", "KWH-EQUP-M", "KWH-LI-M"})
    read.push_back({"HVAC-SYSTEM", keyword, 5});
  for (const char *keyword : {"KWH-DISP-M", "KWH-HEAT-M", "KWH-HEATCOOL-M", "KWH-DHW-M"})
    read.push_back({"CCHP-GENERATOR", keyword, 5});
  for (const char *cls : {"CCHP-GENERATOR", "PVS", "WIND-GENERATOR"})
    read.push_back({cls, "KG-CO2-DISP", 1});
  read.push_back({"PVS", "MULTIPLIER", 1});
  read.push_back({"WIND-GENERATOR", "MULTIPLIER", 1});
  read.push_back({"ZONE", "R-B-HEAT", 5});
  read.push_back({"ZONE", "Q-SC-HEAT", 5});
  return read;
}

TEST(ResultFilesSampleData, EveryKeywordReadIsDeclaredOnceWithItsType) {
  const std::vector<Objeto> classes = ReadClasses();
  for (const ReadKeyword &k : KeywordsRead()) {
    const std::vector<const Propiedad *> found = Keywords(classes, k.cls, k.keyword);
    // The size must be asserted, not just expected: front() on an empty list is undefined
    // behaviour. The type check below may fail and still let the remaining keywords be tested.
    ASSERT_EQ(found.size(), 1u) << k.cls << " " << k.keyword;
    EXPECT_EQ(found.front()->type, k.type) << k.cls << " " << k.keyword;
  }
}

TEST(ResultFilesSampleData, StoredAndIdentifierKeywordsHaveNoLimits) {
  const std::vector<Objeto> classes = ReadClasses();
  // The defaults are compared as the text of the definitions file, so "-6666" here is a string,
  // while the limits below are compared as numbers.
  const struct {
    const char *cls, *keyword, *defval;
  } cases[] = {
      {"GENERAL", "BUILDING-W/K", "NC"},      {"GENERAL", "BUILDING-ALPHA", "NC"},
      {"COMPLIANCE", "BUILDING-W/M2K", "NC"}, {"COMPLIANCE", "BUILDING-EXT-AREA", "NC"},
      {"ZONE", "IKORVAL-ID", "-6666"},        {"DHW-GENERATOR", "IKORVAL-ID", "-6666"},
  };
  for (const auto &c : cases) {
    const std::vector<const Propiedad *> found = Keywords(classes, c.cls, c.keyword);
    ASSERT_EQ(found.size(), 1u) << c.cls << " " << c.keyword;
    EXPECT_EQ(found.front()->defval, c.defval) << c.cls << " " << c.keyword;
    // A limit of -6666 means that none is set. All six must hold it, or a stored figure or an
    // identifier could fall outside a range.
    for (const double limit : {found.front()->emin, found.front()->emax, found.front()->wmin,
                               found.front()->wmax, found.front()->cmin, found.front()->cmax})
      EXPECT_EQ(limit, -6666) << c.cls << " " << c.keyword;
  }
}

// The words the sections compare as text, the bridge classes by position and
// the nine orientation codes of the azimuth table.
TEST(ResultFilesSampleData, ComparedWordsAndClassesExist) {
  const std::vector<Objeto> classes = ReadClasses();
  const struct {
    const char *cls, *keyword, *word;
  } words[] = {
      {"GENERAL", "ACT-NOT", "ACT"},
      {"GENERAL", "ACT-NOT", "NOT"},
      {"DHW-GENERATOR", "STORE-SYSTEM", "YES"},
      {"DHW-GENERATOR", "SEC-CIRCULATION", "YES"},
      {"WALL", "TYPE", kAdjacentConditioned.word},
      {"WALL", "TYPE", kAdjacentSameZone.word},
  };
  for (const auto &w : words) {
    const std::vector<const Propiedad *> found = Keywords(classes, w.cls, w.keyword);
    ASSERT_EQ(found.size(), 1u) << w.cls << " " << w.keyword;
    // The flag is set once any code of the keyword has the word, whatever its position or id; ids
    // are checked separately for the orientations.
    bool present = false;
    for (const Codigo &code : found.front()->codes)
      present = present || code.name == w.word;
    EXPECT_TRUE(present) << w.cls << " " << w.keyword << " " << w.word;
  }
  const std::vector<const Propiedad *> orientation = Keywords(classes, "WALL", "ORIENTATION");
  ASSERT_EQ(orientation.size(), 1u);
  // Stops the test unless there are nine codes, which keeps the index in the loop below within the
  // list.
  ASSERT_EQ(orientation.front()->codes.size(), 9u);
  // Ids start at 1 and follow the file order, so codes[0] has id 1 and codes[8] has id 9.
  // Reordering the lines would make an id pick another column of a table laid out by orientation.
  for (std::size_t k = 0; k < 9; ++k)
    EXPECT_EQ(orientation.front()->codes[k].id, static_cast<int>(k) + 1);
  // The engine's constants must equal the class ids of the definitions file, where these three
  // classes stand at 5, 7 and 18. Inserting a class before one of them shifts its id and breaks
  // the match.
  const struct {
    const char *word;
    int id;
  } bridges[] = {{"WALL-TM-BRIDGE", kKindWallBridge},
                 {"WINDOW-TM-BRIDGE", kKindWindowBridge},
                 {"DOOR-TM-BRIDGE", kKindDoorBridge}};
  for (const auto &b : bridges) {
    const Objeto *cls = FindClass(classes, b.word);
    ASSERT_NE(cls, nullptr) << b.word;
    EXPECT_EQ(cls->id, b.id) << b.word;
  }
}

TEST(ResultFilesSampleData, LibrariesHoldTheEditions) {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
  PROJECTDefaults defaults;
  defaults.Init(kInstall + "LUMBALib/LUMBAIElibraryDef.lib", 1);
  // Value returns -5555 for an entry it cannot find, so this proves that the edition is present
  // without fixing its number.
  EXPECT_NE(defaults.Value("dVERSION"), -5555);
  PROJECTTables tables;
  tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
  EXPECT_NE(tables.Value("tVERSION", 1, 1), -5555);
}

// The factor tables of the primary energy: a factor for each of the 13
// fuel-type ids and a power factor for each ELEC-POWER-FACTOR code; the
// regulation limits for new buildings.
TEST(ResultFilesSampleData, LibrariesHoldTheFuelFactorsAndLimits) {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
  PROJECTTables tables;
  tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
  // Columns count from 1, one for each fuel-type id. Requiring a factor above 0 also rules out the
  // -5555 of a missing cell.
  for (int column = 1; column <= 13; ++column)
    EXPECT_GT(tables.Value("tKWH_PRIM_IR_2022", 1, column), 0) << column;
  // Column 14 must be missing, which together with the loop above pins the table at exactly 13
  // columns.
  EXPECT_EQ(tables.Value("tKWH_PRIM_IR_2022", 1, 14), -5555);
  const std::vector<Objeto> classes = ReadClasses();
  const std::vector<const Propiedad *> factor = Keywords(classes, "GENERAL", "ELEC-POWER-FACTOR");
  ASSERT_EQ(factor.size(), 1u);
  const int codes = static_cast<int>(factor.front()->codes.size());
  EXPECT_EQ(codes, 3);
  // The column is the code id of the power factor. The lower bound rejects a missing cell, as
  // -5555 is below 0, and the upper bound keeps 1 - f above zero.
  for (int column = 1; column <= codes; ++column) {
    const double f = tables.Value("tPOWER_FACTOR", 1, column);
    EXPECT_GE(f, 0) << column;
    EXPECT_LT(f, 1) << column;
  }
  PROJECTDefaults defaults;
  defaults.Init(kInstall + "LUMBALib/LUMBAIElibraryDef.lib", 1);
  // Both limits are compared exactly. 1.15 has no exact binary form, so the library's text must be
  // read to the same nearest double as the literal.
  EXPECT_EQ(defaults.Value("dMPEPC"), 1.0);
  EXPECT_EQ(defaults.Value("dMPCPC"), 1.15);
}

} // namespace
