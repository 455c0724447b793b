// The building-wide objects, constructions and glazings of a generated
// building: made from an actual store and the notional tables, written as an
// input file and read back against the sample definitions.
#include "test_files.h"
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "building/compliance.h"
#include "building/general.h"
#include "common/runlog.h"
#include "envelope/construction.h"
#include "envelope/glass.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "platform/numtext.h"
#include "store/ruvo.h"

#include "notional_test_support.h"
#include <gtest/gtest.h>

namespace {

using notional_test::FirstOfClass;
using notional_test::kDefinitions;
using notional_test::kExample;
using notional_test::KeywordsOf;
using notional_test::kInstall;
using notional_test::kSampleTables;
using notional_test::TextOf;
using notional_test::WithoutDateLine;
using test_files::LoadDevelopmentSettings;
using test_files::ReadFile;
using test_files::WriteFile;

const std::string kFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/notional/";
const std::string kFixtureTables = kFixtures + "tables.lib";

// Creates the folder on demand, so tests can run singly or in whatever order. create_directories
// leaves an existing folder alone, and the file itself is left for the caller to write.
std::string WorkPath(const std::string &name) {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/notional_tests/";
  std::filesystem::create_directories(dir);
  return dir + name;
}

// Expected numbers pass through the engine's own formatter, so they are compared as text after
// rounding. A change of format would therefore move both sides together; the literal "0.351235" in
// the first test is what pins the digits.
std::string Number(const double value) { return FormatNumber(value); }

// An actual building read into a store, with NOT-CASE set as the driver sets
// it, and the GENERAL and COMPLIANCE records that stand for its objects.
class ActualBuilding {
public:
  RUVO store;
  GENERAL general;
  COMPLIANCE compliance;

  // Reads the input text from a work file of that name.
  ActualBuilding(const std::string &text, const std::string &name) {
    // The text has to be on disk before store.Init reads it, and the development settings are
    // loaded before that too.
    const std::string path = WorkPath(name + ".inp");
    WriteFile(path, text);
    SetFileLog(WorkPath(name + ".log"));
    LoadDevelopmentSettings();
    store.Init(path, kDefinitions);
    const int generalIndex = FirstOfClass(store, "GENERAL");
    const int complianceIndex = FirstOfClass(store, "COMPLIANCE");
    // Slot 0 is the record's own index in store.objects; the last two slots point to the GENERAL
    // and COMPLIANCE objects and are the same in both records. The indices can be looked up only
    // after Init has filled the store.
    general.pos = {generalIndex, 0, 0, 0, 0, 0, generalIndex, complianceIndex};
    compliance.pos = {complianceIndex, 0, 0, 0, 0, 0, generalIndex, complianceIndex};
  }

  // Changes the actual store, not the generated one. The case is stored as text, like a value from
  // the input.
  void SetNotCase(const int notCase) {
    store.ModKey(general.ObjectIndex(), "NOT-CASE", Number(notCase));
  }

  // The building-wide objects, constructions and glazings of the generated
  // building, in the order the project appends them.
  void Generate(PROJECTTables &tables, const int notCase, RUVO &target) {
    // GENERAL's Notional gets no case argument although its results depend on the case, so
    // NOT-CASE must be in the store before it runs. CONSTRUCTION and GLASS are handed the number
    // directly.
    SetNotCase(notCase);
    PROJECTDefaults defaults;
    target.Init_NOT(kDefinitions);
    // The tests find objects by position, so this order is part of what they check: GENERAL at 0,
    // COMPLIANCE at 1, constructions from 2, glazings after the last construction.
    general.Notional(defaults, tables, store, target);
    compliance.Notional(defaults, tables, store, target);
    CONSTRUCTION::Notional(defaults, tables, store, target, notCase);
    GLASS::Notional(defaults, tables, store, target, notCase);
  }
};

// The input with another EPC-TYPE code word on its first EPC-TYPE line.
std::string WithEpcType(std::string text, const std::string &epcWord) {
  // Takes the text by value and edits that copy. A text without such a line comes back unchanged.
  const std::string key = "EPC-TYPE = ";
  const std::size_t at = text.find(key);
  if (at == std::string::npos)
    return text;
  const std::size_t value = at + key.size();
  // Replaces everything from after the equals sign up to the line end and keeps the newline. On a
  // last line without a newline, find returns npos; the count is then far too large, and replace
  // cuts it to the end of the text.
  return text.replace(value, text.find('\n', value) - value, epcWord);
}

// The fixture building with its EPC-TYPE word.
std::string FixtureInput(const std::string &epcWord) {
  return WithEpcType(ReadFile(kFixtures + "actual.inp"), epcWord);
}

PROJECTTables LoadTables(const std::string &path) {
  LoadDevelopmentSettings();
  PROJECTTables tables;
  tables.Init(path, 1);
  return tables;
}

// ------------------------------------------------------------ what is made

struct Glazing {
  // Row and column say which cell of the glazing tables the object must come from; the expected
  // values are computed from them, not read from the tables.
  const char *name;
  int row;
  int column;
};

// One generated building and what it must contain. Both vectors are in the order the objects are
// appended, because the test compares them by index. constructionDate says whether B-CONS-DATE
// must be copied: here it is with CERTIFICATE, but not with NONE or ADVISORY.
struct CaseOfBuild {
  int notCase;
  const char *epcWord; // CERTIFICATE has code id 6
  bool constructionDate;
  std::vector<std::string> constructions;
  std::vector<Glazing> glazings;
};

// Order matters twice: names are compared by position, and TwelveConstructions inserts at a fixed
// index of this list.
const std::vector<std::string> kElevenConstructions = {
    "Notional Pitched Roof",  "Notional Pitched Roof MC", "Notional Flat Roof",
    "Notional Flat Roof MC",  "Notional Exposed Wall",    "Notional Exposed Wall MC",
    "Notional Internal Wall", "Notional Personnel Door",  "Notional Vehicle Door",
    "Notional Exposed Floor", "Notional Internal Floor"};

std::vector<std::string> TwelveConstructions() {
  std::vector<std::string> names = kElevenConstructions;
  // Index 9 is the place after "Notional Vehicle Door" (index 8) and before "Notional Exposed
  // Floor". The insertion is made in a copy, so the list of eleven stays as it is for the other
  // cases.
  names.insert(names.begin() + 9, "Notional High Usage Entrance Door");
  return names;
}

// Row of each construction in the U-value table and in its capacity table.
int RowOf(const std::string &name) {
  // Table rows do not follow the order of appending: "Notional Internal Wall" is seventh in the
  // list but has row 9. Row 8 belongs to none of these names.
  const std::pair<const char *, int> rows[] = {
      {"Notional Pitched Roof", 1},   {"Notional Flat Roof", 2},
      {"Notional Exposed Wall", 3},   {"Notional Exposed Floor", 4},
      {"Notional Personnel Door", 5}, {"Notional High Usage Entrance Door", 6},
      {"Notional Vehicle Door", 7},   {"Notional Internal Wall", 9},
      {"Notional Internal Floor", 10}};
  // A metal-clad variant shares the row of its plain name, so the suffix is cut off first:
  // "Notional Flat Roof MC" has 21 characters, the first 18 are "Notional Flat Roof", and the row
  // is 2. The length test comes first because size() - 3 is unsigned and would wrap around for a
  // shorter name.
  const bool metalClad = name.size() > 3 && name.compare(name.size() - 3, 3, " MC") == 0;
  const std::string plain = metalClad ? name.substr(0, name.size() - 3) : name;
  for (const auto &[rowName, row] : rows)
    if (plain == rowName)
      return row;
  // Rows count from 1 here, so 0 marks a name that is not in the list.
  return 0;
}

// Looks for the mark anywhere in the name, while RowOf wants it at the end. For the names used
// here both give the same answer.
bool IsMetalClad(const std::string &name) { return name.find(" MC") != std::string::npos; }

TEST(NotionalObjects, EachCaseTakesItsColumnsRowsAndObjects) {
  PROJECTTables tables = LoadTables(kFixtureTables);
  // Above case 4 the glazings take column case + 1, the rooflight case + 2.
  const std::vector<Glazing> case5 = {{"Notional Glass", 1, 6},
                                      {"Notional Rooflight Glass", 1, 7},
                                      {"Notional Display Glass", 2, 6}};
  // Case 5 adds the high usage entrance door and the rooflight glass. Its two entries differ in
  // the EPC-TYPE word alone, which shows that the construction date depends on that word and not
  // on the case.
  const CaseOfBuild cases[] = {
      {3,
       "CERTIFICATE",
       true,
       kElevenConstructions,
       {{"Notional Glass", 1, 3}, {"Notional Display Glass", 2, 3}}},
      {4,
       "NONE",
       false,
       kElevenConstructions,
       {{"Notional Glass", 1, 4}, {"Notional Display Glass", 2, 4}}},
      {5, "CERTIFICATE", true, TwelveConstructions(), case5},
      {5, "ADVISORY", false, TwelveConstructions(), case5},
  };
  for (const CaseOfBuild &c : cases) {
    SCOPED_TRACE("NOT-CASE " + std::to_string(c.notCase) + " EPC-TYPE " + c.epcWord);
    ActualBuilding actual(FixtureInput(c.epcWord), "case");
    RUVO target;
    actual.Generate(tables, c.notCase, target);
    // The checks below index into target.objects, so a wrong count has to end the test here. Case
    // 3 gives 2 + 11 + 2 = 15 objects, case 5 gives 2 + 12 + 3 = 17.
    ASSERT_EQ(target.objects.size(), 2 + c.constructions.size() + c.glazings.size());

    // The GENERAL object: copied keywords, the case's library values, the markers.
    const BObject &general = target.objects[0];
    EXPECT_EQ(general.name, "KORVALIE-PROJECT-NOTIONAL");
    EXPECT_EQ(general.classindex, 15);
    EXPECT_EQ(general.classname, "GENERAL");
    // Quoted strings are expected with their quote marks, code words without. LIGHT-METERING
    // follows the fixture table's rule of 0.1 per column, so case 3 gives 0.3.
    const std::pair<const char *, std::string> generalTexts[] = {
        {"ACT-NOT", "NOT"},
        {"WEATHER", "DUB"},
        {"P-NAME", "\"Sample office\""},
        {"B-TYPE", "HOTELS"},
        {"B-ADDRESS", "\"2 Sample Road, Upper level\""},
        {"B-CITY", "\"Cork\""},
        {"B-POSTCODE", "\"T12 AB34\""},
        {"O-NAME", "\"Owner\""},
        {"O-TELEPHONE", "\"021 000000\""},
        {"O-ADDRESS", "\"3 Owner Street\""},
        {"O-CITY", "\"Cork\""},
        {"O-POSTCODE", "\"T12 CD56\""},
        {"C-NAME", "\"Assessor\""},
        {"C-TELEPHONE", "\"01 000000\""},
        {"C-ADDRESS", "\"4 Assessor Lane\""},
        {"C-CITY", "\"Dublin\""},
        {"C-POSTCODE", "\"D02 EF78\""},
        {"INTERFACE", "\"Test interface\""},
        {"INTERFACE-VERSION", "\"2.1\""},
        {"SOFT-COMP-NAME", "\"Test company\""},
        {"BUILDING-AREA", "1234.57"}, // six significant digits
        {"ELEC-POWER-FACTOR", tables.TValue("Not_Elec_Power_Fac", 1, c.notCase)},
        {"LIGHT-METERING", Number(0.1 * c.notCase)},
        {"GAS-AVAILABILITY", "NO"},
        {"NOT-FUEL", "GAS"},
        {"BUILD-ORIENTATION", "0"},
        {"B-CONS-DATE", c.constructionDate ? "{ 1998, 5, 31 }" : "(absent)"},
        {"DH-CO2F", "0.123457"},
        {"DH-PRIMF", "1.5"},
        {"MAX-STOREY", "3"},
        {"INTERMIT-CALC", "INTERMITTENT"},
    };
    // Collects the keywords that must be present, so that the set comparison after the loop also
    // catches a keyword that was copied but is not listed. Entries marked "(absent)" are left out,
    // as the object must lack them.
    std::set<std::string> generalKeywords;
    for (const auto &[keyword, text] : generalTexts) {
      EXPECT_EQ(TextOf(general, keyword), text) << keyword;
      if (text != "(absent)")
        generalKeywords.insert(keyword);
    }
    EXPECT_EQ(KeywordsOf(general), generalKeywords);         // NOT-CASE is not copied
    EXPECT_NE(TextOf(general, "ELEC-POWER-FACTOR"), "<0.9"); // not the actual's word
    if (c.constructionDate) {
      EXPECT_EQ(general.keys.at("B-CONS-DATE").Lnum(), (std::deque<double>{1998, 5, 31}));
    }

    // The COMPLIANCE object: the actual's name and its four run-type codes only.
    const BObject &compliance = target.objects[1];
    EXPECT_EQ(compliance.name, "Rating checks");
    EXPECT_EQ(compliance.classindex, 16);
    EXPECT_EQ(compliance.classname, "COMPLIANCE");
    // Comparing the whole set shows that no further COMPLIANCE keyword is written. RER-RUN, for
    // one, is missing here and takes its default when the building is read back.
    EXPECT_EQ(KeywordsOf(compliance),
              (std::set<std::string>{"BR-STAGE", "BR-TYPE", "EPC-TYPE", "SHELL-AND-CORE"}));
    EXPECT_EQ(TextOf(compliance, "EPC-TYPE"), c.epcWord);
    EXPECT_EQ(TextOf(compliance, "BR-TYPE"), "MATERIAL-ALTERATION");
    EXPECT_EQ(TextOf(compliance, "SHELL-AND-CORE"), "YES");
    EXPECT_EQ(TextOf(compliance, "BR-STAGE"), "AS-BUILT");

    // The constructions: U-value and two equal capacities of their row, column NOT-CASE.
    for (std::size_t k = 0; k < c.constructions.size(); ++k) {
      const std::string &name = c.constructions[k];
      const BObject &object = target.objects[2 + k];
      SCOPED_TRACE(name);
      EXPECT_EQ(object.name, name);
      EXPECT_EQ(object.classindex, 2);
      EXPECT_EQ(object.classname, "CONSTRUCTION");
      const int row = RowOf(name);
      // Metal-clad and plain variants differ in the capacity table but not in the U-value table.
      // In case 3 "Notional Flat Roof MC" takes row 2, column 3 of Not_CM_Values_MC, and its
      // U-value from row 2, column 3 of Not_U_Values, as the plain roof does.
      const double capacity =
          tables.Value(IsMetalClad(name) ? "Not_CM_Values_MC" : "Not_CM_Values", row, c.notCase);
      EXPECT_EQ(TextOf(object, "TYPE"), "U_VALUE");
      EXPECT_EQ(TextOf(object, "U-VALUE"), Number(tables.Value("Not_U_Values", row, c.notCase)));
      if (c.notCase == 5 && name == "Notional Exposed Wall") {
        EXPECT_EQ(TextOf(object, "U-VALUE"), "0.351235"); // the cell 0.3512346, six digits
      }
      EXPECT_EQ(TextOf(object, "CM"), "{ " + Number(capacity) + ", " + Number(capacity) + " }");
      // The value is held both as text and as a list of numbers, and the two must agree. The
      // numbers are compared exactly, without a tolerance.
      EXPECT_EQ(object.keys.at("CM").Lnum(), (std::deque<double>{capacity, capacity}));
      std::set<std::string> keywords = {"CM", "TYPE", "U-VALUE"};
      if (IsMetalClad(name)) {
        keywords.insert("METAL-CLADDING");
        EXPECT_EQ(TextOf(object, "METAL-CLADDING"), "YES");
      }
      if (name == "Notional Exposed Floor") {
        keywords.insert("U-VALUE-CORR");
        EXPECT_EQ(TextOf(object, "U-VALUE-CORR"), "NO");
      }
      EXPECT_EQ(KeywordsOf(object), keywords);
      EXPECT_EQ(object.keys.at("U-VALUE").Id(), -1111); // settled when read back
      EXPECT_TRUE(object.lines.empty());
    }

    // The glazings: one row and column of the three glazing tables each.
    for (std::size_t k = 0; k < c.glazings.size(); ++k) {
      const Glazing &g = c.glazings[k];
      // Glazings start after the two building-wide objects and the constructions: at index 13 in
      // case 3, at 14 in case 5.
      const BObject &object = target.objects[2 + c.constructions.size() + k];
      SCOPED_TRACE(g.name);
      EXPECT_EQ(object.name, g.name);
      EXPECT_EQ(object.classindex, 3);
      EXPECT_EQ(object.classname, "GLASS");
      EXPECT_EQ(KeywordsOf(object),
                (std::set<std::string>{"LIG-SOL-TRANS", "TOT-SOL-TRANS", "U-VALUE"}));
      // The fixture cells encode their own position: tenths grow with the row, hundredths with the
      // column, and the base 0.5, 0.3 or 1 differs by table. Row 1, column 6 gives 0.66, 0.46 and
      // 1.16, so a value from a wrong cell shows up.
      EXPECT_EQ(TextOf(object, "LIG-SOL-TRANS"), Number(0.5 + 0.1 * g.row + 0.01 * g.column));
      EXPECT_EQ(TextOf(object, "TOT-SOL-TRANS"), Number(0.3 + 0.1 * g.row + 0.01 * g.column));
      EXPECT_EQ(TextOf(object, "U-VALUE"), Number(1 + 0.1 * g.row + 0.01 * g.column));
    }
  }
}

TEST(NotionalObjects, AbsentTablesGiveTheirMarkerAsTheyCome) {
  // Left without Init, so lookups find nothing. The same number of objects must still be made,
  // with the marker -5555 standing where a table value would be.
  PROJECTTables none; // no table at all
  ActualBuilding actual(FixtureInput("NONE"), "absent");
  RUVO target;
  actual.Generate(none, 3, target);
  ASSERT_EQ(target.objects.size(), 2u + 11u + 2u);
  EXPECT_EQ(TextOf(target.objects[0], "ELEC-POWER-FACTOR"), "-5555");
  EXPECT_EQ(TextOf(target.objects[0], "LIGHT-METERING"), "-5555");
  // Starts at 2 because GENERAL and COMPLIANCE have no U-VALUE. Constructions and glazings both
  // do, but CM belongs to constructions alone.
  for (std::size_t k = 2; k < target.objects.size(); ++k) {
    const BObject &object = target.objects[k];
    EXPECT_EQ(TextOf(object, "U-VALUE"), "-5555") << object.name;
    if (object.classname == "CONSTRUCTION") {
      EXPECT_EQ(TextOf(object, "CM"), "{ -5555, -5555 }") << object.name;
    }
  }
}

// A second call appends a second set: the generated store is only appended to.
TEST(NotionalObjects, EveryCallAppends) {
  PROJECTTables tables = LoadTables(kFixtureTables);
  ActualBuilding actual(FixtureInput("NONE"), "twice");
  RUVO target;
  actual.Generate(tables, 3, target);
  PROJECTDefaults defaults;
  // Calls the Notional methods directly, since Generate would run Init_NOT on the target again.
  // NOT-CASE is still 3 in the actual store from the first call. The first set fills indices 0 to
  // 14, so the new GENERAL lands at 15 and the two glazings at 16 and 17.
  actual.general.Notional(defaults, tables, actual.store, target);
  GLASS::Notional(defaults, tables, actual.store, target, 3);
  ASSERT_EQ(target.objects.size(), 15u + 1u + 2u);
  EXPECT_EQ(target.objects[15].name, "KORVALIE-PROJECT-NOTIONAL");
  EXPECT_EQ(target.objects[17].name, "Notional Display Glass");
}

// ------------------------------------------------------------ written and read back

struct RoundTrip {
  // Goes into the names of the work files, so labels must differ for one trip not to overwrite
  // another's files.
  const char *label;
  std::string input; // the actual building
  std::string tables;
  int notCase;
};

TEST(NotionalObjects, WrittenBuildingReadsBackCleanAndWritesAgainTheSame) {
  const RoundTrip trips[] = {
      {"fixture3", FixtureInput("CERTIFICATE"), kSampleTables, 3},
      {"fixture4", FixtureInput("NONE"), kSampleTables, 4},
      {"fixture5", FixtureInput("CERTIFICATE"), kSampleTables, 5},
      {"fixturetables5", FixtureInput("CERTIFICATE"), kFixtureTables, 5},
      {"example3", WithEpcType(ReadFile(kExample), "NONE"), kSampleTables, 3},
      {"example5", WithEpcType(ReadFile(kExample), "CERTIFICATE"), kSampleTables, 5},
  };
  for (const RoundTrip &trip : trips) {
    SCOPED_TRACE(trip.label);
    PROJECTTables tables = LoadTables(trip.tables);
    ActualBuilding actual(trip.input, std::string("trip_") + trip.label);
    RUVO target;
    actual.Generate(tables, trip.notCase, target);
    const std::string written = WorkPath(std::string("trip_") + trip.label + "_not.inp");
    RUVO back;
    // The helper fills `back`, which the checks below rely on. When it returns false the whole
    // test ends, including the trips still to come.
    if (!notional_test::RoundTripsClean(target, written,
                                        WorkPath(std::string("trip_") + trip.label + "_again.inp"),
                                        kDefinitions, back))
      return;
    const int general = FirstOfClass(back, "GENERAL");
    const int compliance = FirstOfClass(back, "COMPLIANCE");
    EXPECT_EQ(general, 0);
    // Code ids are compared here, not the written words: NOT comes back as id 2, and the fixture's
    // orientation, written as 0, as id 1.
    EXPECT_EQ(back.Vcodid(general, "ACT-NOT"), 2);
    EXPECT_EQ(back.Vcodid(general, "BUILD-ORIENTATION"), 1);
    EXPECT_EQ(back.Vcod(compliance, "RER-RUN"), "DENOMINATOR"); // its default
    // The date is copied for some EPC-TYPE words only, so the generated object itself decides
    // whether there is one to compare.
    if (target.objects[0].keys.count("B-CONS-DATE") != 0) {
      EXPECT_EQ(back.Vlnum(general, "B-CONS-DATE"),
                actual.store.Vlnum(actual.general.ObjectIndex(), "B-CONS-DATE"));
    }
    // A text the actual input left undefined reads back undefined.
    for (const char *keyword : {"P-NAME", "B-ADDRESS", "B-POSTCODE", "O-NAME", "C-TELEPHONE",
                                "INTERFACE", "SOFT-COMP-NAME", "INTERFACE-VERSION"})
      EXPECT_EQ(back.Vtext(general, keyword),
                actual.store.Vtext(actual.general.ObjectIndex(), keyword))
          << keyword;
    // The version text is searched for as TextOf returns it, quote marks included, so the
    // fixture's header line must contain $ Version "2.1".
    EXPECT_NE(ReadFile(written).find("$ Version " + TextOf(target.objects[0], "INTERFACE-VERSION")),
              std::string::npos);
  }
}

} // namespace
