// The meanings that the programs give to code ids and code words, walked
// against the sealed definitions of all three programs: a list in the wrong
// order or a word spelt otherwise than the code compares turns a building the
// wrong way, drops a system from the checks or hides a report row.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// The store's headers come before gtest's.
#include "definition_classes.h"
#include "definitions/definitions.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"
#include "store/sentinels.h"

#include <gtest/gtest.h>

namespace {

using definition_classes::DefinitionClasses;

const std::string kCsv = std::string(KORVAL_BINARY_DIR) + "/install/csv/";

DefinitionClasses ReadClasses(const std::string &file) {
  DefinitionClasses classes(kCsv + file);
  EXPECT_TRUE(classes.opened) << kCsv + file;
  return classes;
}

// The words of a code keyword by id (position id - 1); ids the keyword skips
// hold an empty word, and the result is empty when the keyword is missing.
std::vector<std::string> Words(const DefinitionClasses &classes, std::string_view cls,
                               std::string_view keyword) {
  std::vector<std::string> words;
  const Propiedad *key = classes.Keyword(cls, keyword);
  if (key == nullptr)
    return words;
  for (const Codigo &c : key->codes) {
    EXPECT_GE(c.id, 1) << cls << " " << keyword;
    if (c.id < 1)
      continue;
    if (static_cast<std::size_t>(c.id) > words.size())
      words.resize(static_cast<std::size_t>(c.id));
    words[static_cast<std::size_t>(c.id - 1)] = c.name;
  }
  return words;
}

std::string WordAt(const DefinitionClasses &classes, std::string_view cls, std::string_view keyword,
                   int id) {
  const std::vector<std::string> words = Words(classes, cls, keyword);
  if (id < 1 || id > static_cast<int>(words.size()))
    return "(no id " + std::to_string(id) + ")";
  return words[static_cast<std::size_t>(id - 1)];
}

struct Meaning {
  const char *file;
  const char *cls;
  const char *keyword;
  int id;
  const char *word;
};

// Ids to which the method gives a meaning, with the sample word that carries it.
const Meaning kMeanings[] = {
    // The eight compass orientations from South counter-clockwise: a wall turns
    // clockwise with the building as its id falls by the turn's id - 1.
    {"korvalie.csv", "WALL", "ORIENTATION", 1, "South"},
    {"korvalie.csv", "WALL", "ORIENTATION", 2, "South-East"},
    {"korvalie.csv", "WALL", "ORIENTATION", 3, "East"},
    {"korvalie.csv", "WALL", "ORIENTATION", 4, "North-East"},
    {"korvalie.csv", "WALL", "ORIENTATION", 5, "North"},
    {"korvalie.csv", "WALL", "ORIENTATION", 6, "North-West"},
    {"korvalie.csv", "WALL", "ORIENTATION", 7, "West"},
    {"korvalie.csv", "WALL", "ORIENTATION", 8, "South-West"},
    {"korvalie.csv", "WALL", "ORIENTATION", 9, "Horizontal"},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", 1, "0"},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", 2, "45"},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", 3, "90"},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", 5, "180"},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", 7, "270"},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", 8, "315"},
    // Solar thermal systems and arrays name the rows of the radiation tables,
    // which run from North the other way round: a wall's ids 1 to 8 read rows
    // 5, 4, 3, 2, 1, 8, 7, 6.
    {"korvalie.csv", "SES", "SES-ORIENTATION", 1, "North"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 2, "North-East"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 3, "East"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 4, "South-East"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 5, "South"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 6, "South-West"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 7, "West"},
    {"korvalie.csv", "SES", "SES-ORIENTATION", 8, "North-West"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 1, "North"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 2, "North-East"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 3, "East"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 4, "South-East"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 5, "South"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 6, "South-West"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 7, "West"},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", 8, "North-West"},
    // HVAC system types: 1 none; 3 convectors (fans when fanned), 5 warm air
    // with heat recovery, 6 a fanned heater, 7 to 9 the radiant heaters,
    // 12 to 23 the ducted air systems, 14 and 15 terminal units, 25 and 27
    // replaced by 28.
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 1, "No Heating or Cooling"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 3, "Central heating using water: convectors"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 5, "Central heating with air distribution"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 6, "Other local room heater - fanned"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 7, "Unflued radiant heater"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 9, "Multiburner radiant heaters"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 10, "Other local room heater - unfanned"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 12, "Single-duct VAV"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 14, "Indoor packaged cabinet (VAV)"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 15, "Fan coil systems"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 23, "Active chilled beams"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 24, "Water loop heat pump"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 25, "Split system"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 27, "Multi-split system"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", 28, "Split or multi-split system"},
    {"korvalie.csv", "HVAC-SYSTEM", "HEAT-REC-SYSTEM", 1, "No Heat Recovery"},
    {"korvalie.csv", "ZONE", "HEAT-REC-SYSTEM", 1, "No Heat Recovery"},
    {"korvalie.csv", "DHW-GENERATOR", "HEAT-GEN-TYPE", 1, "Using Central Heating boiler"},
    {"korvalie.csv", "DHW-GENERATOR", "ACTIVATED", 1, "YES"},
    {"korvalie.csv", "HVAC-SYSTEM", "CHP", 1, "YES"},
    {"korvalie.csv", "DHW-GENERATOR", "CHP", 1, "YES"},
    {"korvalie.csv", "WALL", "TYPE", 1, "EXTERNAL"},
    {"korvalie.csv", "WALL", "TYPE", 5, "Underground"},
    {"korvalie.csv", "WALL", "TYPE-ENV", 3, "Floor or Ceiling"},
    {"korvalie.csv", "WALL", "ROTATED", 2, "NO"},
    {"korvalie.csv", "COMPLIANCE", "EPC-TYPE", 1, "NONE"},
    {"korvalie.csv", "COMPLIANCE", "EPC-TYPE", 6, "CERTIFICATE"},
    {"korvalie.csv", "COMPLIANCE", "BR-TYPE", 5, "NEW-BUILDING"},
    // The register message keeps "Undefined" and drops six characters of any
    // other level word.
    {"korvalie.csv", "GENERAL", "NOS-LEVEL", 1, "Level 3"},
    {"korvalie.csv", "GENERAL", "NOS-LEVEL", 2, "Level 4"},
    {"korvalie.csv", "GENERAL", "NOS-LEVEL", 3, "Level 5"},
    {"korvalie.csv", "GENERAL", "NOS-LEVEL", 4, "Undefined"},
    {"QORgen.csv", "QOR", "NOS-LEVEL", 1, "Level 3"},
    {"QORgen.csv", "QOR", "NOS-LEVEL", 4, "Undefined"},
    // The building environment by position: the zones' servicing strategies
    // 1, 2, 3, 5 and 6, then none; the certificate program reports its id 7
    // as "Unconditioned".
    {"korvalie.csv", "GENERAL", "BUILDING-ENVIRONMENT", 1, "Heating and Natural Ventilation"},
    {"korvalie.csv", "GENERAL", "BUILDING-ENVIRONMENT", 2, "Heating and Mechanical Ventilation"},
    {"korvalie.csv", "GENERAL", "BUILDING-ENVIRONMENT", 3, "Air Conditioning"},
    {"korvalie.csv", "GENERAL", "BUILDING-ENVIRONMENT", 4, "Mixed-mode with Natural Ventilation"},
    {"korvalie.csv", "GENERAL", "BUILDING-ENVIRONMENT", 5,
     "Mixed-mode with Mechanical Ventilation"},
    {"korvalie.csv", "GENERAL", "BUILDING-ENVIRONMENT", 6, "Undefined"},
    {"QORgen.csv", "QOR", "BUILDING-ENVIRONMENT", 3, "Air Conditioning"},
    {"QORgen.csv", "QOR", "BUILDING-ENVIRONMENT", 6, "Undefined"},
    {"QORgen.csv", "QOR", "BUILDING-ENVIRONMENT", 8, "Unconditioned"},
};

TEST(CodeMeanings, SampleWordsCarryTheIdsTheProgramsCompare) {
  for (const char *file : {"korvalie.csv", "QORgen.csv", "tolvek.csv"}) {
    const DefinitionClasses classes = ReadClasses(file);
    for (const Meaning &m : kMeanings)
      if (std::string_view(m.file) == file) {
        EXPECT_EQ(WordAt(classes, m.cls, m.keyword, m.id), m.word)
            << file << " " << m.cls << " " << m.keyword << " id " << m.id;
      }
  }
}

// The receivers' HVAC system lists are the engine's, id for id, so that a
// type handed on keeps its meaning (id 1 none) in every program.
TEST(CodeMeanings, ReceiversListTheEnginesSystemTypes) {
  const std::vector<std::string> engine = Words(ReadClasses("korvalie.csv"), "HVAC-SYSTEM", "TYPE");
  ASSERT_EQ(engine.size(), 29u);
  EXPECT_EQ(Words(ReadClasses("QORgen.csv"), "HVAC-SYSTEM-DATA", "TYPE"), engine);
  EXPECT_EQ(Words(ReadClasses("tolvek.csv"), "HVAC-SYSTEM-DATA", "TYPE"), engine);
  // Both programs' complexity levels are the same words.
  EXPECT_EQ(Words(ReadClasses("QORgen.csv"), "QOR", "NOS-LEVEL"),
            Words(ReadClasses("korvalie.csv"), "GENERAL", "NOS-LEVEL"));
  // The engine hands its building environment on as a word: the certificate
  // program lists the engine's six first, in the same order.
  const std::vector<std::string> environments =
      Words(ReadClasses("korvalie.csv"), "GENERAL", "BUILDING-ENVIRONMENT");
  ASSERT_EQ(environments.size(), 6u);
  const std::vector<std::string> received =
      Words(ReadClasses("QORgen.csv"), "QOR", "BUILDING-ENVIRONMENT");
  ASSERT_GE(received.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 6), environments);
}

// Code-word lists whose every id has a meaning in the programs: the list
// holds those ids and no other. An extra word would take the meaning the code
// gives an unknown id (a store loss factor of 0, an empty report cell, a fuel
// charged to nothing). Where the ids are the columns of a one-row table, the
// table has one cell per id.
struct ClosedList {
  const char *file;
  const char *cls;
  const char *keyword;
  std::vector<int> ids;
  const char *columnsOf; // a table of the engine's table library, or null
};

std::vector<int> Ids(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id)
    ids.push_back(id);
  return ids;
}

const ClosedList kClosedLists[] = {
    {"korvalie.csv", "DHW-GENERATOR", "STORE-INSULAT-TYPE", Ids(1, 3), nullptr},
    {"korvalie.csv", "SES", "STORE-INSULAT-TYPE", Ids(1, 3), nullptr},
    {"korvalie.csv", "DHW-GENERATOR", "HEAT-GEN-TYPE", {1, 2, 3, 4, 5, 7}, nullptr},
    {"korvalie.csv", "HVAC-SYSTEM", "FUEL-TYPE", Ids(1, 13), nullptr},
    {"korvalie.csv", "DHW-GENERATOR", "FUEL-TYPE", Ids(1, 13), nullptr},
    {"korvalie.csv", "CCHP-GENERATOR", "FUEL-TYPE", Ids(1, 13), nullptr},
    {"korvalie.csv", "HVAC-SYSTEM", "FUEL-TYPE-COOL", Ids(1, 5), "tFUEL_TYPE_COOL"},
    {"korvalie.csv", "GENERAL", "ELEC-POWER-FACTOR", Ids(1, 3), "tPOWER_FACTOR"},
    {"korvalie.csv", "WALL", "TYPE", Ids(1, 7), nullptr},
    {"korvalie.csv", "WALL", "TYPE-ENV", Ids(1, 3), nullptr},
    {"korvalie.csv", "WALL", "ORIENTATION", Ids(1, 9), nullptr},
    {"korvalie.csv", "GENERAL", "BUILD-ORIENTATION", Ids(1, 8), nullptr},
    {"korvalie.csv", "DOOR", "TYPE", Ids(1, 3), nullptr},
    {"korvalie.csv", "WINDOW", "SHADING-POSITION", Ids(1, 3), nullptr},
    {"korvalie.csv", "ZONE", "LIGHT-CASE", Ids(1, 3), nullptr},
    {"korvalie.csv", "ZONE", "LIGHT-CONTROL", Ids(1, 4), nullptr},
    {"korvalie.csv", "SES", "SES-INCLINATION", Ids(1, 7), nullptr},
    {"korvalie.csv", "SES", "SES-ORIENTATION", Ids(1, 8), nullptr},
    {"korvalie.csv", "PVS", "SES-INCLINATION", Ids(1, 7), nullptr},
    {"korvalie.csv", "PVS", "SES-ORIENTATION", Ids(1, 8), nullptr},
    {"korvalie.csv", "ZONE", "OVERHEATING-RISK", Ids(1, 5), nullptr},
    {"tolvek.csv", "CHECK3", "OVERHEATING-RISK", Ids(1, 5), nullptr},
    {"QORgen.csv", "RECOMMENDATION", "CATEGORY", Ids(1, 12), nullptr},
    {"tolvek.csv", "HVAC-SYSTEM-DATA", "FUEL-TYPE", Ids(1, 13), nullptr},
    {"tolvek.csv", "HVAC-SYSTEM-DATA", "FUEL-TYPE-COOL", Ids(1, 5), nullptr},
};

TEST(CodeMeanings, ListsOfMeaningfulIdsHoldThoseIdsAlone) {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
  PROJECTTables tables;
  tables.Init(std::string(KORVAL_BINARY_DIR) + "/install/LUMBALib/LUMBAIElibraryTab.lib", 1);
  for (const char *file : {"korvalie.csv", "QORgen.csv", "tolvek.csv"}) {
    const DefinitionClasses classes = ReadClasses(file);
    for (const ClosedList &list : kClosedLists) {
      if (std::string_view(list.file) != file)
        continue;
      const Propiedad *key = classes.Keyword(list.cls, list.keyword);
      ASSERT_NE(key, nullptr) << file << " " << list.cls << " " << list.keyword;
      std::vector<int> ids;
      for (const Codigo &code : key->codes)
        ids.push_back(code.id);
      EXPECT_EQ(ids, list.ids) << file << " " << list.cls << " " << list.keyword;
      if (list.columnsOf == nullptr)
        continue;
      for (const int id : list.ids)
        EXPECT_NE(tables.Value(list.columnsOf, 1, id), kMissingValue)
            << list.columnsOf << " has no column " << id;
      EXPECT_EQ(tables.Value(list.columnsOf, 1, list.ids.back() + 1), kMissingValue)
          << list.columnsOf << " has a column that no word of " << list.keyword << " selects";
    }
  }
}

struct Compared {
  const char *file;
  const char *cls;
  const char *keyword;
  const char *word;
};

// Every code word that the programs compare as text (rather than by id):
// each must be a word of its keyword, or the comparison never holds.
const Compared kComparedWords[] = {
    {"korvalie.csv", "WALL", "TYPE-ENV", "Floor or Ceiling"},
    {"korvalie.csv", "WALL", "TYPE", "Underground"},
    {"korvalie.csv", "WALL", "ORIENTATION", "North"},
    {"korvalie.csv", "WALL", "ORIENTATION", "North-East"},
    {"korvalie.csv", "WALL", "ORIENTATION", "North-West"},
    {"korvalie.csv", "WALL", "ORIENTATION", "South"},
    {"korvalie.csv", "WALL", "ROOF-PITCH", "0"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", "No Heating or Cooling"},
    {"korvalie.csv", "HVAC-SYSTEM", "TYPE", "Split or multi-split system"},
    {"korvalie.csv", "HVAC-SYSTEM", "HEAT-REC-SYSTEM", "No Heat Recovery"},
    {"korvalie.csv", "ZONE", "HEAT-REC-SYSTEM", "No Heat Recovery"},
    {"korvalie.csv", "ZONE", "LIGHT-CASE", "DESIGN"},
    {"korvalie.csv", "ZONE", "LIGHT-CASE", "CHOSEN"},
    {"korvalie.csv", "ZONE", "LIGHT-CASE", "UNKNOWN"},
    {"korvalie.csv", "ZONE", "LIGHT-CONTROL", "PHOTOELECTRIC"},
    {"korvalie.csv", "ZONE", "LIGHT-CONTROL", "BOTH"},
    {"korvalie.csv", "ZONE", "LIGHT-TYPE", "NOT1"},
    {"korvalie.csv", "ZONE", "Q-V-TYPE", "Mechanical"},
    {"korvalie.csv", "ZONE", "VENT-ZONE-HVAC", "HVAC"},
    {"korvalie.csv", "ZONE", "VENT-ZONE-HVAC", "ZONE"},
    {"korvalie.csv", "GENERAL", "COOL-SET-POINT-MODE", "MIXED-MODE"},
    {"korvalie.csv", "GENERAL", "MAIN-FUEL-TYPE", "Biogas"},
    {"korvalie.csv", "GENERAL", "MAIN-FUEL-TYPE", "Biomass"},
    {"korvalie.csv", "GENERAL", "MAIN-FUEL-TYPE", "Waste Heat"},
    {"korvalie.csv", "REC-USER", "CODE", "USER"},
    {"korvalie.csv", "REC-USER", "REF-OBJECT-TYPE", "WHOLE-BUILDING"},
    {"korvalie.csv", "REC-USER", "USER-IN-OUT", "OUT"},
    {"QORgen.csv", "QOR", "NOS-LEVEL", "Undefined"},
    {"QORgen.csv", "QOR", "BUILDING-ENVIRONMENT", "Undefined"},
    {"QORgen.csv", "RECOMMENDATION", "CODE", "USER"},
    {"QORgen.csv", "RECOMMENDATION", "REF-OBJECT-TYPE", "WHOLE-BUILDING"},
    {"QORgen.csv", "RECOMMENDATION", "REC-SOURCE", "CALC-IN"},
    {"QORgen.csv", "RECOMMENDATION", "REC-SOURCE", "USER-IN"},
    {"tolvek.csv", "CHECK3", "OVERHEATING-RISK", "No risk"},
    {"tolvek.csv", "CHECK3", "OVERHEATING-RISK", "Low risk"},
    {"tolvek.csv", "BUILDING-DATA", "ANALYSIS", "ACTUAL"},
    {"tolvek.csv", "BUILDING-DATA", "ANALYSIS", "REFERENCE"},
    {"korvalie.csv", "ZONE", "OVERHEATING-RISK", "No risk"},
    {"korvalie.csv", "ZONE", "OVERHEATING-RISK", "Low risk"},
};

TEST(CodeMeanings, ComparedWordsAreWordsOfTheirKeywords) {
  for (const char *file : {"korvalie.csv", "QORgen.csv", "tolvek.csv"}) {
    const DefinitionClasses classes = ReadClasses(file);
    for (const Compared &c : kComparedWords) {
      if (std::string_view(c.file) != file)
        continue;
      const std::vector<std::string> words = Words(classes, c.cls, c.keyword);
      EXPECT_NE(std::find(words.begin(), words.end(), c.word), words.end())
          << file << " " << c.cls << " " << c.keyword << " lacks \"" << c.word << "\"";
    }
  }
}

// Every comparison of a code keyword's word in the programs' sources
// (Vcod(object, "KEYWORD") == "WORD", or !=), found by reading the sources:
// the word must be one of that keyword's words in the program's definitions,
// or the comparison never holds. Keywords the definitions hold as text are
// compared as given and are left alone.
struct SourceComparison {
  std::string file;
  std::string keyword;
  std::string word;
};

std::vector<SourceComparison> ComparisonsIn(const std::string &directory) {
  static const std::regex kComparison(
      R"re(V(?:cod|text)\([^;()]*,\s*"([A-Z0-9/-]+)"\)\s*[!=]=\s*"([^"]*)")re");
  std::vector<SourceComparison> found;
  const std::filesystem::path root = std::filesystem::path(KORVAL_SOURCE_DIR) / directory;
  for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".cpp" && extension != ".h")
      continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto m = std::sregex_iterator(text.begin(), text.end(), kComparison);
         m != std::sregex_iterator(); ++m)
      found.push_back({entry.path().lexically_relative(root).generic_string(), (*m)[1], (*m)[2]});
  }
  return found;
}

// The code keywords of that name in any class: their words, and whether any is
// a code keyword at all.
bool IsWordOfKeyword(const DefinitionClasses &classes, const std::string &keyword,
                     const std::string &word, bool &coded) {
  coded = false;
  for (const Objeto &c : classes.classes)
    for (const Propiedad &key : c.props)
      if (key.name == keyword && !key.codes.empty()) {
        coded = true;
        for (const Codigo &code : key.codes)
          if (code.name == word)
            return true;
      }
  return false;
}

TEST(CodeMeanings, WordsComparedInTheSourcesAreWordsOfTheirKeywords) {
  struct Program {
    const char *definitions;
    std::vector<const char *> directories;
  };
  const Program programs[] = {{"korvalie.csv", {"cpp-KORVALobjects", "engine"}},
                              {"QORgen.csv", {"certificate"}},
                              {"tolvek.csv", {"compliance"}}};
  int walked = 0;
  for (const Program &program : programs) {
    const DefinitionClasses classes = ReadClasses(program.definitions);
    for (const char *directory : program.directories)
      for (const SourceComparison &c : ComparisonsIn(directory)) {
        bool coded = false;
        const bool known = IsWordOfKeyword(classes, c.keyword, c.word, coded);
        if (!coded)
          continue;
        ++walked;
        EXPECT_TRUE(known) << directory << "/" << c.file << " compares " << c.keyword << " with \""
                           << c.word << "\", which " << program.definitions << " does not offer";
      }
  }
  // The sources compare dozens of words; none found means the pattern broke.
  EXPECT_GT(walked, 30);
}

} // namespace
