// The engine's sample installation: the sealed definitions file and libraries
// that the build puts under <build>/install, and the first example building
// read against them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "definitions.h"
#include "libraryline.h"
#include "platform/textfile.h"
#include "runlog.h"
#include "ruvo.h"
#include "settings.h"
#include "zuld5.h"

#include <gtest/gtest.h>

namespace {

// The paths below are built from this constant. Constants of one file are initialised from top to
// bottom, so it must stay above them, and it ends in a slash because they append to it directly.
const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";
const std::string kDefinitions = kInstall + "csv/korvalie.csv";
const std::string kDefaults = kInstall + "LUMBALib/LUMBAIElibraryDef.lib";
const std::string kTables = kInstall + "LUMBALib/LUMBAIElibraryTab.lib";
const std::string kGuide = kInstall + "LUMBALib/LUMBAIElibraryTabHVG.lib";
const std::string kActivities = kInstall + "LUMBALib/ACTlibraryTab.lib";
const std::string kExample = std::string(KORVAL_SOURCE_DIR) + "/examples/building1.inp";

// The tests that check a seal or load a library call this first. Those that only group the
// definition lines do without it.
void LoadDevelopmentSettings() {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
}

// Parses the definitions without building a store: the lines are read first and then grouped into
// classes with their keywords and codes. A function that returns a value cannot use ASSERT, so a
// file that does not open is reported and the reading goes on; the callers' own checks on sizes
// and null pointers then stop them.
std::vector<Objeto> ReadClasses() {
  std::ifstream in(kDefinitions, std::ios::binary);
  EXPECT_TRUE(in) << kDefinitions;
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  return classes;
}

// The result points into the caller's vector. The vector must outlive it and must not change
// meanwhile, so keep the result of ReadClasses in a variable before searching it.
const Objeto *FindClass(const std::vector<Objeto> &classes, std::string_view word) {
  for (const Objeto &cls : classes)
    if (cls.name == word)
      return &cls;
  return nullptr;
}

// Null stands for a missing class as well as for a missing keyword. As with FindClass, the pointer
// is good only as long as the caller's vector.
const Propiedad *FindKeyword(const std::vector<Objeto> &classes, std::string_view word,
                             std::string_view keyword) {
  const Objeto *cls = FindClass(classes, word);
  if (cls == nullptr)
    return nullptr;
  for (const Propiedad &key : cls->props)
    if (key.name == keyword)
      return &key;
  return nullptr;
}

// The id of a code word of a keyword; 0 when the class, keyword or word is missing.
int CodeId(const std::vector<Objeto> &classes, std::string_view word, std::string_view keyword,
           std::string_view code) {
  // The ids expected by the cases below start at 1, so the 0 for a missing word shows up as a
  // mismatch and needs no check of its own.
  const Propiedad *key = FindKeyword(classes, word, keyword);
  if (key == nullptr)
    return 0;
  for (const Codigo &c : key->codes)
    if (c.name == code)
      return c.id;
  return 0;
}

// The class words of ids 1 to 28, in id order.
const std::vector<std::string> kClassWords = {"HVAC-SYSTEM",
                                              "CONSTRUCTION",
                                              "GLASS",
                                              "WALL",
                                              "WALL-TM-BRIDGE",
                                              "WINDOW",
                                              "WINDOW-TM-BRIDGE",
                                              "SMOKE-VENT",
                                              "ZONE",
                                              "FAN",
                                              "COLD_GENERATOR",
                                              "DHW-GENERATOR",
                                              "SES",
                                              "PVS",
                                              "GENERAL",
                                              "COMPLIANCE",
                                              "DOOR",
                                              "DOOR-TM-BRIDGE",
                                              "SHADING",
                                              "CCHP-GENERATOR",
                                              "WIND-GENERATOR",
                                              "REC-USER",
                                              "REC-PROJECT",
                                              "SOLAR-COLLECTOR",
                                              "ACTIVITY",
                                              "METERED-DATA",
                                              "METER",
                                              "IMPROVEMENT-MEASURE"};

// ------------------------------------------------------------ seals and editions

TEST(SampleData, InstalledFilesPassTheirSeals) {
  LoadDevelopmentSettings();
  for (const std::string &path : {kDefinitions, kDefaults, kTables, kGuide, kActivities}) {
    std::ifstream in(path, std::ios::binary);
    std::string first;
    // ASSERT, because the checks below need the first line. The CR is dropped on reading, so it
    // does not count in the length checked below.
    ASSERT_TRUE(ReadLineDropCR(in, first)) << path;
    EXPECT_EQ(first.rfind("$,zulprotected ", 0), 0u) << path;
    // The tag with its trailing blank has 15 characters and each digest 32: 15 + 101 x 32 = 3247.
    EXPECT_EQ(first.size(), 3247u) << path; // the tag and 101 digests
    EXPECT_TRUE(ZULD5::flibcheck(path.c_str())) << path;
  }
}

TEST(SampleData, LibrariesLoadAsReleasedEditions) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  EXPECT_TRUE(defaults.IsOriginal());
  EXPECT_GT(defaults.Value("dVERSION"), 0);
  PROJECTTables tables;
  tables.Init(kTables, 1);
  EXPECT_TRUE(tables.IsOriginal());
  EXPECT_GT(tables.Value("tVERSION", 1, 1), 0);
  // These two are asked only whether they are original; the version entries are read from the
  // defaults and the main tables above.
  for (const std::string &path : {kGuide, kActivities}) {
    PROJECTTables library;
    library.Init(path, 1);
    EXPECT_TRUE(library.IsOriginal()) << path;
  }
}

// ------------------------------------------------------------ definitions

TEST(SampleData, DefinitionsHoldTheClassesInIdOrder) {
  const std::vector<Objeto> classes = ReadClasses();
  // ASSERT, because the loop uses the same index for both lists and would run past the end of the
  // shorter one.
  ASSERT_EQ(classes.size(), kClassWords.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    // Ids count from 1 and positions from 0: HVAC-SYSTEM at position 0 has id 1, and
    // IMPROVEMENT-MEASURE at position 27 has id 28.
    EXPECT_EQ(classes[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(classes[i].name, kClassWords[i]);
  }
  for (const char *singleton : {"GENERAL", "COMPLIANCE"}) {
    const Objeto *cls = FindClass(classes, singleton);
    ASSERT_NE(cls, nullptr);
    // A minimum and a maximum of 1 together ask for exactly one such object in an input.
    EXPECT_EQ(cls->mincount, 1) << singleton;
    EXPECT_EQ(cls->maxcount, 1) << singleton;
  }
}

// One keyword line per name in a class; one code line per word and id in a keyword.
TEST(SampleData, DefinitionsNameEachKeywordAndCodeOnce) {
  for (const Objeto &cls : ReadClasses()) {
    // A new set for each class: two classes may share a keyword name, as WALL and DOOR share TYPE,
    // but one class may not hold it twice. The sets of words and ids below start anew for each
    // keyword in the same way.
    std::set<std::string> keywords;
    for (const Propiedad &key : cls.props) {
      // The second member of what insert returns is false when the name was already there, so a
      // duplicate fails here.
      EXPECT_TRUE(keywords.insert(key.name).second) << cls.name << " " << key.name;
      EXPECT_GE(key.type, 1) << cls.name << " " << key.name;
      EXPECT_LE(key.type, 7) << cls.name << " " << key.name;
      // Comparing the two conditions checks both directions: a keyword of type 4 has at least one
      // code, and a keyword of another type has none.
      EXPECT_EQ(key.type == 4, !key.codes.empty()) << cls.name << " " << key.name;
      std::set<std::string> words;
      std::set<int> ids;
      for (const Codigo &code : key.codes) {
        EXPECT_TRUE(words.insert(code.name).second) << key.name << " " << code.name;
        EXPECT_TRUE(ids.insert(code.id).second) << key.name << " " << code.id;
      }
      // A code keyword's default must be one of its own words, except for the markers REQ and NC,
      // which are not code words. The check comes after the loop because that loop fills the set
      // of words.
      if (key.type == 4 && key.defval != "REQ" && key.defval != "NC") {
        EXPECT_TRUE(words.count(key.defval)) << cls.name << " " << key.name << " default";
      }
    }
  }
}

// One expected code: the class word, the keyword in it, the code word and the id that the word
// must have.
struct CodeCase {
  const char *cls;
  const char *keyword;
  const char *word;
  int id;
};

// The code ids that the engine compares, and the words it writes.
TEST(SampleData, CodeIdsAreThoseTheEngineCompares) {
  const std::vector<Objeto> classes = ReadClasses();
  // The id is the word's number in the definitions, not a value read from the word, even where the
  // word looks like a number. For ROOF-PITCH the word 0 has id 1, 10 has id 2 and 90 has id 15.
  // Renumbering the definitions would therefore break a comparison by id although every word
  // stayed valid.
  const CodeCase cases[] = {
      {"COMPLIANCE", "EPC-TYPE", "NONE", 1},        // no REC-PROJECT object
      {"COMPLIANCE", "EPC-TYPE", "CERTIFICATE", 6}, // certificate run
      {"COMPLIANCE", "BR-TYPE", "NEW-BUILDING", 5}, // compliance run
      {"COMPLIANCE", "RER-RUN", "DENOMINATOR", 1},
      {"COMPLIANCE", "RER-RUN", "NUMERATOR", 2},
      {"COMPLIANCE", "GD-TYPE", "USER", 2},
      {"COMPLIANCE", "SHELL-AND-CORE", "YES", 1},
      {"COMPLIANCE", "BR-STAGE", "AS-BUILT", 2},
      {"GENERAL", "ACT-NOT", "ACT", 1},
      {"GENERAL", "ACT-NOT", "NOT", 2},
      {"GENERAL", "NOT-TYPE", "REF", 2},
      {"GENERAL", "NOT-TYPE", "NOT", 1},
      {"GENERAL", "COOL-SET-POINT-MODE", "NORMAL", 1},
      {"GENERAL", "COOL-SET-POINT-MODE", "OVERHEATING", 2},
      {"GENERAL", "COOL-SET-POINT-MODE", "MIXED-MODE", 3},
      {"GENERAL", "HTML-DR-REPORTS", "YES", 1},
      {"GENERAL", "PAUSE-KNOWN-ERRORS", "YES", 1},
      {"GENERAL", "INTERFACE-VAL", "INTERFACE", 2},
      {"GENERAL", "INTERFACE-VAL-OK", "YES", 1},
      {"GENERAL", "INTERFACE-VAL-OK", "NO", 2},
      {"GENERAL", "BUILD-ORIENTATION", "0", 1},
      {"GENERAL", "INTERMIT-CALC", "INTERMITTENT", 2},
      {"GENERAL", "NOT-FUEL", "GAS", 1},
      {"GENERAL", "B-TYPE", "HOTELS", 6},
      {"GENERAL", "B-TYPE", "RESIDENTIAL-POST-PRIMARY-SCHOOLS", 24},
      {"GENERAL", "BUILDING-ENVIRONMENT", "Undefined", 6},
      {"GENERAL", "MAIN-FUEL-TYPE", "Natural Gas", 1},
      {"GENERAL", "MAIN-FUEL-TYPE", "Undefined", 14},
      {"WALL", "TYPE", "EXTERNAL", 1}, // takes windows, doors and bridges
      {"WALL", "TYPE", "GROUND", 5},   // takes bridges only
      {"WALL", "TYPE-ENV", "Wall", 1},
      {"WALL", "TYPE-ENV", "Roof", 2},
      {"WALL", "TYPE-ENV", "Floor", 3},
      {"WALL", "ORIENTATION", "N", 1},
      {"WALL", "ORIENTATION", "H", 9},
      {"WALL", "ROTATED", "NO", 2},
      {"WALL", "ROOF-PITCH", "0", 1},
      {"WALL", "ROOF-PITCH", "10", 2},
      {"WALL", "ROOF-PITCH", "90", 15},
      {"DOOR", "TYPE", "Personnel Doors", 1},
      {"DOOR", "TYPE", "Vehicle Access Doors", 2},
      {"DOOR", "TYPE", "High Usage Entrance Doors", 3},
      {"WINDOW", "DISP-WIND", "YES", 1}, // a display window
      {"CONSTRUCTION", "TYPE", "U_VALUE", 1},
      {"CONSTRUCTION", "U-VALUE-CORR", "NO", 2},
      {"CONSTRUCTION", "METAL-CLADDING", "YES", 1},
      {"HVAC-SYSTEM", "FUEL-TYPE", "Natural Gas", 1},
      {"HVAC-SYSTEM", "FUEL-TYPE", "Grid Supplied Electricity", 10},
      {"HVAC-SYSTEM", "FUEL-TYPE", "District Heating", 13},
      {"HVAC-SYSTEM", "HEAT-SOURCE", "LTHW boiler", 1},
      {"HVAC-SYSTEM", "HEAT-SOURCE", "Heat pump (gas/oil): air source", 12},
      {"HVAC-SYSTEM", "HEAT-SOURCE", "Heat pump (gas/oil): ground or water source", 13},
      {"HVAC-SYSTEM", "HEAT-SOURCE", "Heat pump (electric): air source", 18},
      {"HVAC-SYSTEM", "HEAT-SOURCE", "Heat pump (electric): ground or water source", 19},
      {"HVAC-SYSTEM", "FREE-COOLING", "YES", 1},
      {"HVAC-SYSTEM", "CHP", "YES", 1},
      {"DHW-GENERATOR", "ACTIVATED", "YES", 1},
      {"DHW-GENERATOR", "ACTIVATED", "NO", 2},
      {"DHW-GENERATOR", "HEAT-GEN-TYPE", "Dedicated hot water boiler", 1},
      {"DHW-GENERATOR", "FUEL-TYPE", "Natural Gas", 1},
      {"CCHP-GENERATOR", "FUEL-TYPE", "Waste Heat", 12},
      {"ZONE", "LIGHT-TYPE", "NOT1", 1},
      {"ZONE", "LIGHT-TYPE", "REF1", 3},
      {"ZONE", "LIGHT-TYPE", "REF2", 4},
      {"ZONE", "SERVICE-TYPE", "CONDITIONED", 1},
      {"ZONE", "SHELL-ASSUMED", "YES", 1},
      {"ZONE", "SC-SYSTEM", "YES", 1},
      {"ZONE", "OVERHEATING-RISK", "High risk", 5},
      {"WALL", "SC-SYSTEM", "YES", 1},
      {"SOLAR-COLLECTOR", "TYPE-COLLECTOR", "TRANSPIRED", 1},
      {"ACTIVITY", "SOLAR-GAIN-CHECK", "YES", 1},
      {"ACTIVITY", "DIMMING-NOT", "YES", 1},
      {"ACTIVITY", "TERMINAL-REHEAT-NOT", "YES", 1},
  };
  // EXPECT and not ASSERT, so one run lists all the ids that differ.
  for (const CodeCase &c : cases)
    EXPECT_EQ(CodeId(classes, c.cls, c.keyword, c.word), c.id)
        << c.cls << " " << c.keyword << " " << c.word;
  const Propiedad *buildingType = FindKeyword(classes, "GENERAL", "B-TYPE");
  ASSERT_NE(buildingType, nullptr);
  // The counts equal the highest ids listed above for these keywords, 24 and 14. A word added to
  // or dropped from either list fails here even when the listed ids still match.
  EXPECT_EQ(buildingType->codes.size(), 24u);
  const Propiedad *mainFuel = FindKeyword(classes, "GENERAL", "MAIN-FUEL-TYPE");
  ASSERT_NE(mainFuel, nullptr);
  EXPECT_EQ(mainFuel->codes.size(), 14u);
}

// One keyword with the number of its type. The table of calculated keywords and the table of input
// keywords share this form, but their loops check different things.
struct WrittenCase {
  const char *cls;
  const char *keyword;
  int type;
};

// Keywords that the engine writes into the store: each declared in its class
// with its type, and those no input gives without limits (-6666).
TEST(SampleData, KeywordsTheEngineWritesAreDeclared) {
  const std::vector<Objeto> classes = ReadClasses();
  const WrittenCase calculated[] = {
      {"GENERAL", "NOT-CASE", 1},
      {"GENERAL", "PATH-FILE-ENGINE", 2},
      {"GENERAL", "BUILDING-AREA-CALC", 1},
      {"GENERAL", "TOTAL-ROOF-AREA", 1},
      {"GENERAL", "AREA", 1},
      {"GENERAL", "KWH-HEAT-DEMAND-M", 5},
      {"GENERAL", "KWH-COOL-DEMAND-M", 5},
      {"GENERAL", "KG-CO2", 1},
      {"GENERAL", "KWH-PRIM-IR", 1},
      {"GENERAL", "CHP-POS", 1},
      {"ZONE", "N-CORNERS", 1},
      {"ZONE", "NOT-CASE", 1},
      {"ZONE", "KWH-PRIM", 1},
      {"ZONE", "SERVICE-STRATEGY", 1},
      {"ZONE", "AREA-SUR-EXT", 1},
      {"WALL", "NET-AREA", 1},
      {"WALL", "HEIGHT", 1},
      {"WINDOW", "LIG-SOL-TRANS", 1},
      {"WINDOW", "TOT-SOL-TRANS-ORI", 1},
      {"HVAC-SYSTEM", "BH-LOAD-NOT", 5},
      {"HVAC-SYSTEM", "BH-FUEL-TYPE-NOT", 7},
      {"DHW-GENERATOR", "BH-HEAT-GEN-TYPE-NOT", 7},
      {"DHW-GENERATOR", "Q-PRIM", 5},
      {"COMPLIANCE", "Q50-INF-AVE", 1},
      {"COMPLIANCE", "KG-CO2-REF", 1},
      {"COMPLIANCE", "KWH-PRIM-IR-REF", 1},
      {"COMPLIANCE", "RER-IR", 1},
      {"COMPLIANCE", "KWH-DISP-RER", 1},
      {"COMPLIANCE", "KG-CO2-DISP-RER", 1},
      {"COMPLIANCE", "CPC-IR", 1},
      {"COMPLIANCE", "EPC-IR", 1},
      {"COMPLIANCE", "PASS-CODE-RER-IR", 1},
      {"SOLAR-COLLECTOR", "INWALL-AREA", 5},
      {"SOLAR-COLLECTOR", "Q-TOT-DIRECT", 5},
      {"CCHP-GENERATOR", "KWH-DISP", 1},
      {"PVS", "KWH-DISP", 1},
      {"WIND-GENERATOR", "KWH-DISP", 1},
  };
  for (const WrittenCase &c : calculated) {
    const Propiedad *key = FindKeyword(classes, c.cls, c.keyword);
    // ASSERT, because the next checks go through the pointer. The test ends at the first missing
    // keyword, so later ones show up only once that one is declared.
    ASSERT_NE(key, nullptr) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->type, c.type) << c.cls << " " << c.keyword;
    // NC as the default means that an object lacking the keyword is completed with one blank as
    // its text, as the StoreDefaults tests show, until the engine writes a value.
    EXPECT_EQ(key->defval, "NC") << c.cls << " " << c.keyword;
    // All six limits must hold the marker. Comparing doubles exactly is sound here, because -6666
    // is a whole number that a double holds without rounding.
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << c.cls << " " << c.keyword;
  }
  // Input keywords that the engine also sets (their code words are checked above).
  const WrittenCase alsoSet[] = {
      {"GENERAL", "COOL-SET-POINT-MODE", 4},
      {"GENERAL", "NOT-TYPE", 4},
      {"GENERAL", "INTERFACE-VAL-OK", 4},
      {"GENERAL", "NOT-FUEL", 4},
      {"COMPLIANCE", "RER-RUN", 4},
      {"WALL", "ROOF-PITCH", 4},
      {"WALL", "PITCH", 1},
      {"WALL", "ROTATED", 4},
      {"WALL", "LENGTH", 1},
      {"WINDOW", "DISP-WIND", 4},
      {"WINDOW", "ASPECT-RATIO", 1},
      {"WINDOW", "FRAME-FACTOR", 1},
      {"WINDOW", "DEV-PROJ-RATIO", 1},
      {"WINDOW", "ROOF-LIGHT-COVER", 1},
      {"DOOR", "TYPE", 4},
      {"HVAC-SYSTEM", "COOL-SSEER", 1},
      {"HVAC-SYSTEM", "HEAT-SSEFF", 1},
      {"ZONE", "LIGHT-TYPE", 4},
      {"DHW-GENERATOR", "ACTIVATED", 4},
      {"SOLAR-COLLECTOR", "WALL-N", 1},
      {"SOLAR-COLLECTOR", "ZONE-SET-POINT", 5},
  };
  // Only the type is compared. An input may give these keywords, so their defaults and limits are
  // left free here.
  for (const WrittenCase &c : alsoSet) {
    const Propiedad *key = FindKeyword(classes, c.cls, c.keyword);
    ASSERT_NE(key, nullptr) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->type, c.type) << c.cls << " " << c.keyword;
  }
}

// The standard activity keywords, in the layout order of the activity library,
// with the same types on the zone as on the activity.
TEST(SampleData, ZonesAndActivitiesShareTheStandardActivityKeywords) {
  const std::vector<Objeto> classes = ReadClasses();
  const Objeto *activity = FindClass(classes, "ACTIVITY");
  ASSERT_NE(activity, nullptr);
  // Checked before anything is indexed. The 54 standard keywords start at position 2, after
  // ACTIVITY and ACTIVITY-NAME, so the last one stands at 2 + 54 - 1 = 55.
  ASSERT_EQ(activity->props.size(), 56u); // ACTIVITY, ACTIVITY-NAME and the 54
  EXPECT_EQ(activity->props[0].name, "ACTIVITY");
  EXPECT_EQ(activity->props[2].name, "LIGHT-ILLUM");
  EXPECT_EQ(activity->props[55].name, "TERMINAL-REHEAT-NOT");
  // Starts at 1, which leaves out ACTIVITY itself but includes ACTIVITY-NAME. Only names and types
  // must agree between the two classes, not defaults or limits.
  for (std::size_t k = 1; k < activity->props.size(); ++k) {
    const Propiedad &standard = activity->props[k];
    const Propiedad *onZone = FindKeyword(classes, "ZONE", standard.name);
    ASSERT_NE(onZone, nullptr) << standard.name;
    EXPECT_EQ(onZone->type, standard.type) << standard.name;
  }
  const Propiedad *reference = FindKeyword(classes, "ZONE", "ACTIVITY-REF");
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->refclass, "ACTIVITY");
  // The default holds three characters, the quotes included. The example test below compares the
  // value read through Vref with the bare blank.
  EXPECT_EQ(reference->defval, "\" \""); // one blank between quotes: no reference
}

// ------------------------------------------------------------ library shapes

struct TableShape {
  // The start values describe a table that was not found: -1 rows and columns match no expected
  // shape. The numeric flag alone would not reveal a missing table, since it starts as true.
  bool numeric = true;
  int rows = -1;
  int columns = -1;
  int cells = 0; // cells written on the line
};

// The declared shape and the number of cells written, of the first line of the
// file that declares the named table.
TableShape ShapeInFile(const std::string &path, std::string_view name) {
  // Reads the text of the file and not a loaded library, so that the cells really written can be
  // counted against the rows and columns that the line declares.
  std::ifstream in(path, std::ios::binary);
  std::string text;
  while (ReadLineDropCR(in, text)) {
    // Empty lines and lines that start with $, such as the seal on the first line, declare no
    // table.
    if (text.empty() || text[0] == '$')
      continue;
    LibraryLine line(text);
    int type = 0, position = 0;
    std::string_view tableName;
    TableShape shape;
    // Each call takes the next field, so the order follows the line: type, position, name, rows,
    // columns. The position is read only to step over it. Evaluation stops at the first failure,
    // so a line with another name is left before its shape is read.
    if (!line.NextInt(type) || !line.NextInt(position) || !line.NextToken(tableName) ||
        tableName != name || !line.NextInt(shape.rows) || !line.NextInt(shape.columns))
      continue;
    // Type 1 is a table of numbers; any other type is read as quoted texts.
    shape.numeric = type == 1;
    if (shape.numeric) {
      double number = 0;
      // Counting ends at the first field that is not a number, so a stray word inside the row
      // shows as too few cells.
      while (line.NextNumber(number) == LibraryField::kNumber)
        ++shape.cells;
    } else {
      std::string cell;
      while (line.NextQuotedText(cell))
        ++shape.cells;
    }
    // Returns at the first match, so a later line that declares the same name is not looked at.
    return shape;
  }
  return TableShape();
}

// The expected kind and size of one table. The number of cells is not listed, because it follows
// as rows times columns.
struct ShapeCase {
  const char *name;
  bool numeric;
  int rows;
  int columns;
};

// Every table the engine reads, with the rows and columns it indexes: the
// notional tables by NOT-CASE (columns 1 to 5), the glazing ones up to
// NOT-CASE + 2, the opening ones up to NOT-CASE + DRIVER2A (DRIVER2A 0 to 3)
// with the glazing rows in groups of three per surface kind, the fuel tables
// by fuel-type id (1 to 13).
TEST(SampleData, TablesHaveTheShapeTheEngineIndexes) {
  LoadDevelopmentSettings();
  PROJECTTables tables;
  tables.Init(kTables, 1);
  // The widths follow from the largest index: NOT-CASE up to 5 gives 5 columns, NOT-CASE + 2 gives
  // 7, and NOT-CASE + DRIVER2A gives 5 + 3 = 8. A table narrowed below that would be indexed past
  // its end, so change a size here only together with the engine's indexing.
  const ShapeCase cases[] = {
      {"tVERSION", true, 1, 1},          {"NJ", true, 1, 12},
      {"tKGCO2_IR_2022", true, 1, 13},   {"tKWH_PRIM_IR_2022", true, 1, 13},
      {"tCurrent_BR_TYP", true, 1, 6},   {"tPOWER_FACTOR", true, 1, 3},
      {"tFUEL_TYPE_COOL", true, 1, 5},   {"Not_U_Values", true, 10, 5},
      {"Not_CM_Values", true, 10, 5},    {"Not_CM_Values_MC", true, 3, 5},
      {"NotGlass_L_Value", true, 2, 7},  {"NotGlass_G_Value", true, 2, 7},
      {"NotGlass_U_Value", true, 2, 7},  {"Not_Light_Metering", true, 1, 5},
      {"Not_HVAC_Eff", true, 12, 5},     {"Not_Elec_Power_Fac", false, 1, 5},
      {"Not_Win_Door_Area", true, 9, 5}, {"Not_Glazing_Percent", true, 3, 8},
      {"Not_Frame_Factor", true, 2, 8},  {"Not_Rooflight_Cover", true, 1, 8},
  };
  for (const ShapeCase &c : cases) {
    const TableShape shape = ShapeInFile(kTables, c.name);
    EXPECT_EQ(shape.numeric, c.numeric) << c.name;
    EXPECT_EQ(shape.rows, c.rows) << c.name;
    EXPECT_EQ(shape.columns, c.columns) << c.name;
    // Compares what is written with what is expected: Not_U_Values with 10 rows and 5 columns must
    // have 50 cells on its line.
    EXPECT_EQ(shape.cells, c.rows * c.columns) << c.name;
    if (c.numeric) {
      // Reads the last row and column through the loaded library, the corner that a table too
      // small in either direction would lack. The result must not be -5555.
      EXPECT_NE(tables.Value(c.name, c.rows, c.columns), -5555) << c.name;
    } else {
      // For a table of texts only the number of rows is compared through the loaded library; its
      // columns and cells were checked on the line above.
      EXPECT_EQ(tables.nRows(c.name), c.rows) << c.name;
    }
  }
  // NJ holds the days of the twelve months, and their sum fixes it to a year without a leap day.
  int days = 0;
  for (int m = 1; m <= 12; ++m)
    days += tables.Vint("NJ", 1, m);
  EXPECT_EQ(days, 365);
}

// Library values that become code words of the store are words the definitions allow.
TEST(SampleData, LibraryWordsAreCodeWordsOfTheDefinitions) {
  LoadDevelopmentSettings();
  const std::vector<Objeto> classes = ReadClasses();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  // TValue gives the library's text, and CodeId turns it into an id; 0 would mean that the
  // definitions have no such code word. A word renamed in the library or in the definitions alone
  // therefore fails here.
  EXPECT_NE(
      CodeId(classes, "DHW-GENERATOR", "STORE-INSULAT-TYPE", defaults.TValue("dNOT_HW_INSUL_TYPE")),
      0);
  PROJECTTables tables;
  tables.Init(kTables, 1);
  // One word for each NOT-CASE from 1 to 5, read from the columns of the table's single row.
  for (int notCase = 1; notCase <= 5; ++notCase)
    EXPECT_NE(CodeId(classes, "GENERAL", "ELEC-POWER-FACTOR",
                     tables.TValue("Not_Elec_Power_Fac", 1, notCase)),
              0)
        << notCase;
  // These are numbers and not code words, so each is only asked to be above zero; a zero or a
  // negative result fails.
  for (const char *name :
       {"dMPEPC", "dMPCPC", "dMPEPC_RER", "dMPCPC_RER", "dTARGET_RER1", "dTARGET_RER2",
        "dWindow_ratio", "dDoor_ratio", "dNOT_WIN_HEIGHT", "dDev_Proj_Win", "dDev_Proj_Roof"})
    EXPECT_GT(defaults.Value(name), 0) << name;
}

// The layout table places every standard keyword inside the activity table:
// twelve cells for a monthly list, one for a number or a word.
TEST(SampleData, ActivityLibraryLaysOutTheStandardKeywords) {
  LoadDevelopmentSettings();
  const std::vector<Objeto> classes = ReadClasses();
  const Objeto *activity = FindClass(classes, "ACTIVITY");
  ASSERT_NE(activity, nullptr);
  ASSERT_EQ(activity->props.size(), 56u);
  // Row k of CONF belongs to the k-th standard keyword and holds two numbers, its first cell and
  // its number of cells in an activity's row: 54 x 2 = 108 cells.
  const TableShape layout = ShapeInFile(kActivities, "CONF");
  EXPECT_EQ(layout.rows, 54);
  EXPECT_EQ(layout.columns, 2);
  EXPECT_EQ(layout.cells, 108);
  // One activity serves as the measure: its row must be exactly as long as the cells that the
  // layout hands out, which the last check of this test compares.
  const TableShape office = ShapeInFile(kActivities, "A1");
  EXPECT_EQ(office.rows, 1);
  EXPECT_EQ(office.cells, office.columns);
  PROJECTTables library;
  library.Init(kActivities, 1);
  // The first cell not yet taken, counted from 1. Each keyword must start there, which rules out
  // gaps and overlaps. If the first keyword takes one cell, the next starts at 2; a monthly list
  // there takes 2 to 13, and the one after it starts at 14.
  int next = 1;
  for (int k = 1; k <= 54; ++k) {
    // The keyword for row k stands at position k + 1, since the first two of the class are not
    // standard ones: row 1 is LIGHT-ILLUM at position 2 and row 54 is the last, at position 55.
    const Propiedad &keyword = activity->props[static_cast<std::size_t>(k) + 1];
    const int first = library.Vint("CONF", k, 1);
    const int count = library.Vint("CONF", k, 2);
    EXPECT_EQ(first, next) << keyword.name;
    // Type 5 is a list with one cell for each month; a number or a word takes a single cell.
    EXPECT_EQ(count, keyword.type == 5 ? 12 : 1) << keyword.name;
    next = first + count;
  }
  // The loop leaves next one past the last cell used, so next - 1 is the number of cells handed
  // out. It must fill the activity's row with nothing left over.
  EXPECT_EQ(next - 1, office.columns);
}

// ------------------------------------------------------------ the example building

std::string WorkCopyOfExample() {
  // The example is read from a copy, and the log file is set beside it, so the source tree stays
  // as it is. Overwriting is needed because one test makes the copy twice, in the child and in the
  // parent, and earlier runs leave theirs behind.
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/sample_data_tests/";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "building1.inp";
  std::filesystem::copy_file(kExample, path, std::filesystem::copy_options::overwrite_existing);
  SetFileLog(dir + "KORVALIE.log");
  return path;
}

// Reads the example; ends the process with 0 when it holds no finding at all.
void ReadExampleAndExit() {
  // Runs only in the child of a death test, since it ends the process on every path.
  LoadDevelopmentSettings();
  RUVO store;
  store.Init(WorkCopyOfExample(), kDefinitions);
  // A finding is an entry in any of the three lists or a store that is not original. Input errors
  // can end the process inside Init, before this line is reached.
  const bool clean = store.IsOriginal() && store.errors.errors.empty() &&
                     store.errors.warnings.empty() && store.errors.cwarnings.empty();
  // The 2 tells a reading that finished with findings from a fatal stop, which ends with 1.
  std::exit(clean ? 0 : 2);
}

int CountClass(const RUVO &store, std::string_view word) {
  int count = 0;
  // The comparison adds 1 for a match and 0 otherwise; the whole class word must match, so WALL
  // does not count WALL-TM-BRIDGE.
  for (const BObject &object : store.objects)
    count += object.classname == word;
  return count;
}

TEST(SampleData, ExampleReadsWithoutFindings) {
  // Input errors end the process inside the reader, so the reading is tried in a child first.
  EXPECT_EXIT(ReadExampleAndExit(), ::testing::ExitedWithCode(0), "");
  // EXPECT_EXIT records a failure but lets the test go on. Without this return, the reading below
  // could meet the same input error in the parent and end the whole test process.
  if (HasFailure())
    return;
  LoadDevelopmentSettings();
  RUVO store;
  store.Init(WorkCopyOfExample(), kDefinitions);
  EXPECT_EQ(CountClass(store, "GENERAL"), 1);
  EXPECT_EQ(CountClass(store, "COMPLIANCE"), 1);
  EXPECT_EQ(CountClass(store, "HVAC-SYSTEM"), 1);
  EXPECT_EQ(CountClass(store, "ZONE"), 2);
  EXPECT_GE(CountClass(store, "CONSTRUCTION"), 1);
  EXPECT_GE(CountClass(store, "GLASS"), 1);
  EXPECT_GE(CountClass(store, "WINDOW"), 1);
  EXPECT_GE(CountClass(store, "DOOR"), 1);
  // The three kinds of bridge are counted together, so this sum does not ask for one of each kind.
  EXPECT_GE(CountClass(store, "WALL-TM-BRIDGE") + CountClass(store, "WINDOW-TM-BRIDGE") +
                CountClass(store, "DOOR-TM-BRIDGE"),
            3);

  // -1 means not found. The counts above only report and do not end the test, so the two asserts
  // after the loop are what keeps a missing object from being used as an index.
  int general = -1, compliance = -1;
  for (std::size_t i = 0; i < store.objects.size(); ++i) {
    if (store.objects[i].classname == "GENERAL")
      general = static_cast<int>(i);
    if (store.objects[i].classname == "COMPLIANCE")
      compliance = static_cast<int>(i);
  }
  ASSERT_GE(general, 0);
  ASSERT_GE(compliance, 0);
  // A certificate run (6), not a compliance run (5).
  EXPECT_EQ(store.Vcodid(compliance, "EPC-TYPE"), 6);
  EXPECT_NE(store.Vcodid(compliance, "BR-TYPE"), 5);
  EXPECT_EQ(store.Vcod(general, "ACT-NOT"), "ACT");

  // Every child follows a parent that takes it, so the tree gets no warning.
  int wallType = 0;
  bool zoneSeen = false, hvacSeen = false, windowSeen = false, doorSeen = false;
  // Walks the objects in store order and remembers the parents seen so far. The system and zone
  // flags stay set once raised, the wall type is cleared at each zone, and the window and door
  // flags are cleared at each wall. After a wall of type 5, for example, a wall bridge passes but
  // a window fails.
  for (std::size_t i = 0; i < store.objects.size(); ++i) {
    const BObject &object = store.objects[i];
    const int index = static_cast<int>(i);
    const std::string &word = object.classname;
    if (word == "HVAC-SYSTEM")
      hvacSeen = true;
    if (word == "ZONE") {
      EXPECT_TRUE(hvacSeen) << object.name;
      // A zone names its activity either by a number other than 0 or by a reference; a single
      // blank is the default and means no reference.
      EXPECT_TRUE(store.Vnum(index, "ACTIVITY") != 0 || store.Vref(index, "ACTIVITY-REF") != " ")
          << object.name;
      zoneSeen = true;
      // A new zone ends the wall before it. A window placed directly after the zone then meets
      // type 0 and fails, where the old type would have let it pass.
      wallType = 0;
    }
    if (word == "WALL") {
      EXPECT_TRUE(zoneSeen) << object.name;
      wallType = store.Vcodid(index, "TYPE");
      // Windows and doors belong to the wall before them, so a bridge after a new wall cannot lean
      // on an opening of the previous one.
      windowSeen = doorSeen = false;
    }
    if (word == "WINDOW" || word == "DOOR") {
      EXPECT_EQ(wallType, 1) << object.name;
    }
    if (word == "WALL-TM-BRIDGE") {
      // Both an external wall (1) and a wall to the ground (5) take this bridge, while the
      // openings and their own bridges need type 1.
      EXPECT_TRUE(wallType == 1 || wallType == 5) << object.name;
    }
    if (word == "WINDOW-TM-BRIDGE") {
      EXPECT_TRUE(windowSeen && wallType == 1) << object.name;
    }
    if (word == "DOOR-TM-BRIDGE") {
      EXPECT_TRUE(doorSeen && wallType == 1) << object.name;
    }
    // The flags stay up until the next wall, so several bridges may follow one window, and a door
    // in between does not stop a later window bridge from passing.
    windowSeen = windowSeen || word == "WINDOW";
    doorSeen = doorSeen || word == "DOOR";
  }
}

} // namespace
