// The keywords, code ids and tables that the echo sections of the CSV data
// reflection read, against the sample installation: the example buildings
// never stop in these sections.
#include <fstream>
#include <string>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "definitions/definitions.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

#include <gtest/gtest.h>

namespace {

// The value ends in a slash, so callers append a relative path directly, as in kInstall +
// "csv/korvalie.csv". Wrapping the macro in std::string makes the later additions string
// concatenation.
const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";

// Reads the engine's definitions in two steps: the stream is split into CSVLINE records, then
// GroupDefinitions gathers those into classes with their keywords and codes. Nothing is cached, so
// each test that calls this parses the file again and owns its own vector.
std::vector<Objeto> InstalledClasses() {
  std::ifstream in(kInstall + "csv/korvalie.csv", std::ios::binary);
  // ASSERT_TRUE cannot be used here because it returns without a value and this function returns a
  // vector. A file that does not open is therefore reported as a failure, and execution still
  // carries on into the parsing.
  EXPECT_TRUE(in);
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);
  return classes;
}

// Looks a keyword up inside one class, since the same keyword name, such as TYPE or AREA, is
// declared by several classes. The result points into the vector passed in, so that vector must
// outlive it and stay unmodified; passing InstalledClasses() directly would leave the pointer
// dangling. Names must match exactly, including case.
const Propiedad *Keyword(const std::vector<Objeto> &classes, const std::string &word,
                         const std::string &keyword) {
  // The search does not stop at the first class with the right name: if that class lacks the
  // keyword, later entries of the same name are searched too, and the first hit wins.
  for (const Objeto &cls : classes)
    if (cls.name == word)
      for (const Propiedad &key : cls.props)
        if (key.name == keyword)
          return &key;
  // Null covers both an unknown class and an unknown keyword, so a caller has to test for it
  // before reading type or codes.
  return nullptr;
}

// Every keyword the sections read, by class: values, tests and derived rows.
const struct {
  const char *classword;
  std::vector<const char *> keywords;
} kRead[] = {
    {"GENERAL", {"ACT-NOT"}},
    {"COMPLIANCE", {"SHELL-AND-CORE", "EPC-TYPE"}},
    {"ZONE",
     {"MULTIPLIER",
      "ACTIVITY-NAME",
      "AREA",
      "HEIGHT",
      "Q50-INF",
      "SHELL-ASSUMED",
      "HEAT-SSEFF",
      "COOL-SSEER",
      "SERVICE-STRATEGY",
      "DHW-GENERATOR",
      "DHW-PIPE-LEN",
      "Q-V-TYPE",
      "VENT-ZONE-HVAC",
      "VENT-SFP",
      "HEAT-REC-SYSTEM",
      "HEAT-REC-SEFF",
      "HEAT-REC-VAR-EFF",
      "F-CTRL-VENT-DEM",
      "FLOW-REGU-TYPE",
      "SFP-TU",
      "NIGHT-COOLING",
      "MAX-HOURS-NC",
      "MAX-FLOW-NC",
      "SFP-NC",
      "VENT-MECH-EXH",
      "Q-V-M-EXH",
      "VENT-SFP-EXH",
      "VENT-MECH-EXH-ZUL",
      "DESTRAT-FAN",
      "HEPA-FILTER",
      "LIGHT-CASE",
      "LIGHT-ACT-WATT",
      "LIGHT-LUX-DESIGN",
      "LAMP-BALLAST-EFF",
      "LIGHT-OUTPUT-RATIO",
      "LIGHT-TYPE",
      "LIGHT-DISPLAY-EFF",
      "LAMP-BALLAST-EFF-DL",
      "LIGHT-GAIN-F",
      "LIGHT-CONTROL",
      "LIGHT-PHOTO-TYPE",
      "LIGHT-PH-BACK",
      "LIGHT-PARAS-PW",
      "CONSTANT-ILLUM",
      "LIGHT-DL-AUT-ZONE",
      "LIGHT-DL-AREA-PERC",
      "LIGHT-OCC-SENS-T",
      "LIGHT-PARAS-PW-OCC",
      "LIGHT-TIME-SWITCH",
      "JNCT-ROOF-WALL-MC",
      "JNCT-WALL-GRND-MC",
      "JNCT-WALL-WALL-MC",
      "JNCT-WALL-FLR-MC",
      "JNCT-LINTEL-MC",
      "JNCT-SILL-MC",
      "JNCT-JAMB-MC",
      "JNCT-ROOF-WALL",
      "JNCT-WALL-GRND",
      "JNCT-WALL-WALL",
      "JNCT-WALL-FLR",
      "JNCT-LINTEL",
      "JNCT-SILL",
      "JNCT-JAMB"}},
    {"HVAC-SYSTEM",
     {"TYPE",
      "HEAT-SOURCE",
      "FUEL-TYPE",
      "HEAT-GEN-SEFF",
      "HEAT-SSEFF",
      "RADIANT-EFF",
      "CHP",
      "VARIABLE-SPEED-PUMP",
      "VARIABLE-SPEED-PUMP-TYPE",
      "FAN-POWER-W/KW",
      "FANNED-CONVECTORS",
      "CHILLER-TYPE",
      "FUEL-TYPE-COOL",
      "COOL-GEN-SEER",
      "COOL-SSEER",
      "COOL-GEN-EER",
      "MIXED-MODE",
      "HEAT-REC-SYSTEM",
      "HEAT-REC-SEFF",
      "HEAT-REC-VAR-EFF",
      "SFP",
      "METERING",
      "CEN-TIME-CTRL",
      "OPTIMUM-START",
      "ROOM-TIME-CTRL",
      "ROOM-TEMP-CTRL",
      "WEATHER-COMP"}},
    {"DHW-GENERATOR",
     {"HEAT-GEN-TYPE", "FUEL-TYPE", "DHW-GEN-SEFF", "STORE-SYSTEM", "STORE-VOL",
      "STORE-INSULAT-TYPE", "STORE-INSULAT-THICK", "STORE-LOSS", "SEC-CIRCULATION",
      "SEC-CIRC-LOSS/M", "SEC-PUMP-POWER", "SEC-LOOP-LENGTH", "SEC-CIRC-TS"}},
    {"SES",
     {"MULTIPLIER",
      "AREA",
      "SES-ORIENTATION",
      "SES-INCLINATION",
      "COLLECTOR-PAR-KNOWN",
      "COLLECTOR-TYPE",
      "SIGMA-ZERO",
      "A1",
      "A2",
      "IAM",
      "SES-STORE-VOL",
      "SES-PRE-HEAT-TYPE",
      "STORE-INSULAT-TYPE",
      "STORE-INSULAT-THICK",
      "HEAT-EXCHANGE",
      "HEAT-EXCH-LOSS-KNOWN",
      "HEAT-EXCH-LOSS",
      "U-LOOP-P-KNOWN",
      "U-LOOP-P",
      "PIPE-INSULAT",
      "SES-CIRC-SYS",
      "AUX-POWER-KNOWN",
      "AUX-POWER"}},
    {"PVS",
     {"MULTIPLIER", "KW-PK", "SES-ORIENTATION", "SES-INCLINATION", "OVERSHADE-TYPE",
      "VENT-STRATEGY"}},
    {"WIND-GENERATOR", {"MULTIPLIER", "TERRAIN-TYPE", "AREA", "HUB-HEIGHT", "POWER"}},
    {"CCHP-GENERATOR",
     {"FUEL-TYPE", "HEAT-SEER", "BUILD-CHP-SHEAT", "BUILD-CHP-DHEAT", "HEAT-POWER-RATIO",
      "TRIGENERATION", "COOL-SEER", "BUILD-CHP-SCOOL"}},
};

TEST(DataReflectionSampleData, EveryKeywordTheSectionsReadIsDeclaredInItsClass) {
  const std::vector<Objeto> classes = InstalledClasses();
  // EXPECT_NE lets the loops continue after a miss, so a single run names every absent keyword.
  // The pointer is only compared with null here, never followed.
  for (const auto &c : kRead)
    for (const char *keyword : c.keywords)
      EXPECT_NE(Keyword(classes, c.classword, keyword), nullptr) << c.classword << " " << keyword;
}

TEST(DataReflectionSampleData, CodeIdsTheSectionsCompare) {
  const std::vector<Objeto> classes = InstalledClasses();
  // The expected ids come from the table in records/code_ids.h, so an id changed there or in the
  // definitions without the other fails here.
  for (const CodeWord &c : kDataReflectionCodeIds) {
    const Propiedad *key = Keyword(classes, c.classword, c.keyword);
    // This has to be an ASSERT, because the next loop dereferences key. It ends the whole test,
    // leaving later entries of the table unchecked.
    ASSERT_NE(key, nullptr) << c.classword << " " << c.keyword;
    // Zero stands for a word that was not found. If the table expects id 3 and the keyword lacks
    // the word, the comparison below reports 0 against 3; if the word sits at id 2, it reports 2
    // against 3.
    int id = 0;
    for (const Codigo &code : key->codes)
      if (code.name == c.word)
        id = code.id;
    EXPECT_EQ(id, c.id) << c.classword << " " << c.keyword << " " << c.word;
  }
}

// The flag tables: row 1, one 0 or 1 per system TYPE code id; the type that
// neither heats nor cools has no flag.
TEST(DataReflectionSampleData, SystemTypeFlagTablesHaveAColumnPerType) {
  LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
  PROJECTTables tables;
  tables.Init(kInstall + "LUMBALib/LUMBAIElibraryTab.lib", 1);
  const std::vector<Objeto> classes = InstalledClasses();
  const Propiedad *type = Keyword(classes, "HVAC-SYSTEM", "TYPE");
  ASSERT_NE(type, nullptr);
  // The id is found by its word instead of being written as a number, so the flag check below
  // follows the definitions if the list is renumbered.
  int none = 0;
  for (const Codigo &code : type->codes)
    if (code.name == "No Heating or Cooling")
      none = code.id;
  // Without this stop, a renamed word would leave none at 0 and the loop below would look up
  // column 0, which is no type's id.
  ASSERT_NE(none, 0);
  for (const char *table : {"tSYS_HEAT", "tSYS_COOL", "tSYS_VENT"}) {
    for (const Codigo &code : type->codes) {
      // The code id is used directly as the column number: the type with id 12 reads row 1, column
      // 12. A type added to the definitions therefore needs a matching column in all three tables.
      // Comparing doubles with == is exact for 0 and 1.
      const double flag = tables.Value(table, 1, code.id);
      EXPECT_TRUE(flag == 0 || flag == 1) << table << " " << code.id << ": " << flag;
    }
    EXPECT_EQ(tables.Value(table, 1, none), 0) << table;
    EXPECT_EQ(tables.Value(table, 2, 1), kMissingValue) << table << " has one row";
  }
}

// The HTML page reads the calculation's peak power, the envelope keywords of
// its element sections, and links through three reference keywords.
TEST(DataReflectionSampleData, KeywordsAndReferencesOnlyThePageReads) {
  const std::vector<Objeto> classes = InstalledClasses();
  // Some of these keywords, such as KW-PK and the HVAC-SYSTEM ones, are also in kRead. The
  // repetition keeps this list complete for the page by itself, so a keyword can leave the other
  // list without losing its check here.
  const struct {
    const char *classword;
    std::vector<const char *> keywords;
  } read[] = {
      {"PVS", {"KW-PK"}},
      {"WALL", {"MULTIPLIER", "TYPE-ENV", "TYPE", "U-VALUE", "AREA", "ORIENTATION"}},
      {"DOOR", {"MULTIPLIER", "TYPE", "AREA"}},
      {"WINDOW",
       {"MULTIPLIER", "U-VALUE", "AREA", "DEV-PROJ-RATIO", "FRAME-FACTOR", "ASPECT-RATIO",
        "DISP-WIND", "SHADING-POSITION", "SHADING-COLOUR", "SHADING-TRANSLUCENCY",
        "SHADING-FACTOR"}},
      {"WALL-TM-BRIDGE", {"MULTIPLIER", "L", "PSI"}},
      {"DOOR-TM-BRIDGE", {"MULTIPLIER", "L", "PSI"}},
      {"WINDOW-TM-BRIDGE", {"MULTIPLIER", "L", "PSI"}},
      {"CONSTRUCTION", {"U-VALUE", "CM", "METAL-CLADDING"}},
      {"GLASS", {"U-VALUE", "TOT-SOL-TRANS", "LIG-SOL-TRANS"}},
      {"HVAC-SYSTEM", {"TYPE", "FUEL-TYPE", "MIXED-MODE", "METERING", "SFP"}},
  };
  for (const auto &c : read)
    for (const char *keyword : c.keywords)
      EXPECT_NE(Keyword(classes, c.classword, keyword), nullptr) << c.classword << " " << keyword;
  // The number that Propiedad::type holds for a keyword whose value refers to another object.
  constexpr int kReference = 3;
  const struct {
    const char *classword, *keyword;
  } links[] = {{"ZONE", "DHW-GENERATOR"},
               {"WALL", "CONSTRUCTION"},
               {"DOOR", "CONSTRUCTION"},
               {"WINDOW", "GLASS"}};
  // Being declared is not enough for a link: a keyword of the right name but holding text or a
  // number would pass the loop above, so its type is compared as well.
  for (const auto &l : links) {
    const Propiedad *key = Keyword(classes, l.classword, l.keyword);
    ASSERT_NE(key, nullptr) << l.classword << " " << l.keyword;
    EXPECT_EQ(key->type, kReference) << l.classword << " " << l.keyword;
  }
  // The construction's thermal mass is the second number of a number list.
  const Propiedad *cm = Keyword(classes, "CONSTRUCTION", "CM");
  ASSERT_NE(cm, nullptr);
  EXPECT_EQ(cm->type, 5);
}

} // namespace
