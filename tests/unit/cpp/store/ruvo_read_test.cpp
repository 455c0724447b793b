/*
 * Checks how an input text and a definitions file become a store of objects, and which files and
 * log text come out on the way. The StoreRead tests run Init on inputs in the work directory and
 * compare objects, listing and error file. A second fixture feeds lines straight into the line
 * passes and then AddObj, to look at the findings of that step alone. The last tests free the
 * input after reading and compare the store with one that kept it, through queries, updates and
 * late warnings.
 */
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ruvo_test_support.h"

#include "textformat/linepasses.h"

#include "library/settings.h"
#include "library/zuld5.h"

namespace {

using store_test::CopyToWork;
using store_test::FixturePath;
using store_test::ReadFile;
using store_test::SourcePath;
using store_test::WorkPath;

class StoreRead : public store_test::StoreTest {};

TEST_F(StoreRead, SampleGivesGoldenListingAndErrorFileAndGoesOnAfterItsWarning) {
  const std::string input = CopyToWork(FixturePath("sample.inp"), "sample.inp");
  RUVO store;
  store.Init(input, FixturePath("sample.csv"));

  EXPECT_EQ(ReadFile(WorkPath("sample.bdl")), ReadFile(FixturePath("golden/sample.bdl")));
  EXPECT_EQ(ReadFile(WorkPath("sample.err")), ReadFile(FixturePath("golden/sample.err")));
  // The log text is compared whole, so a changed, missing or reordered progress line fails here.
  EXPECT_EQ(runlog::os.str(), "\n  Initializing Matrix... OK\n  Reading Input file... OK\n"
                              "  Processing Input file...\n"
                              "    Adding Objects... OK\n"
                              "\n    Assigning Default values to keywords... OK\n"
                              "\n    Checking Code Keywords... OK\n"
                              "    Writing BDL... OK\n"
                              "  OK!\n");
  EXPECT_FALSE(store.IsOriginal()); // the sample definitions carry no seal
  EXPECT_EQ(store.defsdigest.size(), 32u);
  EXPECT_EQ(store.bdlfile, WorkPath("sample.bdl"));
  EXPECT_EQ(store.errfile, WorkPath("sample.err"));

  ASSERT_EQ(store.objects.size(), 5u);
  EXPECT_EQ(store.errors.warnings.size(), 1u);
  EXPECT_TRUE(store.errors.errors.empty());
  // Every value type, read and resolved.
  EXPECT_EQ(store.Vtext(0, "INTERFACE-VERSION"), "\"1.0\"");
  EXPECT_EQ(store.Vcodid(0, "BUILDING-TYPE"), 1);
  ASSERT_EQ(store.Vlnum(0, "MONTHLY-TEMP").size(), 12u);
  EXPECT_DOUBLE_EQ(store.V1lnum(0, "MONTHLY-TEMP", 6), 15.6);
  EXPECT_EQ(store.V1ltext(0, "COMMENTS", 1), "north wing");
  EXPECT_DOUBLE_EQ(store.Vnum(2, "U-VALUE"), 4.8);
  EXPECT_EQ(store.Vcod(3, "ACTIVITY"), "CELLULAR");
  EXPECT_EQ(store.Vcodid(3, "ACTIVITY"), 12);
  // List references are indexes into store.objects: this object names objects 1 and 2.
  EXPECT_EQ(store.Vlrefid(3, "CONSTRUCTIONS"), (std::deque<int>{1, 2}));
  EXPECT_EQ(store.Vref(4, "ZONE"), "Office");
  EXPECT_EQ(store.Vrefid(4, "ZONE"), 3);
  EXPECT_EQ(store.Vrefid(4, "CONSTRUCTION"), 1);
  // Defaults filled in, not given.
  EXPECT_DOUBLE_EQ(store.Vnum(1, "THICKNESS"), 0.2);
  // Given() tells a value filled from the definitions from one the input set, although both read
  // alike: object 1 has the default 0.2, object 2 its own.
  EXPECT_FALSE(store.objects[1].keys.at("THICKNESS").Given());
  EXPECT_TRUE(store.objects[2].keys.at("THICKNESS").Given());
  EXPECT_EQ(store.Vcodid(4, "ORIENTATION"), 1);
  EXPECT_EQ(store.objects[1].keys.count("AREA"), 0u) << "another class's keyword is not filled";
}

TEST_F(StoreRead, ObjectsKeepTheirLinesWithoutTheEndLine) {
  const std::string input = CopyToWork(FixturePath("sample.inp"), "lines.inp");
  RUVO store;
  store.Init(input, FixturePath("sample.csv"));
  const BObject &general = store.objects[0];
  ASSERT_EQ(general.lines.size(), 6u); // header, four keyword lines, one continuation
  EXPECT_EQ(general.lines.front().kind, kLineHeader);
  EXPECT_EQ(general.lines[4].kind, kLineContinuation);
  // Indexes here count from 0, so this is the fourth input line; the line itself carries its value
  // type and code word position.
  EXPECT_EQ(store.lines[3].keytype, kTypeCOD);
  EXPECT_EQ(store.lines[3].codpos, 1);
}

// The text stops after 50, with neither a newline nor the .. line; the object must hold its header
// and keyword line all the same.
TEST_F(StoreRead, InputEndingInsideAnObjectKeepsThatObject) {
  RUVO store;
  store.Init(WriteInput("open.inp", "\"S\" = SITE\n   LEVEL = 50"), FixturePath("free.csv"));
  ASSERT_EQ(store.objects.size(), 1u);
  EXPECT_EQ(store.objects[0].lines.size(), 2u);
  EXPECT_DOUBLE_EQ(store.Vnum(0, "LEVEL"), 50);
}

// The last line continues a list, so it must be joined to MONTHS, giving 1 and 2, even though no
// .. follows.
TEST_F(StoreRead, LastObjectWithoutEndLineIsKept) {
  RUVO store;
  store.Init(WriteInput("noend.inp", "\"S\" = SITE\n   ..\n\"T\" = SITE\n   MONTHS = ( 1,\n  2 )"),
             FixturePath("free.csv"));
  ASSERT_EQ(store.objects.size(), 2u);
  EXPECT_EQ(store.objects[1].name, "T");
  EXPECT_EQ(store.Vlnum(1, "MONTHS"), (std::deque<double>{1, 2}));
}

// LEVEL = 200 inside a SITE would be an out-of-range error, so the empty error list shows that
// lines after LIBRARY-ENTRY are not checked against it; object 0 keeps only its header and LEVEL =
// 50.
TEST_F(StoreRead, KeywordLinesAfterALibraryEntryBelongToNoObject) {
  RUVO store;
  store.Init(WriteInput("library.inp",
                        "\"S\" = SITE\n   LEVEL = 50\nLIBRARY-ENTRY \"x\"\n   LEVEL = 200\n"
                        "   KIND = Q\n   ..\n\"S\" = SITE\n   ..\n"),
             FixturePath("free.csv"));
  EXPECT_TRUE(store.errors.errors.empty());
  ASSERT_EQ(store.objects.size(), 2u) << "two objects of one name and class";
  EXPECT_DOUBLE_EQ(store.Vnum(0, "LEVEL"), 50);
  EXPECT_EQ(store.objects[0].lines.size(), 2u);
}

// Three dots belong to the fixed text, so 41 objects give a fourth one when adding objects and
// when filling defaults; the code check prints no extra dot.
TEST_F(StoreRead, ADotFollowsThe41stObject) {
  std::string text;
  for (int i = 0; i < 41; ++i)
    text += "\"S" + std::to_string(i) + "\" = SITE\n   ..\n";
  RUVO store;
  store.Init(WriteInput("dots41.inp", text), FixturePath("free.csv"));
  const std::string log = runlog::os.str();
  EXPECT_NE(log.find("    Adding Objects.... OK\n"), std::string::npos) << log;
  EXPECT_NE(log.find("to keywords.... OK\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Checking Code Keywords... OK\n"), std::string::npos) << log;
}

// A longer input path loses its last four characters before the suffix is added, which a
// one-character name does not have; here the suffixes go after the whole name.
TEST_F(StoreRead, AShortPathGetsItsSuffixesAppended) {
  char previous[4096];
  // The working directory belongs to the whole process, so it is kept here and set back at the end
  // for later tests.
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(KORVAL_BINARY_DIR "/store_tests"), 0);
  store_test::WriteFile("a", "");
  RUVO store;
  store.Init("a", FixturePath("free.csv"));
  EXPECT_EQ(store.bdlfile, "a.bdl");
  EXPECT_EQ(store.errfile, "a.err");
  EXPECT_FALSE(ReadFile("a.bdl").empty());
  ASSERT_EQ(chdir(previous), 0);
}

TEST_F(StoreRead, AnyFourCharacterEndingIsReplaced) {
  RUVO store;
  store.Init(WriteInput("model.txt", ""), FixturePath("free.csv"));
  EXPECT_EQ(store.bdlfile, WorkPath("model.bdl"));
  EXPECT_EQ(store.inpfile, WorkPath("model.txt"));
}

TEST_F(StoreRead, FilesThatCannotBeOpenedEndTheRunThroughTheGuard) {
  RUVO store;
  EXPECT_EXIT(store.Init("no_such.inp", FixturePath("free.csv")), testing::ExitedWithCode(1),
              "^Could not open file no_such.inp\n$");
  // x.inp does not exist either, yet the message names the definitions file: that one is opened
  // first. The backslash in the name is reported unchanged; the pattern doubles it for the regular
  // expression.
  EXPECT_EXIT(store.Init(WorkPath("x.inp"), "csv\\no_such.csv"), testing::ExitedWithCode(1),
              "^Could not open file csv\\\\no_such.csv\n$");
  EXPECT_EXIT(store.Init_NOT("no_such.csv"), testing::ExitedWithCode(1),
              "^Could not open file no_such.csv\n$");
}

TEST_F(StoreRead, InitNotLogsNothingAndKeepsTheDefaultNames) {
  RUVO built;
  built.Init_NOT(FixturePath("free.csv"));
  EXPECT_EQ(runlog::os.str(), "");
  EXPECT_EQ(built.bdlfile, "default.bdl");
  EXPECT_TRUE(built.inpfile.empty());
  EXPECT_TRUE(built.errfile.empty());
  EXPECT_TRUE(built.csvlines.empty());
  RUVO read;
  read.Init(WriteInput("same.inp", ""), FixturePath("free.csv"));
  // Asserted because the loop indexes both lists up to the size of the first.
  ASSERT_EQ(built.classes.size(), read.classes.size());
  for (std::size_t c = 0; c < built.classes.size(); ++c) {
    EXPECT_EQ(built.classes[c].raw, read.classes[c].raw);
    EXPECT_EQ(built.classes[c].props.size(), read.classes[c].props.size());
  }
}

TEST_F(StoreRead, StoreRecordsTheDefinitionsDigestAndSealVerdict) {
  const std::string input = WriteInput("seal.inp", "");
  RUVO plain;
  plain.Init(input, FixturePath("free.csv"));
  EXPECT_EQ(plain.defsdigest, "8ea86e9c5d9cb9dbd614b7247f3aa3f1") << "md5sum of the fixture";
  EXPECT_FALSE(plain.IsOriginal());

  // Sealing changes the file, so it is done on a copy and the fixture keeps its digest.
  const std::string sealed = CopyToWork(FixturePath("free.csv"), "free_sealed.csv");
  ZULD5::flibprotect(sealed.c_str(), SealSalt());
  RUVO store;
  store.Init(input, sealed);
  EXPECT_TRUE(store.IsOriginal());
  EXPECT_EQ(store.classes.size(), plain.classes.size()) << "the seal line is a comment line";
}

// The objects of the lines given, made as the reading makes them, with the
// findings of that step; the store's own listing and stop are not reached.
class StoreAddObjects : public store_test::StoreTest {
protected:
  // Call it once per test: a second call would replace texts while store.lines still views the
  // first set. The order is fixed: definitions, lines, line passes, then AddObj, which works on
  // the lines those passes have prepared.
  void Add(const std::vector<std::string> &input) {
    texts = input;
    store.Init_NOT(FixturePath("free.csv"));
    for (const std::string &text : texts) {
      SLINE line;
      line.raw = text;
      line.content = text;
      line.number = static_cast<int>(store.lines.size()) + 1;
      store.lines.push_back(line);
    }
    std::vector<int> bad;
    RunLinePasses(store.lines, bad);
    // ASSERT leaves only this helper, so after a bad line AddObj is skipped but the calling test
    // goes on.
    ASSERT_TRUE(bad.empty());
    store.AddObj();
  }

  // Code and input line (0-based) of every error, in list order.
  std::vector<std::pair<int, int>> Errors() const {
    std::vector<std::pair<int, int>> found;
    for (const Serror &error : store.errors.errors)
      found.emplace_back(error.code, error.place);
    return found;
  }

  std::vector<std::string> texts; // the lines view them
  // Declared after texts and so destroyed first, while the text its lines view still exists.
  RUVO store;
};

// BY-KIND takes the class of its target from TARGET-CLASS, which stands below it in the object
// "after" and above it in "before". R1 is object 0 and S1 object 1, and those are the ids
// expected.
TEST_F(StoreAddObjects, ReferenceByKeywordFindsItsClassAnywhereInItsObject) {
  Add({"\"R1\" = ROOM", "   ..", "\"S1\" = SITE", "   ..", "\"after\" = SITE",
       "   BY-KIND = \"R1\"", "   BY-KIND-LIST = ( \"R1\" )", "   TARGET-CLASS = ROOM", "   ..",
       "\"before\" = SITE", "   TARGET-CLASS = SITE", "   BY-KIND = \"S1\"", "   .."});
  EXPECT_TRUE(Errors().empty());
  ASSERT_EQ(store.objects.size(), 4u);
  EXPECT_EQ(store.objects[2].keys.at("BY-KIND").RefId(), 0) << "R1";
  EXPECT_EQ(store.objects[3].keys.at("BY-KIND").RefId(), 1) << "S1";
  EXPECT_TRUE(store.objects[2].keys.at("BY-KIND").Given());
}

TEST_F(StoreAddObjects, ReferenceByKeywordToAnotherClassIsStillABadReference) {
  // The second BY-KIND line is checked, not kept; the object itself is not
  // in the store while its lines are checked.
  Add({"\"R1\" = ROOM", "   ..", "\"S1\" = SITE", "   ..", "\"S\" = SITE", "   BY-KIND = \"S1\"",
       "   BY-KIND = \"R1\"", "   BY-KIND-LIST = ( \"R1\", \"S\", \"S1\" )",
       "   TARGET-CLASS = ROOM", "   .."});
  EXPECT_EQ(Errors(), (std::vector<std::pair<int, int>>{{-7, 5}, {-7, 7}, {-7, 7}}));
  EXPECT_EQ(store.objects[2].keys.at("BY-KIND").Ref(), "S1") << "the first value stays";
}

TEST_F(StoreAddObjects, KeywordsOutOfOrderWalkByNameAndARepeatIsCheckedButNotKept) {
  Add({"\"S\" = SITE", "   TAGS = ( \"t\" )", "   LEVEL = 50", "   KIND = B", "   LEVEL = 150",
       "   NAME = \"n\"", "   LEVEL = 60", "   .."});
  EXPECT_EQ(Errors(), (std::vector<std::pair<int, int>>{{-5, 4}})) << "150 is past 100";
  ASSERT_EQ(store.objects.size(), 1u);
  const KeywordMap &keys = store.objects[0].keys;
  std::string walked;
  for (const auto &[keyword, value] : keys)
    walked += keyword + (value.Given() ? ";" : "?;");
  EXPECT_EQ(walked, "KIND;LEVEL;NAME;TAGS;");
  EXPECT_EQ(keys.at("LEVEL").Num(), 50.0);
  EXPECT_EQ(keys.at("KIND").CodPos(), 2) << "B is the second code word";
}

TEST_F(StoreAddObjects, ReferenceWithoutItsClassKeywordKeepsItsFindingsInLineOrder) {
  // Each reference: -13, then -7 with the keyword's name as the class; the
  // errors of the lines between keep their places around them.
  Add({"\"R1\" = ROOM", "   ..", "\"S\" = SITE", "   BY-KIND = \"R1\"", "   KIND = Z",
       "   BY-KIND-LIST = ( \"R1\" )", "   LEVEL = 200", "   ..", "\"T\" = SITE", "   LEVEL = -1",
       "   .."});
  // The lines count from 0: -13 and -7 come for each reference, -6 for the unknown code word Z,
  // and -5 for 200 and -1, both out of range.
  EXPECT_EQ(Errors(), (std::vector<std::pair<int, int>>{
                          {-13, 3}, {-7, 3}, {-6, 4}, {-13, 5}, {-7, 5}, {-5, 6}, {-5, 9}}));
  EXPECT_EQ(store.errors.errors[2].info, "Z");
}

TEST_F(StoreRead, ReleasedInputLeavesValuesQueriesUpdatesAndModelText) {
  const std::string input = CopyToWork(FixturePath("sample.inp"), "release.inp");
  RUVO kept;
  kept.Init(input, FixturePath("sample.csv"));
  RUVO released;
  released.Init(input, FixturePath("sample.csv"));
  // Must be taken before ReleaseInput, which empties the lines of the stored objects.
  const BObject copied = released.objects[0]; // keeps its own lines and their text
  released.ReleaseInput();

  EXPECT_TRUE(released.lines.empty());
  // Zero capacity shows that the list gave its memory back, which clear() alone would not do.
  EXPECT_EQ(released.lines.capacity(), 0u);
  for (const BObject &object : released.objects)
    EXPECT_TRUE(object.lines.empty()) << object.name;
  ASSERT_EQ(copied.lines.size(), 6u);
  EXPECT_EQ(copied.lines[1].raw, "   INTERFACE-VERSION = \"1.0\"");
  EXPECT_EQ(copied.lines[4].raw, "                    15.6, 15.3, 13.5, 10.8, 7.5, 6.0 )");

  // Every value as read, and the model text written from them.
  ASSERT_EQ(released.objects.size(), kept.objects.size());
  for (std::size_t o = 0; o < kept.objects.size(); ++o)
    for (const auto &[name, value] : std::as_const(kept.objects[o].keys)) {
      // at() throws when a keyword is missing from the released store, so a lost value fails the
      // test too.
      const KeywordValue &other = std::as_const(released.objects[o].keys).at(name);
      EXPECT_EQ(other.Text(), value.Text()) << name;
      EXPECT_EQ(other.CodPos(), value.CodPos()) << name;
      EXPECT_EQ(other.LrefId(), value.LrefId()) << name;
    }
  EXPECT_EQ(released.String_INP_MOD(), kept.String_INP_MOD());
  EXPECT_EQ(released.Vcodid(3, "ACTIVITY"), 12);
  EXPECT_EQ(released.Vrefid(4, "ZONE"), 3);

  // Updates are checked as before: a code word, a reference and a number.
  for (RUVO *store : {&kept, &released}) {
    store->ModKey(4, "ZONE", "\"Office\"");
    store->ModKey(3, "ACTIVITY", "CELLULAR");
    store->ModKeyNumber(2, "U-VALUE", 1.0 / 3.0);
  }
  // The number's text keeps six digits of 1/3.
  EXPECT_EQ(released.Vtext(2, "U-VALUE"), "0.333333");
  EXPECT_EQ(released.errors.errors.size(), kept.errors.errors.size());
  EXPECT_EQ(released.String_INP_MOD(), kept.String_INP_MOD());
}

// Warnings added after the listing was written, with the input released:
// both files keep every line as listed (the line warning among them) and end
// with the new store findings and counts, as a store that kept its lines
// writes them. A file the store did not leave as it was stays as it is.
TEST_F(StoreRead, LateWarningsKeepTheListedLines) {
  // Each store gets its own copy of the input, since the listing and error file are named after it
  // and would overwrite each other.
  RUVO kept;
  kept.Init(CopyToWork(FixturePath("sample.inp"), "kept.inp"), FixturePath("sample.csv"));
  RUVO released;
  released.Init(CopyToWork(FixturePath("sample.inp"), "released.inp"), FixturePath("sample.csv"));
  released.ReleaseInput();
  ASSERT_EQ(released.errors.warnings.size(), 1u); // U-VALUE 4.8 above its warning limit
  for (RUVO *store : {&kept, &released}) {
    store->AddListedWarning("WARNING: first object left out");
    store->AddListedWarning("WARNING: second object left out");
  }
  // Nothing is written before the flush.
  EXPECT_EQ(ReadFile(released.errfile).find("first object"), std::string::npos);
  kept.ListLateFindings();
  released.ListLateFindings();
  for (const auto &[keptFile, releasedFile] :
       {std::pair{kept.bdlfile, released.bdlfile}, std::pair{kept.errfile, released.errfile}}) {
    const std::string text = ReadFile(releasedFile);
    EXPECT_EQ(text, ReadFile(keptFile)) << releasedFile;
    EXPECT_NE(text.find("U-VALUE = 4.8"), std::string::npos) << releasedFile;
    // Both late warnings must stand together in the order they were added, with CR LF line ends.
    EXPECT_NE(
        text.find("\r\nWARNING: first object left out\r\nWARNING: second object left out\r\n"),
        std::string::npos)
        << releasedFile;
    // One warning from the reading and the two added make 3; the third one below makes 4.
    EXPECT_NE(text.find("  *** WARNINGS   *** Number of warnings:  3\r\n"), std::string::npos)
        << releasedFile;
  }

  // A stop report in place of the error file: left alone; the listing follows.
  test_files::WriteFile(released.errfile, "a stop report\r\n");
  released.AddListedWarning("WARNING: third object left out");
  released.ListLateFindings();
  EXPECT_EQ(ReadFile(released.errfile), "a stop report\r\n");
  EXPECT_NE(ReadFile(released.bdlfile).find("Number of warnings:  4\r\n"), std::string::npos);
}

} // namespace
