// The engine's sample installation: the sealed definitions file and libraries
// that the build puts under <build>/install, and the first example building
// read against them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "activity/activity_keywords.h"
#include "common/auxiliar.h"
#include "common/runlog.h"
#include "definition_classes.h"
#include "definitions/definitions.h"
#include "files/textfile.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/libraryline.h"
#include "library/settings.h"
#include "library/zuld5.h"
#include "platform/numtext.h"
#include "records/code_ids.h"
#include "store/ruvo.h"
#include "store/sentinels.h"
#include "zone_energy/fuel_table.h"

#include <gtest/gtest.h>

namespace {

using definition_classes::DefinitionClasses;

const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/";
const std::string kDefinitions = kInstall + "csv/korvalie.csv";
const std::string kDefaults = kInstall + "LUMBALib/LUMBAIElibraryDef.lib";
const std::string kTables = kInstall + "LUMBALib/LUMBAIElibraryTab.lib";
const std::string kGuide = kInstall + "LUMBALib/LUMBAIElibraryTabHVG.lib";
const std::string kActivities = kInstall + "LUMBALib/ACTlibraryTab.lib";

void LoadDevelopmentSettings() {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
}

DefinitionClasses ReadClasses() {
  DefinitionClasses classes(kDefinitions);
  EXPECT_TRUE(classes.opened) << kDefinitions;
  return classes;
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
    ASSERT_TRUE(ReadLineDropCR(in, first)) << path;
    EXPECT_EQ(first.rfind("$,zulprotected ", 0), 0u) << path;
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
  for (const std::string &path : {kGuide, kActivities}) {
    PROJECTTables library;
    library.Init(path, 1);
    EXPECT_TRUE(library.IsOriginal()) << path;
  }
}

// ------------------------------------------------------------ definitions

TEST(SampleData, DefinitionsHoldTheClassesInIdOrder) {
  const DefinitionClasses classes = ReadClasses();
  ASSERT_EQ(classes.classes.size(), kClassWords.size());
  for (std::size_t i = 0; i < classes.classes.size(); ++i) {
    EXPECT_EQ(classes.classes[i].id, static_cast<int>(i) + 1);
    EXPECT_EQ(classes.classes[i].name, kClassWords[i]);
  }
  for (const char *singleton : {"GENERAL", "COMPLIANCE"}) {
    const Objeto *cls = classes.Class(singleton);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->mincount, 1) << singleton;
    EXPECT_EQ(cls->maxcount, 1) << singleton;
  }
}

// One keyword line per name in a class; one code line per word and id in a keyword.
TEST(SampleData, DefinitionsNameEachKeywordAndCodeOnce) {
  const DefinitionClasses classes = ReadClasses();
  for (const Objeto &cls : classes.classes) {
    std::set<std::string> keywords;
    for (const Propiedad &key : cls.props) {
      EXPECT_TRUE(keywords.insert(key.name).second) << cls.name << " " << key.name;
      EXPECT_GE(key.type, 1) << cls.name << " " << key.name;
      EXPECT_LE(key.type, 7) << cls.name << " " << key.name;
      EXPECT_EQ(key.type == 4, !key.codes.empty()) << cls.name << " " << key.name;
      std::set<std::string> words;
      std::set<int> ids;
      for (const Codigo &code : key.codes) {
        EXPECT_TRUE(words.insert(code.name).second) << key.name << " " << code.name;
        EXPECT_TRUE(ids.insert(code.id).second) << key.name << " " << code.id;
      }
      if (key.type == 4 && key.defval != "REQ" && key.defval != "NC") {
        EXPECT_TRUE(words.count(key.defval)) << cls.name << " " << key.name << " default";
      }
    }
  }
}

struct CodeCase {
  const char *cls;
  const char *keyword;
  const char *word;
  int id;
};

// One of the engine's code-id tables as a list.
template <std::size_t N> std::vector<CodeWord> CodeTable(const CodeWord (&table)[N]) {
  return std::vector<CodeWord>(std::begin(table), std::end(table));
}

// The code ids that the engine compares (its own tables), and the words it writes.
TEST(SampleData, CodeIdsAreThoseTheEngineCompares) {
  const DefinitionClasses classes = ReadClasses();
  for (const auto &table :
       {CodeTable(kRunCodeIds), CodeTable(kEnvelopeCodeIds), CodeTable(kServiceCodeIds),
        CodeTable(kZoneCodeIds), CodeTable(kLightingCodeIds), CodeTable(kEnergyCodeIds),
        CodeTable(kSolarCodeIds), CodeTable(kHandoffCodeIds), CodeTable(kDataReflectionCodeIds),
        CodeTable(kHvacRecommendationCodeIds), CodeTable(kPlantKindCodeIds)})
    for (const CodeWord &c : table)
      EXPECT_EQ(classes.CodeId(c.classword, c.keyword, c.word), c.id)
          << c.classword << " " << c.keyword << " " << c.word;
  const CodeCase cases[] = {
      {"COMPLIANCE", "SHELL-AND-CORE", "YES", 1},
      {"COMPLIANCE", "BR-STAGE", "AS-BUILT", 2},
      {"GENERAL", "ACT-NOT", "ACT", 1},
      {"GENERAL", "ACT-NOT", "NOT", 2},
      {"GENERAL", "NOT-TYPE", "REF", 2},
      {"GENERAL", "NOT-TYPE", "NOT", 1},
      {"GENERAL", "PAUSE-KNOWN-ERRORS", "YES", 1},
      {"GENERAL", "INTERFACE-VAL-OK", "YES", 1},
      {"GENERAL", "INTERFACE-VAL-OK", "NO", 2},
      {"GENERAL", "BUILD-ORIENTATION", "0", 1},
      {"GENERAL", "NOT-FUEL", "GAS", 1},
      {"GENERAL", "B-TYPE", "HOTELS", 6},
      {"GENERAL", "B-TYPE", "RESIDENTIAL-POST-PRIMARY-SCHOOLS", 24},
      {"GENERAL", "BUILDING-ENVIRONMENT", "Undefined", 6},
      {"GENERAL", "MAIN-FUEL-TYPE", "Natural Gas", 1},
      {"GENERAL", "MAIN-FUEL-TYPE", "Undefined", 14},
      {"WALL", "ORIENTATION", "North", 5}, // the words a notional window tests
      {"WALL", "ORIENTATION", "North-East", 4},
      {"WALL", "ORIENTATION", "South", 1},
      {"WALL", "ROOF-PITCH", "0", 1},
      {"WALL", "ROOF-PITCH", "90", 15},
      {"WALL", "ROTATED", "YES", 1},
      {"WALL", "ROOF-PITCH", "15", 3},
      {"WALL", "ROOF-PITCH", "70", 14},
      {"WINDOW", "DISP-WIND", "NO", 2},
      {"CONSTRUCTION", "TYPE", "U_VALUE", 1},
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
      // the HVAC system's set-up and guide figures
      {"HVAC-SYSTEM", "HEAT-REC-SYSTEM", "Run around coil", 5},
      {"HVAC-SYSTEM", "CHILLER-TYPE", "AIR-COOLED", 1},
      {"HVAC-SYSTEM", "CHILLER-KW", "UP-TO-750", 1},
      {"GENERAL", "NOT-FUEL", "GAS", 1},
      {"GENERAL", "NOT-TYPE", "REF", 2},
      {"DHW-GENERATOR", "ACTIVATED", "YES", 1},
      {"DHW-GENERATOR", "HEAT-GEN-TYPE", "Dedicated hot water boiler", 2},
      {"DHW-GENERATOR", "FUEL-TYPE", "Natural Gas", 1},
      {"CCHP-GENERATOR", "FUEL-TYPE", "Waste Heat", 12},
      {"ZONE", "LIGHT-TYPE", "NOT1", 1},
      {"ZONE", "LIGHT-TYPE", "REF1", 3},
      {"ZONE", "LIGHT-TYPE", "REF2", 4},
      {"ZONE", "SHELL-ASSUMED", "YES", 1},
      {"ZONE", "OVERHEATING-RISK", "High risk", 5},
      {"WALL", "SC-SYSTEM", "YES", 1},
      {"SOLAR-COLLECTOR", "TYPE-COLLECTOR", "TRANSPIRED", 1},
      {"ACTIVITY", "SOLAR-GAIN-CHECK", "YES", 1},
      {"ACTIVITY", "DIMMING-NOT", "YES", 1},
      {"ACTIVITY", "TERMINAL-REHEAT-NOT", "YES", 1},
      // the generated buildings' services
      {"HVAC-SYSTEM", "MIXED-MODE", "YES", 1},
      {"HVAC-SYSTEM", "HEAT-REC-SYSTEM", "No Heat Recovery", 1},
      {"DHW-GENERATOR", "HEAT-GEN-TYPE", "Heat pump", 7},
      {"ZONE", "LIGHT-OCC-SENS-T", "NONE", 6},
      {"ZONE", "CONSTANT-ILLUM", "YES", 1},
      // the lighting chain: lamp types are rows of NOT_LIGHT_FACTORS, sensors columns of LIGHT_FOC
      {"ZONE", "LIGHT-DL-AUT-ZONE", "YES", 1},
      {"ZONE", "LIGHT-TYPE", "FLUORESCENT", 5},
      {"ZONE", "LIGHT-TYPE", "TUNGSTEN", 7},
      {"ZONE", "LIGHT-OCC-SENS-T", "MANUAL-ON-AUTO-OFF", 1},
      {"ZONE", "LIGHT-PHOTO-TYPE", "SWITCHING", 1},
  };
  for (const CodeCase &c : cases)
    EXPECT_EQ(classes.CodeId(c.cls, c.keyword, c.word), c.id)
        << c.cls << " " << c.keyword << " " << c.word;
  const Propiedad *buildingType = classes.Keyword("GENERAL", "B-TYPE");
  ASSERT_NE(buildingType, nullptr);
  EXPECT_EQ(buildingType->codes.size(), 24u);
  const Propiedad *mainFuel = classes.Keyword("GENERAL", "MAIN-FUEL-TYPE");
  ASSERT_NE(mainFuel, nullptr);
  EXPECT_EQ(mainFuel->codes.size(), 14u);
}

struct WrittenCase {
  const char *cls;
  const char *keyword;
  int type;
};

// Keywords that the engine writes into the store: each declared in its class
// with its type, and those no input gives without limits (-6666).
TEST(SampleData, KeywordsTheEngineWritesAreDeclared) {
  const DefinitionClasses classes = ReadClasses();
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
      {"ZONE", "N-CORNERS", 1},
      {"ZONE", "NOT-CASE", 1},
      {"ZONE", "KWH-PRIM", 1},
      {"ZONE", "SERVICE-STRATEGY", 1},
      {"ZONE", "AREA-SUR-EXT", 1},
      {"WALL", "NET-AREA", 1},
      {"WALL", "HEIGHT", 1},
      {"WINDOW", "LIG-SOL-TRANS", 1},
      {"WINDOW", "TOT-SOL-TRANS-ORI", 1},
      {"WALL", "U-VALUE", 1},
      {"WALL", "CM", 5},
      {"WALL", "H-TR", 1},
      {"WALL", "U-VALUE-WALL/WIN", 1},
      {"WALL", "U-INF-WIND-WALL", 5},
      {"WALL", "U-INF-STACK-WALL", 5},
      {"WALL", "Q-SUN-NT", 5},
      {"WALL-TM-BRIDGE", "H-TR", 1},
      {"WINDOW-TM-BRIDGE", "H-TR", 1},
      {"DOOR-TM-BRIDGE", "H-TR", 1},
      {"WINDOW", "LIG-SOL-TRANS-ORI", 1},
      {"WINDOW", "TOT-SOL-TRANS", 1},
      {"WINDOW", "U-VALUE", 1},
      {"WINDOW", "U-VALUE-VERT", 1},
      {"WINDOW", "H-TR", 1},
      {"WINDOW", "F-SUN", 5},
      {"WINDOW", "Q-SUN-T", 5},
      {"WINDOW", "AREA-G", 1},
      {"DOOR", "U-VALUE", 1},
      {"DOOR", "CM", 5},
      {"DOOR", "H-TR", 1},
      {"DOOR", "Q-SUN-NT", 5},
      {"HVAC-SYSTEM", "BH-LOAD-NOT", 5},
      {"HVAC-SYSTEM", "BH-FUEL-TYPE-NOT", 7},
      {"DHW-GENERATOR", "BH-HEAT-GEN-TYPE-NOT", 7},
      {"DHW-GENERATOR", "Q-PRIM", 1},
      {"DHW-GENERATOR", "Q-PRIM-M", 5},
      {"DHW-GENERATOR", "Q-DEM-TOT", 5},
      {"DHW-GENERATOR", "Q-DEM-TOT-CORR", 5},
      {"DHW-GENERATOR", "DIST-LOSS", 5},
      {"DHW-GENERATOR", "HOURS", 5},
      {"DHW-GENERATOR", "AREA-SERVED", 1},
      {"DHW-GENERATOR", "SC-ACTUAL-RATIO", 1},
      {"DHW-GENERATOR", "DIST-EFF", 5},
      {"DHW-GENERATOR", "STORE-LOSS-DEFAULT", 1},
      {"DHW-GENERATOR", "Q-SES-DHW", 5},
      {"DHW-GENERATOR", "Q-CHP-DHW", 5},
      {"DHW-GENERATOR", "Q-DEM", 5},
      {"DHW-GENERATOR", "SEC-CIRC-LOSS", 5},
      {"DHW-GENERATOR", "SEC-PUMP-ENERGY", 5},
      {"DHW-GENERATOR", "KWH-DHW-M", 5},
      {"DHW-GENERATOR", "KWH-DHW", 1},
      {"DHW-GENERATOR", "KWH-NATGAS-M", 5},
      {"DHW-GENERATOR", "KWH-DISTRICT-HEATING-M", 5},
      {"DHW-GENERATOR", "KWH-HEATPUMP-HEAT", 1},
      {"DHW-GENERATOR", "KG-CO2-DHW", 1},
      {"DHW-GENERATOR", "HVACGUIDE-DHW", 1},
      {"DHW-GENERATOR", "BH-DHW-GEN-SEFF", 5},
      {"DHW-GENERATOR", "BH-HVAC-SYSTEM-EFF", 5},
      {"CCHP-GENERATOR", "KWH-DHW", 1},
      {"SES", "Q-SES-HW-M", 5},
      {"DHW-GENERATOR", "BH-LOAD-NOT", 5},
      {"DHW-GENERATOR", "BH-FUEL-TYPE-NOT", 7},
      {"DHW-GENERATOR", "BH-HEAT-SOURCE-NOT", 7},
      {"DHW-GENERATOR", "STORE-VOL-DEFAULT", 1},
      {"DHW-GENERATOR", "HEAT-GEN-EFF", 1},
      {"DHW-GENERATOR", "BH-HEAT-GEN-EFF", 5},
      {"HVAC-SYSTEM", "BH-HEAT-SOURCE-NOT", 7},
      {"ZONE", "LIGHT-DISP-PW-ORI", 1},
      {"ZONE", "HEAT-SET-POINT-ORI", 5},
      {"ZONE", "HEAT-SET-AVE-ORI", 5},
      {"ZONE", "SB-SET-POINT-ORI", 5},
      {"ZONE", "LIGHT-ENERGY", 5},
      {"ZONE", "LIGHT-GAIN", 5},
      {"ZONE", "Q-I-LI", 5},
      {"ZONE", "Q-I-VENT", 5},
      {"ZONE", "Q-I", 5},
      {"ZONE", "Q-SUN-T", 5},
      {"ZONE", "Q-SUN", 5},
      {"ZONE", "Q-SUN-NT", 5},
      {"ZONE", "SOLAR-GAIN", 1},
      {"ZONE", "AE-PSG", 1},
      {"ZONE", "Q-GAIN-HEAT", 5},
      {"ZONE", "Q-GAIN-COOL", 5},
      {"ZONE", "LIGHT-PW-ORI", 1},
      {"ZONE", "LIGHT-PW", 1},
      {"ZONE", "LIGHT-DF-F", 1},
      {"ZONE", "LIGHT-DF-M", 1},
      {"ZONE", "LIGHT-DF-B", 1},
      {"ZONE", "LIGHT-WIN/ROOF", 4},
      {"ZONE", "LIGHT-PARAS-PW-ALL", 1},
      {"ZONE", "LIGHT-FOD", 1},
      {"ZONE", "LIGHT-WHJ", 5},
      {"ZONE", "AE-PLG", 1},
      {"COMPLIANCE", "Q50-INF-AVE", 1},
      {"COMPLIANCE", "KG-CO2-REF", 1},
      {"COMPLIANCE", "KWH-PRIM-IR-REF", 1},
      {"COMPLIANCE", "RER-IR", 1},
      {"COMPLIANCE", "KWH-DISP-RER", 1},
      {"COMPLIANCE", "KG-CO2-DISP-RER", 1},
      {"COMPLIANCE", "CPC-IR", 1},
      {"COMPLIANCE", "EPC-IR", 1},
      {"COMPLIANCE", "PASS-CODE-RER-IR", 1},
      {"COMPLIANCE", "SC-ACTUAL-RATIO", 1},
      {"HVAC-SYSTEM", "AREA", 1},
      {"SOLAR-COLLECTOR", "INWALL-AREA", 5},
      {"SOLAR-COLLECTOR", "Q-TOT-DIRECT", 5},
      {"CCHP-GENERATOR", "KWH-DISP", 1},
      {"CCHP-GENERATOR", "Q-DEM-HEAT-M", 5},
      {"CCHP-GENERATOR", "Q-DEM-HEATCOOL-M", 5},
      {"CCHP-GENERATOR", "Q-DEM-DHW-M", 5},
      {"CCHP-GENERATOR", "KWH-HEAT-M", 5},
      {"CCHP-GENERATOR", "KWH-HEATCOOL-M", 5},
      {"CCHP-GENERATOR", "KWH-DHW-M", 5},
      {"HVAC-SYSTEM", "GRAD", 1},
      {"HVAC-SYSTEM", "AREA", 1},
      {"HVAC-SYSTEM", "HVACGUIDE-HEAT", 1},
      {"HVAC-SYSTEM", "HVACGUIDE-COOL", 1},
      {"HVAC-SYSTEM", "HVACGUIDE-SFP", 1},
      {"HVAC-SYSTEM", "HVACGUIDE-HEAT-REC", 1},
      {"PVS", "KWH-DISP", 1},
      {"PVS", "Q-DISP", 1},
      {"WIND-GENERATOR", "KWH-DISP", 1},
  };
  for (const WrittenCase &c : calculated) {
    const Propiedad *key = classes.Keyword(c.cls, c.keyword);
    ASSERT_NE(key, nullptr) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->type, c.type) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->defval, "NC") << c.cls << " " << c.keyword;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << c.cls << " " << c.keyword;
  }
  // Written by a step for some objects only: the compliance file's writer
  // reads the default -6666 as "not written".
  const struct {
    WrittenCase keyword;
    const char *defval;
  } notAlwaysWritten[] = {{{"DHW-GENERATOR", "STORE-LOSS-DAY", 1}, "-6666"},
                          {{"ZONE", "SFP-LIST", 5}, "{ -6666 }"}};
  for (const auto &[c, defval] : notAlwaysWritten) {
    const Propiedad *key = classes.Keyword(c.cls, c.keyword);
    ASSERT_NE(key, nullptr) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->type, c.type) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->defval, defval) << c.cls << " " << c.keyword;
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
      {"COMPLIANCE", "OVERHEAT-RISK", 4},
      {"COMPLIANCE", "SOLAR-GAIN-CHECK", 4},
      {"GENERAL", "B-ADDRESS", 2},
      {"GENERAL", "CHP-POS", 1},
      {"WALL", "ROOF-PITCH", 4},
      {"WALL", "PITCH", 1},
      {"WALL", "ROTATED", 4},
      {"WALL", "ORIENTATION", 4},
      {"WALL", "AREA", 1},
      {"WINDOW", "FRAME-FACTOR", 1},
      {"WINDOW", "DEV-PROJ-RATIO", 1},
      {"WALL", "LENGTH", 1},
      {"WINDOW", "DISP-WIND", 4},
      {"WINDOW", "ASPECT-RATIO", 1},
      {"WINDOW", "ROOF-LIGHT-COVER", 1},
      {"DOOR", "TYPE", 4},
      {"HVAC-SYSTEM", "COOL-SSEER", 1},
      {"HVAC-SYSTEM", "HEAT-SSEFF", 1},
      {"HVAC-SYSTEM", "HEAT-GEN-SEFF", 1},
      {"HVAC-SYSTEM", "TYPE", 4},
      {"HVAC-SYSTEM", "HEAT-REC-SYSTEM", 4},
      {"HVAC-SYSTEM", "MULTIPLIER", 1},
      {"HVAC-SYSTEM", "BH-HEAT-SOURCE", 7},
      {"HVAC-SYSTEM", "BH-FUEL-TYPE", 7},
      {"HVAC-SYSTEM", "BH-HEAT-SSEFF", 5},
      {"HVAC-SYSTEM", "BH-HEAT-GEN-SEFF", 5},
      {"HVAC-SYSTEM", "BH-LOAD", 5},
      {"GENERAL", "CHP-POS", 1},
      {"ZONE", "LIGHT-TYPE", 4},
      {"ZONE", "LIGHT-DL-AREA-PERC", 1},
      {"ZONE", "LIGHT-FACTOR-EQU", 1},
      {"DHW-GENERATOR", "ACTIVATED", 4},
      {"SOLAR-COLLECTOR", "WALL-N", 1},
      {"SOLAR-COLLECTOR", "ZONE-SET-POINT", 5},
  };
  for (const WrittenCase &c : alsoSet) {
    const Propiedad *key = classes.Keyword(c.cls, c.keyword);
    ASSERT_NE(key, nullptr) << c.cls << " " << c.keyword;
    EXPECT_EQ(key->type, c.type) << c.cls << " " << c.keyword;
  }
  // No CHP unit until one is set up.
  const Propiedad *chp = classes.Keyword("GENERAL", "CHP-POS");
  ASSERT_NE(chp, nullptr);
  EXPECT_LT(ParseNumber(chp->defval), 1);
}

// The envelope U-value statistics of the compliance pass: ten-position lists
// without limits, and element indexes that no element has set yet (-6666).
TEST(SampleData, EnvelopeStatisticsAreDeclaredOnTheComplianceObject) {
  const DefinitionClasses classes = ReadClasses();
  const char *const indexes[] = {
      "WALL-MAX",   "FLOOR-MAX",   "ROOF-MAX",   "P-ROOF-MAX", "F-ROOF-MAX", "WINROOF-MAX",
      "P-DOOR-MAX", "H-DOOR-MAX",  "V-DOOR-MAX", "S-VENT-MAX", "WALL-MIN",   "FLOOR-MIN",
      "ROOF-MIN",   "WINROOF-MIN", "P-DOOR-MIN", "H-DOOR-MIN", "V-DOOR-MIN"};
  const char *const lists[] = {
      "ROOF-U-AVE",    "P-ROOF-U-AVE",    "F-ROOF-U-AVE",  "WALL-U-AVE",     "FLOOR-U-AVE",
      "WINDOW-U-AVE",  "P-DOOR-U-AVE",    "V-DOOR-U-AVE",  "H-DOOR-U-AVE",   "S-VENT-U-AVE",
      "WINROOF-U-AVE", "ROOFLIGHT-U-AVE", "BUILD-U-AVE",   "ROOF-WIN-U-AVE", "WALL-WIN-U-AVE",
      "ROOF-U-MAX",    "P-ROOF-U-MAX",    "F-ROOF-U-MAX",  "WALL-U-MAX",     "FLOOR-U-MAX",
      "WINDOW-U-MAX",  "P-DOOR-U-MAX",    "V-DOOR-U-MAX",  "H-DOOR-U-MAX",   "S-VENT-U-MAX",
      "WINROOF-U-MAX", "ROOFLIGHT-U-MAX", "ROOF-U-MIN",    "WALL-U-MIN",     "FLOOR-U-MIN",
      "P-DOOR-U-MIN",  "V-DOOR-U-MIN",    "H-DOOR-U-MIN",  "WINROOF-U-MIN",  "ROOF-AREA",
      "WALL-AREA",     "FLOOR-AREA",      "WINDOW-AREA",   "P-DOOR-AREA",    "V-DOOR-AREA",
      "H-DOOR-AREA",   "S-VENT-AREA",     "ROOF-WIN-AREA", "WALL-WIN-AREA",  "WALL-WIN-U-MAX",
      "ROOF-WIN-U-MAX"};
  EXPECT_EQ(std::size(indexes) + std::size(lists), 63u);
  for (const char *keyword : indexes) {
    const Propiedad *key = classes.Keyword("COMPLIANCE", keyword);
    ASSERT_NE(key, nullptr) << keyword;
    EXPECT_EQ(key->type, 1) << keyword;
    EXPECT_EQ(key->defval, "-6666") << keyword;
  }
  for (const char *keyword : lists) {
    const Propiedad *key = classes.Keyword("COMPLIANCE", keyword);
    ASSERT_NE(key, nullptr) << keyword;
    EXPECT_EQ(key->type, 5) << keyword;
    EXPECT_EQ(key->defval, "NC") << keyword;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << keyword;
  }
}

// The standard activity keywords, in the layout order of the activity library,
// with the same types on the zone as on the activity.
TEST(SampleData, ZonesAndActivitiesShareTheStandardActivityKeywords) {
  const DefinitionClasses classes = ReadClasses();
  const Objeto *activity = classes.Class("ACTIVITY");
  ASSERT_NE(activity, nullptr);
  // ACTIVITY, ACTIVITY-NAME and the 54 in the engine's layout order, then the user values.
  ASSERT_GE(activity->props.size(), 56u);
  EXPECT_EQ(activity->props[0].name, "ACTIVITY");
  EXPECT_EQ(activity->props[1].name, "ACTIVITY-NAME");
  for (int row = 1; row <= kStandardActivityCount; ++row) {
    const StandardActivityKeyword &keyword = StandardActivityAt(row);
    const Propiedad &declared = activity->props[static_cast<std::size_t>(row) + 1];
    EXPECT_EQ(declared.name, keyword.name) << row;
    const int type = keyword.form == ActivityForm::kList   ? 5
                     : keyword.form == ActivityForm::kWord ? 4
                                                           : 1;
    EXPECT_EQ(declared.type, type) << keyword.name;
    if (keyword.form == ActivityForm::kWord) {
      // The words of the keyword's rule are code words of the definition.
      const ActivityWordRule &rule = *keyword.rule;
      for (const char *word : {rule.firstWord, rule.secondWord, rule.otherWord})
        if (word != nullptr) {
          EXPECT_NE(classes.CodeId("ACTIVITY", keyword.name, word), 0) << word;
          EXPECT_NE(classes.CodeId("ZONE", keyword.name, word), 0) << word;
        }
    }
  }
  for (std::size_t k = 1; k < 56; ++k) {
    const Propiedad &standard = activity->props[k];
    const Propiedad *onZone = classes.Keyword("ZONE", standard.name);
    ASSERT_NE(onZone, nullptr) << standard.name;
    EXPECT_EQ(onZone->type, standard.type) << standard.name;
  }
  const Propiedad *reference = classes.Keyword("ZONE", "ACTIVITY-REF");
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->refclass, "ACTIVITY");
  EXPECT_EQ(reference->defval, "\" \""); // one blank between quotes: no reference
}

// ------------------------------------------------------------ library shapes

struct TableShape {
  bool numeric = true;
  int rows = -1;
  int columns = -1;
  int cells = 0; // cells written on the line
};

// Calls `entry` with the type, position, name and the rest of every entry line
// of a library file, in file order, until it returns false.
template <typename Entry> void ForEachLibraryEntry(const std::string &path, Entry entry) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  std::string text;
  while (ReadLineDropCR(in, text)) {
    if (text.empty() || text[0] == '$')
      continue;
    LibraryLine line(text);
    int type = 0, position = 0;
    std::string_view name;
    if (!line.NextInt(type) || !line.NextInt(position) || !line.NextToken(name))
      continue;
    if (!entry(type, position, name, line))
      return;
  }
}

// The declared shape and the number of cells written, of the first line of the
// file that declares the named table.
TableShape ShapeInFile(const std::string &path, std::string_view name) {
  TableShape found;
  ForEachLibraryEntry(
      path, [&](const int type, int, const std::string_view tableName, LibraryLine &line) {
        TableShape shape;
        if (tableName != name || !line.NextInt(shape.rows) || !line.NextInt(shape.columns))
          return true;
        shape.numeric = type == 1;
        if (shape.numeric) {
          double number = 0;
          while (line.NextNumber(number) == LibraryField::kNumber)
            ++shape.cells;
        } else {
          std::string cell;
          while (line.NextQuotedText(cell))
            ++shape.cells;
        }
        found = shape;
        return false;
      });
  return found;
}

// A library entry at a position taken by another of its type replaces it, and
// a name given twice finds one of them only: every file gives each position
// and each name once.
TEST(SampleData, LibraryPositionsAndNamesAreGivenOnce) {
  for (const std::string &path : {kDefaults, kTables, kGuide, kActivities}) {
    SCOPED_TRACE(path);
    std::set<std::pair<int, int>> positions;
    std::set<std::string, std::less<>> names;
    ForEachLibraryEntry(
        path, [&](const int type, const int position, const std::string_view name, LibraryLine &) {
          EXPECT_TRUE(positions.emplace(type, position).second)
              << "type " << type << " position " << position << " given twice (" << name << ")";
          EXPECT_TRUE(names.emplace(name).second) << name << " given twice";
          return true;
        });
  }
}

struct ShapeCase {
  const char *name;
  bool numeric;
  int rows;
  int columns;
};

// Every table the engine reads, with the rows and columns it indexes: the
// notional tables by NOT-CASE (columns 1 to 5), the glazing ones up to
// NOT-CASE + 2, the opening ones and the notional zone's up to NOT-CASE + DRIVER2A
// (DRIVER2A 0 to 3: columns 1 to 8) with the glazing rows in groups of three per surface
// kind, the system types' by TYPE code id (1 to 29), the fuel tables by fuel-type id (1 to 13).
TEST(SampleData, TablesHaveTheShapeTheEngineIndexes) {
  LoadDevelopmentSettings();
  PROJECTTables tables;
  tables.Init(kTables, 1);
  const ShapeCase cases[] = {
      {"tVERSION", true, 1, 1},
      {"NJ", true, 1, 12},
      {"tKGCO2_IR_2022", true, 1, 13},
      {"tKWH_PRIM_IR_2022", true, 1, 13},
      {"tCurrent_BR_TYP", true, 1, 6},
      {"tPOWER_FACTOR", true, 1, 3},
      {"tFUEL_TYPE_COOL", true, 1, 5},
      {"Not_U_Values", true, 10, 5},
      {"Not_CM_Values", true, 10, 5},
      {"Not_CM_Values_MC", true, 3, 5},
      {"NotGlass_L_Value", true, 2, 7},
      {"NotGlass_G_Value", true, 2, 7},
      {"NotGlass_U_Value", true, 2, 7},
      {"Not_Light_Metering", true, 1, 5},
      {"Not_HVAC_Eff", true, 12, 5},
      {"Not_Elec_Power_Fac", false, 1, 5},
      // Climate tables of the weather DUB: months by the nine orientations.
      {"T010_DUB", true, 12, 9},
      {"tVinf_DUB", true, 12, 9},
      {"tF_shade_DUB", true, 12, 9},
      {"T003_DUB", true, 1, 12},
      // Envelope tables: by tn50Q4 column, surface kind, shading device, pitch class.
      {"tn50Q4", true, 1, 3},
      {"tU_INF3", true, 1, 3},
      {"tSHAD_SOLAR_TRANS", true, 1, 3},
      {"tSHAD_SOLAR_REFL", true, 3, 4},
      {"tG_Value_Adjust", true, 15, 9},
      // Notional services: systems by NOT-CASE, zones by NOT-CASE + DRIVER2A.
      {"tNOT_GROUP", true, 29, 5},
      {"tSYS_VENT", true, 1, 29},
      {"tSYS_COOL", true, 1, 29},
      {"tSYS_HEAT", true, 1, 29},
      // Radiant types of the compliance file's system objects.
      {"tSYS_RAD", true, 1, 29},
      {"tGRAD", true, 1, 29},
      {"tMIXED_MODE", true, 1, 29},
      {"tFREE_COOL", true, 1, 29},
      {"Not_Space_Heat_SEff", true, 2, 8},
      {"Not_Space_Cool_SEER", true, 4, 8},
      {"Not_HVAC_Metering", true, 1, 5},
      {"tNOT_SFP", true, 5, 8},
      {"Not_Heat_Recovery_SEff", true, 1, 8},
      {"Not_Light_Occ_Sens_Pwr", true, 1, 8},
      {"Not_Inf1", true, 1, 8},
      {"Not_Inf2", true, 1, 8},
      {"Not_Light_Lum_Eff", true, 1, 8},
      {"Not_Disp_Light_Lum_Eff", true, 1, 8},
      {"Not_Psi", true, 7, 8},
      {"Not_Psi_MC", true, 7, 8},
      {"Not_U_Value_Factor", true, 1, 8},
      {"DHW_NOT_EFF", true, 1, 5},
      {"Not_Water_Heat_SEff", true, 1, 5},
      {"Not_Heat_Recovery_Sys", false, 1, 8},
      {"Not_Var_Heat_Recovery", false, 1, 8},
      {"Not_Light_Occ_Sens", false, 1, 8},
      {"Not_Eff_Disp_Light", false, 1, 8},
      {"Not_Demand_Ctrl_Vent", false, 2, 8},
      {"Not_Flow_Regu_Type", false, 1, 8},
      // Notional openings: by NOT-CASE + DRIVER2A.
      {"Not_Win_Door_Area", true, 9, 5},
      {"Not_Glazing_Percent", true, 3, 8},
      {"Not_Frame_Factor", true, 2, 8},
      {"Not_Rooflight_Cover", true, 1, 8},
      // Zone peak solar gain: ORIENTATION code id by hour.
      {"tCIBSEA230", true, 9, 13},
      // Zone lighting: the power curves by DRIVER2B + 1 (0 to 3) and by notional
      // column, lamp types by NOT-CASE, sensor types.
      {"ACT_PDC_65", true, 3, 4},
      {"NOT_PDC_1", true, 3, 8},
      {"NOT_LIGHT_FACTORS", true, 17, 5},
      // Luminaire efficacy by zone class and lamp type; fabric impacts by
      // heating share band and heating performance.
      {"tLUMINOUS-EFFICACY", true, 4, 17},
      {"tRec_Pot_Impact", true, 3, 3},
      {"LIGHT_FOC", true, 1, 6},
      // Zone pump, hot-water and auxiliary energy: by TYPE code id; the pump
      // power by speed control (rows 1 to 3, constant speed 4) and pump type + 1.
      {"tPump_type", true, 1, 29},
      {"tSYS_AUX", true, 1, 29},
      {"tFPStype", true, 1, 29},
      {"tVRP_Type", true, 4, 3},
      {"tNot_Pump_power", true, 2, 29},
      {"tDHW_TEMP", true, 1, 2},
  };
  for (const ShapeCase &c : cases) {
    const TableShape shape = ShapeInFile(kTables, c.name);
    EXPECT_EQ(shape.numeric, c.numeric) << c.name;
    EXPECT_EQ(shape.rows, c.rows) << c.name;
    EXPECT_EQ(shape.columns, c.columns) << c.name;
    EXPECT_EQ(shape.cells, c.rows * c.columns) << c.name;
    if (c.numeric) {
      EXPECT_NE(tables.Value(c.name, c.rows, c.columns), -5555) << c.name;
    } else {
      EXPECT_EQ(tables.nRows(c.name), c.rows) << c.name;
    }
  }
  int days = 0;
  for (int m = 1; m <= 12; ++m)
    days += tables.Vint("NJ", 1, m);
  EXPECT_EQ(days, 365);
  // One column of the system tables per TYPE code word.
  const DefinitionClasses classes = ReadClasses();
  const Propiedad *type = classes.Keyword("HVAC-SYSTEM", "TYPE");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->codes.size(), 29u);
}

// The notional zone's tables reach column 5 + DRIVER2A for every activity of the library.
TEST(SampleData, NotionalZoneColumnsCoverEveryActivityDriver) {
  LoadDevelopmentSettings();
  PROJECTTables library;
  library.Init(kActivities, 1);
  constexpr int kDriver2A = 31; // its row in the layout table
  const int at = library.Vint("CONF", kDriver2A, 1);
  int activities = 0;
  for (int id = 1; id <= 100; ++id) {
    const std::string name = "A" + std::to_string(id);
    if (library.Value(name, 1, 1) == -5555)
      continue;
    ++activities;
    EXPECT_LE(5 + library.Vint(name, 1, at), ShapeInFile(kTables, "tNOT_SFP").columns) << name;
    EXPECT_LE(5 + library.Vint(name, 1, at), ShapeInFile(kTables, "Not_Space_Cool_SEER").columns)
        << name;
  }
  EXPECT_GT(activities, 0);
}

// The lighting chain's defaults and tables: one external illuminance table per
// hour from T3_Eext_ini to T3_Eext_end + 1, one power curve per DRIVER2B of the
// activities, as wide as their notional columns, and rows and columns by code id.
TEST(SampleData, LightingDataFitTheActivitiesAndCodes) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  PROJECTTables tables;
  tables.Init(kTables, 1);
  for (const char *name :
       {"dNOT_LIGHT_MAINT_FAC", "dNOT_LUMIN_EFF_I2017", "dLIGHT_PWR_DENS", "dCONST_ILLUM",
        "LIGHT_5", "dGlazing_L_Solar", "DL_Depth", "DL_P_O45", "DL_A_O45", "DL_P_O90", "DL_A_O90",
        "DF_WINDOW", "DF_ROOFLIGHT", "LIGHT_CEN_AREA_OCC", "LIGHT_CEN_AREA_MAN", "dParasiticPower",
        "dDISP_LIGHT_SWITCH", "LIGHT_GAIN_F"})
    EXPECT_GT(defaults.Value(name), 0) << name;
  // EN 12464-1 maintenance factor and the EN 15193-1 constant-illuminance factor (1 + MF) / 2.
  EXPECT_EQ(defaults.Value("dNOT_LIGHT_MAINT_FAC"), 0.8);
  EXPECT_EQ(defaults.Value("dCONST_ILLUM"), 0.9);

  const int first = static_cast<int>(defaults.Value("T3_Eext_ini"));
  const int last = static_cast<int>(defaults.Value("T3_Eext_end"));
  EXPECT_LT(first, last);
  for (int hour = first; hour <= last + 1; ++hour) {
    const std::string name = "T3_Eext_DUB_" + std::to_string(hour) + "30";
    const TableShape shape = ShapeInFile(kTables, name);
    EXPECT_EQ(shape.rows, 1) << name;
    EXPECT_EQ(shape.columns, 12) << name;
    EXPECT_EQ(shape.cells, 12) << name;
  }
  // 12:30 on 15 June at 53.4 N: declination 23.45 sin(360 (284 + 166) / 365) = 23.31 degrees,
  // sin(altitude) = sin 53.4 sin 23.31 + cos 53.4 cos 23.31 cos 7.5 = 0.8606, so
  // E = 0.3 + 21 x 0.8606 = 18.37 klux; at 16:30 on 15 December the sun has set.
  EXPECT_NEAR(tables.Value("T3_Eext_DUB_1230", 1, 6), 18.37, 0.01);
  EXPECT_EQ(tables.Value("T3_Eext_DUB_1630", 1, 12), 0);

  // Every DRIVER2B of the activity library has its power curve, as wide as
  // the notional columns; ACT_PDC_65 reaches column DRIVER2B + 1.
  PROJECTTables library;
  library.Init(kActivities, 1);
  constexpr int kDriver2B = 32; // its row in the layout table
  const int at = library.Vint("CONF", kDriver2B, 1);
  for (int id = 1; id <= 100; ++id) {
    const std::string name = "A" + std::to_string(id);
    if (library.Value(name, 1, 1) == -5555)
      continue;
    const int driver = library.Vint(name, 1, at);
    const std::string curve = "NOT_PDC_" + std::to_string(driver);
    EXPECT_EQ(ShapeInFile(kTables, curve).columns, ShapeInFile(kTables, "tNOT_SFP").columns)
        << name;
    EXPECT_NE(tables.Value("ACT_PDC_65", 3, driver + 1), -5555) << name;
  }
  const DefinitionClasses classes = ReadClasses();
  const Propiedad *lampType = classes.Keyword("ZONE", "LIGHT-TYPE");
  const Propiedad *sensor = classes.Keyword("ZONE", "LIGHT-OCC-SENS-T");
  ASSERT_NE(lampType, nullptr);
  ASSERT_NE(sensor, nullptr);
  EXPECT_EQ(ShapeInFile(kTables, "NOT_LIGHT_FACTORS").rows,
            static_cast<int>(lampType->codes.size()));
  EXPECT_EQ(ShapeInFile(kTables, "LIGHT_FOC").columns, static_cast<int>(sensor->codes.size()));
  // Not given, as the controls read it: -6666.
  for (const char *keyword : {"LIGHT-PARAS-PW", "LIGHT-DF", "LIGHT-GAIN-F"}) {
    const Propiedad *key = classes.Keyword("ZONE", keyword);
    ASSERT_NE(key, nullptr) << keyword;
    EXPECT_EQ(key->defval, "-6666") << keyword;
  }
}

// Library values that become code words of the store are words the definitions allow.
TEST(SampleData, LibraryWordsAreCodeWordsOfTheDefinitions) {
  LoadDevelopmentSettings();
  const DefinitionClasses classes = ReadClasses();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  EXPECT_NE(
      classes.CodeId("DHW-GENERATOR", "STORE-INSULAT-TYPE", defaults.TValue("dNOT_HW_INSUL_TYPE")),
      0);
  PROJECTTables tables;
  tables.Init(kTables, 1);
  for (int notCase = 1; notCase <= 5; ++notCase)
    EXPECT_NE(classes.CodeId("GENERAL", "ELEC-POWER-FACTOR",
                             tables.TValue("Not_Elec_Power_Fac", 1, notCase)),
              0)
        << notCase;
  for (const char *name :
       {"dMPEPC", "dMPCPC", "dMPEPC_RER", "dMPCPC_RER", "dTARGET_RER1", "dTARGET_RER2",
        "dWindow_ratio", "dDoor_ratio", "dNOT_WIN_HEIGHT", "dDev_Proj_Win", "dDev_Proj_Roof"})
    EXPECT_GT(defaults.Value(name), 0) << name;

  // The generated services: every cell of a text table and every text default
  // they write is a code word of the keyword it becomes.
  const struct {
    const char *table;
    int rows;
    int columns;
    const char *cls;
    const char *keyword;
  } wordTables[] = {
      {"Not_Heat_Recovery_Sys", 1, 8, "ZONE", "HEAT-REC-SYSTEM"},
      {"Not_Heat_Recovery_Sys", 1, 5, "HVAC-SYSTEM", "HEAT-REC-SYSTEM"},
      {"Not_Var_Heat_Recovery", 1, 8, "ZONE", "HEAT-REC-VAR-EFF"},
      {"Not_Var_Heat_Recovery", 1, 5, "HVAC-SYSTEM", "HEAT-REC-VAR-EFF"},
      {"Not_Light_Occ_Sens", 1, 8, "ZONE", "LIGHT-OCC-SENS-T"},
      {"Not_Eff_Disp_Light", 1, 8, "ZONE", "LIGHT-DISPLAY-EFF"},
      {"Not_Demand_Ctrl_Vent", 2, 8, "ZONE", "F-CTRL-VENT-DEM"},
      {"Not_Flow_Regu_Type", 1, 8, "ZONE", "FLOW-REGU-TYPE"},
  };
  for (const auto &w : wordTables)
    for (int row = 1; row <= w.rows; ++row)
      for (int column = 1; column <= w.columns; ++column)
        EXPECT_NE(classes.CodeId(w.cls, w.keyword, tables.TValue(w.table, row, column)), 0)
            << w.table << " " << row << " " << column;
  const std::pair<const char *, const char *> wordDefaults[] = {
      {"dNOT_LIGHT_CTRL1", "LIGHT-CONTROL"},
      {"dNOT_LIGHT_CTRL2", "LIGHT-CONTROL"},
      {"dNOT_LIGHT_PH_TYPE", "LIGHT-PHOTO-TYPE"},
      {"dNOT_LIGHT_PH_BACK", "LIGHT-PH-BACK"},
      {"dNOT_CONST_ILLUM", "CONSTANT-ILLUM"}};
  for (const auto &[name, keyword] : wordDefaults)
    EXPECT_NE(classes.CodeId("ZONE", keyword, defaults.TValue(name)), 0) << name;
  EXPECT_NE(
      classes.CodeId("DHW-GENERATOR", "SEC-CIRC-TS", defaults.TValue("dNOT_HW_SEC_CIRC_TIME")), 0);
  for (const char *name : {"dNOT_PARAS_PWR1", "dNOT_INF_AREA", "dNOT_HW_INSUL_THICK",
                           "dNOT_HW_SEC_CIRC_LOSS", "LIGHT_5"})
    EXPECT_GT(defaults.Value(name), 0) << name;
}

// The named defaults of the envelope steps, and the envelope tables as wide
// and as long as the code lists whose ids index them.
TEST(SampleData, EnvelopeDefaultsAndTablesFitTheirCodes) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  for (const char *name : {"D011",
                           "D011_UNCON_CAS",
                           "D039",
                           "Wall_Width",
                           "Earth_Cond",
                           "In_Res_Floor",
                           "Ex_Res_Floor",
                           "Floor_1",
                           "dU_INF1",
                           "dU_INF2",
                           "dU_INF4",
                           "dU_INF5",
                           "dU_INF6",
                           "dSHAD_G1",
                           "dSHAD_G2",
                           "dSHAD_G3",
                           "DWin_Cor_Flat",
                           "DWin_Cor_Pitch",
                           "dFrame_Fac_Win",
                           "dFrame_Fac_Roof",
                           "dDev_Proj_Win",
                           "dDev_Proj_Roof",
                           "dGlazingGfactor",
                           "Not_Window_T_factor",
                           "Not_Rooflight_T_factor"})
    EXPECT_NE(defaults.Value(name), -5555) << name;
  EXPECT_EQ(defaults.Value("Earth_Cond"), 2.0); // EN ISO 13370 clay or silt
  EXPECT_EQ(defaults.Value("dSHAD_G1"), 5);     // EN 13363-1
  EXPECT_EQ(defaults.Value("dSHAD_G2"), 10);
  EXPECT_EQ(defaults.Value("dSHAD_G3"), 30);

  const DefinitionClasses classes = ReadClasses();
  const auto codes = [&](const char *cls, const char *keyword) {
    const Propiedad *key = classes.Keyword(cls, keyword);
    return key == nullptr ? 0 : static_cast<int>(key->codes.size());
  };
  const int orientations = codes("WALL", "ORIENTATION");
  EXPECT_EQ(orientations, 9);
  struct Fit {
    const char *table;
    int rows;
    int columns;
  };
  const Fit fits[] = {
      {"T010_DUB", 12, orientations},
      {"tVinf_DUB", 12, orientations},
      {"tF_shade_DUB", 12, orientations},
      {"tG_Value_Adjust", codes("WALL", "ROOF-PITCH"), orientations},
      {"tSHAD_SOLAR_TRANS", 1, codes("WINDOW", "SHADING-TRANSLUCENCY")},
      {"tSHAD_SOLAR_REFL", codes("WINDOW", "SHADING-TRANSLUCENCY"),
       codes("WINDOW", "SHADING-COLOUR")},
  };
  for (const Fit &fit : fits) {
    const TableShape shape = ShapeInFile(kTables, fit.table);
    EXPECT_EQ(shape.rows, fit.rows) << fit.table;
    EXPECT_EQ(shape.columns, fit.columns) << fit.table;
  }
  // Every weather code has its climate tables.
  const Propiedad *weather = classes.Keyword("GENERAL", "WEATHER");
  ASSERT_NE(weather, nullptr);
  for (const Codigo &code : weather->codes)
    for (const char *stem : {"T010_", "tVinf_", "tF_shade_", "T003_"})
      EXPECT_GT(ShapeInFile(kTables, stem + code.name).rows, 0) << stem << code.name;
}

// The layout table places every standard keyword inside the activity table:
// twelve cells for a monthly list, one for a number or a word.
TEST(SampleData, ActivityLibraryLaysOutTheStandardKeywords) {
  LoadDevelopmentSettings();
  const DefinitionClasses classes = ReadClasses();
  const Objeto *activity = classes.Class("ACTIVITY");
  ASSERT_NE(activity, nullptr);
  ASSERT_GE(activity->props.size(), 56u);
  const TableShape layout = ShapeInFile(kActivities, "CONF");
  EXPECT_EQ(layout.rows, 54);
  EXPECT_EQ(layout.columns, 2);
  EXPECT_EQ(layout.cells, 108);
  const TableShape office = ShapeInFile(kActivities, "A1");
  EXPECT_EQ(office.rows, 1);
  EXPECT_EQ(office.cells, office.columns);
  PROJECTTables library;
  library.Init(kActivities, 1);
  int next = 1;
  for (int k = 1; k <= 54; ++k) {
    const Propiedad &keyword = activity->props[static_cast<std::size_t>(k) + 1];
    const int first = library.Vint("CONF", k, 1);
    const int count = library.Vint("CONF", k, 2);
    EXPECT_EQ(first, next) << keyword.name;
    EXPECT_EQ(count, keyword.type == 5 ? 12 : 1) << keyword.name;
    next = first + count;
  }
  EXPECT_EQ(next - 1, office.columns);
}

// ------------------------------------------------------------ the example building

std::string WorkCopyOfExample(const std::string &example = "building1") {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/sample_data_tests/";
  std::filesystem::create_directories(dir);
  const std::string path = dir + example + ".inp";
  std::filesystem::copy_file(std::string(KORVAL_SOURCE_DIR) + "/examples/" + example + ".inp", path,
                             std::filesystem::copy_options::overwrite_existing);
  SetFileLog(dir + "KORVALIE.log");
  return path;
}

// Reads the example; ends the process with 0 when it holds no finding at all.
void ReadExampleAndExit(const std::string &example = "building1") {
  LoadDevelopmentSettings();
  RUVO store;
  store.Init(WorkCopyOfExample(example), kDefinitions);
  const bool clean = store.IsOriginal() && store.errors.errors.empty() &&
                     store.errors.warnings.empty() && store.errors.cwarnings.empty();
  std::exit(clean ? 0 : 2);
}

int CountClass(const RUVO &store, std::string_view word) {
  int count = 0;
  for (const BObject &object : store.objects)
    count += object.classname == word;
  return count;
}

TEST(SampleData, ExampleReadsWithoutFindings) {
  // Input errors end the process inside the reader, so the reading is tried in a child first.
  EXPECT_EXIT(ReadExampleAndExit(), ::testing::ExitedWithCode(0), "");
  if (HasFailure())
    return;
  LoadDevelopmentSettings();
  RUVO store;
  store.Init(WorkCopyOfExample(), kDefinitions);
  EXPECT_EQ(CountClass(store, "GENERAL"), 1);
  EXPECT_EQ(CountClass(store, "COMPLIANCE"), 1);
  EXPECT_EQ(CountClass(store, "HVAC-SYSTEM"), 2);
  EXPECT_EQ(CountClass(store, "ZONE"), 3);
  EXPECT_GE(CountClass(store, "CONSTRUCTION"), 1);
  EXPECT_GE(CountClass(store, "GLASS"), 1);
  EXPECT_GE(CountClass(store, "WINDOW"), 1);
  EXPECT_GE(CountClass(store, "DOOR"), 1);
  EXPECT_GE(CountClass(store, "WALL-TM-BRIDGE") + CountClass(store, "WINDOW-TM-BRIDGE") +
                CountClass(store, "DOOR-TM-BRIDGE"),
            3);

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
  for (std::size_t i = 0; i < store.objects.size(); ++i) {
    const BObject &object = store.objects[i];
    const int index = static_cast<int>(i);
    const std::string &word = object.classname;
    if (word == "HVAC-SYSTEM")
      hvacSeen = true;
    if (word == "ZONE") {
      EXPECT_TRUE(hvacSeen) << object.name;
      EXPECT_TRUE(store.Vnum(index, "ACTIVITY") != 0 || store.Vref(index, "ACTIVITY-REF") != " ")
          << object.name;
      zoneSeen = true;
      wallType = 0;
    }
    if (word == "WALL") {
      EXPECT_TRUE(zoneSeen) << object.name;
      wallType = store.Vcodid(index, "TYPE");
      windowSeen = doorSeen = false;
    }
    if (word == "WINDOW" || word == "DOOR") {
      EXPECT_EQ(wallType, 1) << object.name;
    }
    if (word == "WALL-TM-BRIDGE") {
      EXPECT_TRUE(wallType == 1 || wallType == 5) << object.name;
    }
    if (word == "WINDOW-TM-BRIDGE") {
      EXPECT_TRUE(windowSeen && wallType == 1) << object.name;
    }
    if (word == "DOOR-TM-BRIDGE") {
      EXPECT_TRUE(doorSeen && wallType == 1) << object.name;
    }
    windowSeen = windowSeen || word == "WINDOW";
    doorSeen = doorSeen || word == "DOOR";
  }
}

} // namespace

namespace {

// The library values that the activity steps read by name, and the sample
// activities: each one consistent with the rules that the user steps apply
// to it (the people gains are occupied hours times the sensible gain a m2,
// the average heating set point follows the system hours, AE-PIG sums the
// sensible gains), and the check flags that later steps index.
TEST(SampleData, ActivityStepsFindTheirLibraryValues) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  for (const char *name : {"dDevelopment_Mode", "dSYS_OCC_HOUR", "dFRESH_AIR_RER",
                           "dLIGHT_ILLUM_RER", "dEQUIP_PW_RER"})
    EXPECT_NE(defaults.Value(name), -5555) << name;
  PROJECTTables tables;
  tables.Init(kTables, 1);
  for (const char *name : {"NJ_Weekday", "NJ_Saturday", "NJ_Sun_Hol"}) {
    const TableShape shape = ShapeInFile(kTables, name);
    EXPECT_EQ(shape.rows, 1) << name;
    EXPECT_EQ(shape.columns, 12) << name;
    EXPECT_EQ(shape.cells, 12) << name;
  }
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(tables.Vint("NJ_Weekday", 1, m) + tables.Vint("NJ_Saturday", 1, m) +
                  tables.Vint("NJ_Sun_Hol", 1, m),
              tables.Vint("NJ", 1, m))
        << m;

  PROJECTTables library;
  library.Init(kActivities, 1);
  const auto cell = [&library](const std::string &id, const char *keyword, const int m) {
    for (int row = 1; row <= kStandardActivityCount; ++row)
      if (std::string(StandardActivityAt(row).name) == keyword)
        return library.Value("A" + id, 1, library.Vint("CONF", row, 1) + m);
    ADD_FAILURE() << keyword;
    return 0.0;
  };
  for (const std::string id : {"1", "2", "3"}) {
    const TableShape table = ShapeInFile(kActivities, "A" + id);
    EXPECT_EQ(table.columns, 373) << id;
    EXPECT_EQ(table.cells, 373) << id;
    const double sensible = cell(id, "METABOLIC-RATE", 0) * cell(id, "OCCUPANCY-DENS", 0) *
                            (1 - cell(id, "OCCUP-PER-LAT", 0) / 100);
    const double equipment = cell(id, "EQUIPMENT-PW", 0) * (1 - cell(id, "EQUP-PER-LAT", 0) / 100);
    EXPECT_NEAR(cell(id, "AE-PIG", 0), equipment + sensible, 1e-9) << id;
    for (int m = 0; m < 12; ++m) {
      const double hours = cell(id, "OCC-T-HOURS", m);
      EXPECT_NEAR(cell(id, "PERS-HG-SEN", m), sensible * hours, 1e-6) << id << " " << m;
      const double monthHours = 24 * tables.Value("NJ", 1, m + 1);
      const double system = cell(id, "SYS-T-HOURS", m);
      const double average = (cell(id, "HEAT-SET-POINT", m) * system +
                              cell(id, "SB-SET-POINT", m) * (monthHours - system)) /
                             monthHours;
      EXPECT_NEAR(cell(id, "HEAT-SET-AVE", m), average, 1e-4) << id << " " << m;
    }
    const double group = cell(id, "BR-LIGHT-CHECK", 4);
    EXPECT_TRUE(group >= 1 && group <= 3) << id;
    EXPECT_GE(cell(id, "BR-LIGHT-CHECK", 7), 1) << id;
  }
  EXPECT_EQ(cell("2", "OCCUPANCY-DENS", 0), 0); // the unoccupied store
}

} // namespace

namespace {

// The second example, with the user's activity values, reads as cleanly.
TEST(SampleData, SecondExampleReadsWithoutFindings) {
  EXPECT_EXIT(ReadExampleAndExit("building2"), ::testing::ExitedWithCode(0), "");
}

} // namespace

namespace {

// ------------------------------------------------------------ delivered energy and fuels

// A keyword that a calculation step writes: declared with its type, no
// default and no limits.
void ExpectWritten(const DefinitionClasses &classes, const std::string &cls,
                   const std::string &keyword, const int type) {
  const Propiedad *key = classes.Keyword(cls, keyword);
  ASSERT_NE(key, nullptr) << cls << " " << keyword;
  EXPECT_EQ(key->type, type) << cls << " " << keyword;
  EXPECT_EQ(key->defval, "NC") << cls << " " << keyword;
  for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
    EXPECT_EQ(limit, -6666) << cls << " " << keyword;
}

// The fuel families on the zones and the systems, KG-CO2-S on the zones only,
// and the end-use results of both.
TEST(SampleData, FuelFamiliesAndEndUseResultsAreDeclared) {
  const DefinitionClasses classes = ReadClasses();
  ASSERT_EQ(kDeliveredFuels.size(), 12u);
  for (const DeliveredFuel &fuel : kDeliveredFuels)
    for (const char *cls : {"ZONE", "HVAC-SYSTEM"}) {
      ExpectWritten(classes, cls, FuelHeatKeyword(fuel), 1);
      ExpectWritten(classes, cls, FuelEnergyKeyword(fuel), 1);
      ExpectWritten(classes, cls, FuelMonthlyKeyword(fuel), 5);
      ExpectWritten(classes, cls, FuelMJKeyword(fuel), 1);
      ExpectWritten(classes, cls, FuelMJMonthlyKeyword(fuel), 5);
      if (std::string(cls) == "ZONE")
        ExpectWritten(classes, cls, FuelCo2Keyword(fuel), 1);
      else
        EXPECT_EQ(classes.Keyword(cls, FuelCo2Keyword(fuel)), nullptr) << fuel.stem;
    }
  const char *const both[] = {"Q-DEM-COOL-M", "Q-PRIM-COOL-M", "KWH-COOL-M", "Q-PRIM-EQUP-M",
                              "KWH-EQUP-M",   "Q-PRIM-LI-M",   "KWH-LI-M"};
  const char *const bothAnnual[] = {"Q-DEM-COOL", "Q-PRIM-COOL", "KWH-COOL", "Q-PRIM-EQUP",
                                    "KWH-EQUP",   "Q-PRIM-LI",   "KWH-LI",   "KWH-HEATPUMP-HEAT"};
  for (const char *cls : {"ZONE", "HVAC-SYSTEM"}) {
    for (const char *keyword : both)
      ExpectWritten(classes, cls, keyword, 5);
    for (const char *keyword : bothAnnual)
      ExpectWritten(classes, cls, keyword, 1);
  }
  for (const char *keyword :
       {"COOL-SSEER", "KG-CO2", "KWH-PRIM", "KWH-ACTUAL", "KWH-ASSUMED", "IFCO2", "RBCO2"})
    ExpectWritten(classes, "ZONE", keyword, 1);
  for (const char *keyword : {"KWH-HEAT-M", "KWH-AUX-M"})
    ExpectWritten(classes, "ZONE", keyword, 5);
  for (const char *keyword : {"KG-CO2-COOL", "KG-CO2-LI", "KG-CO2-HEAT"})
    ExpectWritten(classes, "HVAC-SYSTEM", keyword, 1);
  ExpectWritten(classes, "CCHP-GENERATOR", "KWH-HEATCOOL", 1);
  for (const char *keyword : {"BUILD-CHP-SCOOL", "COOL-SEER", "HEAT-SEER"}) {
    const Propiedad *key = classes.Keyword("CCHP-GENERATOR", keyword);
    ASSERT_NE(key, nullptr) << keyword;
    EXPECT_EQ(key->type, 1) << keyword;
  }
}

// The building totals on the GENERAL object: the end uses (the four that the
// recommendations read before any calculation default to 0), the fuels, the
// renewable and displaced energy; and the CHP results the totals read.
TEST(SampleData, BuildingTotalsAreDeclared) {
  const DefinitionClasses classes = ReadClasses();
  // Declared with its type and no limits; those that the recommendations and
  // the main output read before any calculation default to 0.
  const auto expectResult = [&](const std::string &cls, const std::string &keyword,
                                const int type) {
    const Propiedad *key = classes.Keyword(cls, keyword);
    ASSERT_NE(key, nullptr) << cls << " " << keyword;
    EXPECT_EQ(key->type, type) << cls << " " << keyword;
    EXPECT_TRUE(key->defval == "NC" || key->defval == "0") << cls << " " << keyword;
    for (const double limit : {key->emin, key->emax, key->wmin, key->wmax, key->cmin, key->cmax})
      EXPECT_EQ(limit, -6666) << cls << " " << keyword;
  };
  for (const char *use : {"HEAT", "COOL", "AUX", "EQUP", "LI", "DHW"}) {
    const std::string u = use;
    expectResult("GENERAL", "KWH-" + u, 1);
    if (u != "EQUP")
      expectResult("GENERAL", "KG-CO2-" + u, 1);
    expectResult("GENERAL", "KWH-" + u + "-M", 5);
    expectResult("GENERAL", "Q-" + u, 1);
    expectResult("GENERAL", "Q-" + u + "-M", 5);
  }
  for (const DeliveredFuel &fuel : kDeliveredFuels) {
    expectResult("GENERAL", FuelEnergyKeyword(fuel), 1);
    expectResult("GENERAL", FuelMonthlyKeyword(fuel), 5);
    expectResult("GENERAL", FuelMJKeyword(fuel), 1);
    expectResult("GENERAL", FuelMJMonthlyKeyword(fuel), 5);
    expectResult("GENERAL", FuelMJHeatKeyword(fuel), 1);
    expectResult("GENERAL", FuelCo2Keyword(fuel), 1);
    EXPECT_EQ(classes.Keyword("GENERAL", FuelHeatKeyword(fuel)), nullptr) << fuel.stem;
  }
  for (const char *keyword :
       {"KWH-TOTAL", "Q-TOTAL", "Q-TOTAL-P-WEIGHTED", "KWH-CHP", "KWH-WIND", "KWH-PVS", "KWH-SES",
        "KWH-DISP", "Q-DISP", "KG-CO2-CHP", "KG-CO2-DISP", "Q-HEATPUMP-HEAT", "KWH-HEAT-PUMP",
        "KWH-PRIM-IR", "KG-CO2", "KG-CO2-EXCL-RENEWABLES"})
    expectResult("GENERAL", keyword, 1);
  for (const char *keyword : {"KWH-HEAT-FUEL", "KWH-COOL-FUEL", "KWH-DHW-FUEL", "KWH-DISP-M",
                              "Q-DISP-M", "KG-CO2-CHP-M", "KG-CO2-DISP-M"})
    expectResult("GENERAL", keyword, 5);
  for (const char *keyword :
       {"KG-CO2", "KG-CO2-HEAT", "KG-CO2-COOL", "KG-CO2-DHW", "KWH-DISP", "KG-CO2-DISP"})
    expectResult("CCHP-GENERATOR", keyword, 1);
  for (const char *keyword : {"KG-CO2-M", "KWH-DISP-M", "KG-CO2-DISP-M"})
    expectResult("CCHP-GENERATOR", keyword, 5);
  // The CHP position of a building without CHP reads below 1.
  const Propiedad *chp = classes.Keyword("GENERAL", "CHP-POS");
  ASSERT_NE(chp, nullptr);
  EXPECT_LT(ParseNumber(chp->defval), 1);
}

// The code words written by position: each id equal to its position, the last
// one "Undefined"; the main fuels in fuel-type id order, as the hand-off files
// read them.
TEST(SampleData, EnvironmentAndMainFuelWordsByPosition) {
  const DefinitionClasses classes = ReadClasses();
  struct Case {
    const char *keyword;
    std::size_t words;
  };
  for (const Case &c : {Case{"BUILDING-ENVIRONMENT", 6}, Case{"MAIN-FUEL-TYPE", 14}}) {
    const Propiedad *key = classes.Keyword("GENERAL", c.keyword);
    ASSERT_NE(key, nullptr) << c.keyword;
    ASSERT_EQ(key->codes.size(), c.words) << c.keyword;
    for (std::size_t k = 0; k < key->codes.size(); ++k)
      EXPECT_EQ(key->codes[k].id, static_cast<int>(k) + 1) << c.keyword;
    EXPECT_EQ(key->codes.back().name, "Undefined") << c.keyword;
  }
  const Propiedad *fuelType = classes.Keyword("HVAC-SYSTEM", "FUEL-TYPE");
  const Propiedad *mainFuel = classes.Keyword("GENERAL", "MAIN-FUEL-TYPE");
  ASSERT_NE(fuelType, nullptr);
  for (std::size_t k = 0; k < fuelType->codes.size(); ++k)
    EXPECT_EQ(mainFuel->codes[k].name, fuelType->codes[k].name) << k;
  EXPECT_EQ(mainFuel->codes[2].name, "Biogas");
  EXPECT_EQ(mainFuel->codes[8].name, "Biomass");
  EXPECT_EQ(mainFuel->codes[11].name, "Waste Heat");
  EXPECT_GT(classes.CodeId("GENERAL", "NOT-FUEL", "GAS"), 0);
}

// The fuel table follows the fuel-type ids: each stem's id is the code id of
// the fuel's word, and that word maps back to the id; "DUELFUEL" as spelled.
TEST(SampleData, FuelTableFollowsTheFuelTypeIds) {
  const DefinitionClasses classes = ReadClasses();
  const Propiedad *fuelType = classes.Keyword("HVAC-SYSTEM", "FUEL-TYPE");
  ASSERT_NE(fuelType, nullptr);
  ASSERT_EQ(fuelType->codes.size(), 13u);
  int previous = 0;
  for (const DeliveredFuel &fuel : kDeliveredFuels) {
    EXPECT_GT(fuel.id, previous) << fuel.stem;
    previous = fuel.id;
    EXPECT_NE(fuel.id, 11) << fuel.stem; // grid-displaced electricity takes no energy
    const Codigo &code = fuelType->codes[static_cast<std::size_t>(fuel.id) - 1];
    EXPECT_EQ(code.id, fuel.id) << fuel.stem;
    EXPECT_EQ(FuelTypeId(code.name), fuel.id) << fuel.stem;
    EXPECT_EQ(DeliveredFuelSlot(fuel.id) >= 0, true) << fuel.stem;
  }
  EXPECT_STREQ(kDeliveredFuels[7].stem, "DUELFUEL");
  EXPECT_EQ(kDeliveredFuels[kGridElectricitySlot].id, kGridElectricityId);
  for (const int none : {0, 11, 14, -5555})
    EXPECT_EQ(DeliveredFuelSlot(none), -1) << none;
  for (const CodeWord &pump : kHeatPumpCodeIds) {
    EXPECT_EQ(classes.CodeId(pump.classword, pump.keyword, pump.word), pump.id) << pump.word;
    EXPECT_EQ(HeatSourceId(pump.word), pump.id) << pump.word;
  }
}

// The library values of the cooling and fuel steps: the 2017 reference
// building's cooling ratios for the four zone kinds, the zone CO2 scalings by
// service strategy, and the thresholds and the electricity id.
// The editions in the stamps and the grid electricity factors of the
// certificate input file.
TEST(SampleData, HandoffFilesFindTheirLibraryValues) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  PROJECTTables tables;
  tables.Init(kTables, 1);
  EXPECT_GE(defaults.Value("dVERSION"), 0);
  EXPECT_GE(tables.Value("tVERSION", 1, 1), 0);
  EXPECT_EQ(ShapeInFile(kTables, "tVERSION").cells, 1);
  for (const char *name : {"tKGCO2_IR_2022", "tKWH_PRIM_IR_2022"}) {
    EXPECT_EQ(ShapeInFile(kTables, name).rows, 1) << name;
    EXPECT_GT(tables.Value(name, 1, kGridElectricityId), 0) << name;
  }
}

TEST(SampleData, CoolingAndFuelStepsFindTheirLibraryValues) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  for (const char *name : {"dFRESH_AIR_PROC", "dLIGHT_ILLUM_PROC", "dEQUIP_PW_PROC"})
    EXPECT_GT(defaults.Value(name), 0) << name;
  EXPECT_EQ(defaults.Value("dELEC_CODID"), kGridElectricityId);

  // Its columns reach every activity's DRIVER2A (NotionalZoneColumnsCoverEveryActivityDriver).
  const TableShape cooling = ShapeInFile(kTables, "Not_Space_Cool_SEER");
  EXPECT_EQ(cooling.rows, 4);
  EXPECT_EQ(cooling.cells, cooling.rows * cooling.columns);
  PROJECTTables tables;
  tables.Init(kTables, 1);
  for (int row = 1; row <= 4; ++row)
    for (int column = 5; column <= cooling.columns; ++column)
      EXPECT_GT(tables.Value("Not_Space_Cool_SEER", row, column), 0) << row << " " << column;
  for (const char *name : {"tIF", "tRB"}) {
    const TableShape shape = ShapeInFile(kTables, name);
    EXPECT_EQ(shape.rows, 6) << name;
    EXPECT_EQ(shape.columns, 8) << name;
    EXPECT_EQ(shape.cells, 48) << name;
  }
  // Every FUEL-TYPE-COOL code has its cooling fuel.
  const DefinitionClasses classes = ReadClasses();
  const Propiedad *coolingFuel = classes.Keyword("HVAC-SYSTEM", "FUEL-TYPE-COOL");
  ASSERT_NE(coolingFuel, nullptr);
  EXPECT_EQ(ShapeInFile(kTables, "tFUEL_TYPE_COOL").columns,
            static_cast<int>(coolingFuel->codes.size()));
  const Propiedad *powerFactor = classes.Keyword("GENERAL", "ELEC-POWER-FACTOR");
  ASSERT_NE(powerFactor, nullptr);
  EXPECT_EQ(ShapeInFile(kTables, "tPOWER_FACTOR").columns,
            static_cast<int>(powerFactor->codes.size()));
}

TEST(SampleData, RecommendationAndColdGeneratorValuesAreThere) {
  LoadDevelopmentSettings();
  PROJECTDefaults defaults;
  defaults.Init(kDefaults, 1);
  for (const char *name : {"REC_DEF3",
                           "REC_DEF4",
                           "REC_DEF5a",
                           "REC_DEF6",
                           "REC_DEF7",
                           "REC_DEF5",
                           "REC_DEF15",
                           "REC_DEF16",
                           "REC_DEF17",
                           "REC_DEF20",
                           "REC_DEF21",
                           "REC_DEF22",
                           "REC_DEF23",
                           "REC_DEF8",
                           "REC_DEF9",
                           "D018",
                           "D043",
                           "D045",
                           "dEPC_H1",
                           "dEPC_H2",
                           "dEPC_H3",
                           "dEPC_H4",
                           "dEPC_H5",
                           "dEPC_H6",
                           "dEPC_H7",
                           "dEPC_H8",
                           "dEPC_R1",
                           "dEPC_R5",
                           "dEPC_F1",
                           "dEPC_F2",
                           "dEPC_F3",
                           "dEPC_F4",
                           "dEPC_F5",
                           "dEPC_F6",
                           "dEPC_C1",
                           "dEPC_C2",
                           "dEPC_C3",
                           "dCO2Save_Good_Fair",
                           "dCO2Save_Fair_Poor"})
    EXPECT_NE(defaults.Value(name), kMissingValue) << name;
  // The fuel switches' fuels are FUEL-TYPE code ids.
  const DefinitionClasses classes = ReadClasses();
  EXPECT_EQ(defaults.Value("dGAS_CODID"),
            classes.CodeId("HVAC-SYSTEM", "FUEL-TYPE", "Natural Gas"));
  EXPECT_EQ(defaults.Value("dLPG_CODID"), classes.CodeId("HVAC-SYSTEM", "FUEL-TYPE", "LPG"));
  EXPECT_EQ(defaults.Value("dOIL_CODID"), classes.CodeId("HVAC-SYSTEM", "FUEL-TYPE", "Oil"));
  EXPECT_EQ(defaults.Value("dBIOMASS_CODID"),
            classes.CodeId("HVAC-SYSTEM", "FUEL-TYPE", "Biomass"));

  const auto codeCount = [&](const char *word, const char *keyword) {
    const Propiedad *key = classes.Keyword(word, keyword);
    EXPECT_NE(key, nullptr) << word << " " << keyword;
    return key == nullptr ? 0 : static_cast<int>(key->codes.size());
  };
  const int systemColumns = ShapeInFile(kTables, "tSYS_COOL").columns;
  const struct {
    const char *name;
    int rows;
    int columns;
  } shapes[] = {
      {"tFuel_Price_Weighting", 1, 13},
      {"tFuel_Payback", 1, 13},
      {"tRel_Carbon", 13, 13},
      {"tDUCT_LEAK_CORR", 2, systemColumns},
      {"T029", 1, codeCount("COLD_GENERATOR", "TYPE")},
      {"T001", codeCount("COLD_GENERATOR", "DH-TYPE"), 1},
      {"T019", codeCount("ZONE", "SYSTEM-TYPE"), codeCount("FAN", "FLOW-CTRL-TYPE")},
  };
  for (const auto &expected : shapes) {
    const TableShape shape = ShapeInFile(kTables, expected.name);
    EXPECT_EQ(shape.rows, expected.rows) << expected.name;
    EXPECT_EQ(shape.columns, expected.columns) << expected.name;
    EXPECT_EQ(shape.cells, expected.rows * expected.columns) << expected.name;
  }
  // Every code list of a system starts as not triggered.
  for (const char *code : {"EPC-H1", "EPC-H2", "EPC-H3", "EPC-H4", "EPC-H5", "EPC-H6", "EPC-H7",
                           "EPC-H8", "EPC-R1", "EPC-R5", "EPC-F1", "EPC-F2", "EPC-F3", "EPC-F4",
                           "EPC-F5", "EPC-F6", "EPC-C1", "EPC-C2", "EPC-C3"}) {
    const Propiedad *key = classes.Keyword("HVAC-SYSTEM", code);
    ASSERT_NE(key, nullptr) << code;
    EXPECT_EQ(key->defval, "{ 2 }") << code;
  }
}

} // namespace
