/*
 * Checks the text a store writes as a model file, mostly byte for byte. Write_INP puts out
 * defaults as well as given values, while Write_INP_MOD and String_INP_MOD keep to the given ones,
 * the first as a file and the second as a string. The fixture reads a small model under a fixed
 * clock, since the files carry a date line, and each test changes that store or builds another,
 * writes it and compares the result with text put together by the helpers below.
 */
#include <cstdio>
#include <string>
#include <unistd.h>

#include "platform/clock.h"
#include "ruvo_test_support.h"
#include "store/valuetext.h"

namespace {

using store_test::AddObject;
using store_test::CopyToWork;
using store_test::FixturePath;
using store_test::ReadFile;
using store_test::SourcePath;
using store_test::WorkPath;

std::string UpdatePath(const std::string &name) {
  return SourcePath("tests/fixtures/update/" + name);
}

// "   ", the keyword, blanks up to 50 characters, " = " and the value.
std::string Line(const std::string &keyword, const std::string &value) {
  // The keyword may have at most 50 characters: the subtraction is unsigned and would wrap for a
  // longer one. AREA gets 46 blanks, so its value starts after 3 + 50 + 3 = 56 characters.
  return "   " + keyword + std::string(50 - keyword.size(), ' ') + " = " + value + "\r\n";
}

// These names sit on both sides of the padding width. The first fills the 50 characters exactly;
// the second runs one past them, so its value starts in column 58 and the name is not cut.
const std::string kFifty = "LONG-NAME-OF-FIFTY-CHARACTERS-XXXXXXXXXXXXXXXXXXXX";
const std::string kFiftyOne = "LONGER-NAME-OF-FIFTY-ONE-CHARACTERS-XXXXXXXXXXXXXXX";

// The text without its third line (the date line of a model file).
std::string WithoutDateLine(const std::string &text) {
  // The text needs at least three line ends. The first two searches leave start just after the
  // second one, and end lies just after the third, so this works for LF and CR LF alike.
  std::string::size_type start = text.find('\n');
  start = text.find('\n', start + 1) + 1;
  const std::string::size_type end = text.find('\n', start) + 1;
  return text.substr(0, start) + text.substr(end);
}

std::string ToLf(const std::string &text) {
  std::string out;
  for (const char c : text)
    if (c != '\r')
      out += c;
  return out;
}

class StoreWrite : public store_test::StoreTest {
protected:
  void SetUp() override {
    StoreTest::SetUp();
    SetFixedClock(86400 + 3600); // Fri Jan 02 01:00:00 1970 in UTC
    const std::string input = CopyToWork(UpdatePath("model.inp"), "write_model.inp");
    store.Init(input, UpdatePath("model.csv"));
    ASSERT_TRUE(store.errors.errors.empty());
  }
  // Runs even when the ASSERT in SetUp fails, so the fixed time does not reach a later test.
  void TearDown() override { ClearFixedClock(); }

  RUVO store;
};

const std::string kHeader = "$ \r\n$ Version \"2.1\"\r\n$ Date Fri Jan 02 01:00:00 1970\r\n"
                            "$ Notional input file for KORVAL \r\n$ \r\n";

TEST_F(StoreWrite, WholeStoreInKeywordNameOrderWithTheValueInColumn57) {
  const std::string path = WorkPath("write_all.inp");
  store.Write_INP(path);
  // The hyphen sorts before letters, which puts KWH-HEAT-M before KWH-HEATCOOL and LONG- before
  // LONGER-. A keyword without a value is written as a single blank. The text stops inside Zone 2,
  // so only the start of the file is compared.
  const std::string expected =
      kHeader + "\"Building\" = GENERAL   \r\n" + Line("INTERFACE-VERSION", "\"2.1\"") +
      Line("TITLE", "\"untitled\"") + "   ..\r\n" + "\"Zone 1\" = ZONE   \r\n" +
      Line("ACTIVITY", "OPEN-PLAN") + Line("AREA", "12.5") + Line("KWH-HEAT", "0") +
      Line("KWH-HEAT-M", " ") + Line("KWH-HEATCOOL", "0") + "   " + kFifty + " = 1\r\n" + "   " +
      kFiftyOne + " = 2\r\n" + Line("NEIGHBOUR", " ") + Line("NOTES", " ") + "   ..\r\n" +
      "\"Zone 2\" = ZONE   \r\n" + Line("ACTIVITY", "CELLULAR") + Line("AREA", " ");
  const std::string text = ReadFile(path);
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  // " = " in column 54 and the value in column 57.
  const std::string area = "   AREA" + std::string(46, ' ') + " = 12.5\r\n";
  ASSERT_NE(text.find(area), std::string::npos);
  EXPECT_EQ(area.find(" = "), 53u);
  EXPECT_EQ(area.find("12.5"), 56u);
}

TEST_F(StoreWrite, KeywordsTheClassDoesNotDefineAreNotWritten) {
  // The object's map takes any name. Write_INP also writes values that are not given, so it is the
  // class definition that keeps STRAY out, not a missing given mark.
  KeywordValue stray;
  stray.Init(kTypeNUM, "5");
  store.objects[1].keys["STRAY"] = stray;
  const std::string path = WorkPath("write_stray.inp");
  store.Write_INP(path);
  EXPECT_EQ(ReadFile(path).find("STRAY"), std::string::npos);
}

TEST_F(StoreWrite, GivenValuesOnlyAfterUpdatesAndEveryObject) {
  store.ModKey(1, "AREA", "20");        // given: written with its new text
  store.ModKey(1, "KWH-HEAT", "7");     // a default: not written
  store.objects[2].keys.erase("NOTES"); // added again by the update: not written
  store.ModKey(2, "NOTES", TextListText(std::vector<std::string>{"a", "b"}));
  KeywordValue &activity = store.objects[2].keys.at("ACTIVITY");
  activity.Init(activity.Type(), ""); // given but empty: not written
  const std::string path = WorkPath("write_given.inp");
  store.Write_INP_MOD(path);
  // Defaults such as the Building's TITLE and Zone 1's ACTIVITY are missing here, though Write_INP
  // writes them.
  const std::string objects =
      "\"Building\" = GENERAL   \r\n" + Line("INTERFACE-VERSION", "\"2.1\"") + "   ..\r\n" +
      "\"Zone 1\" = ZONE   \r\n" + Line("AREA", "20") + "   ..\r\n" + "\"Zone 2\" = ZONE   \r\n" +
      Line("KWH-HEAT-M", store.Vtext(2, "KWH-HEAT-M")) + Line("NEIGHBOUR", "\"Zone 1\"") +
      "   ..\r\n";
  // The processed model's file says that its walls are turned already; the
  // model the register message embeds is the same without that note.
  const std::string note =
      "$ The processed model: each WALL's ORIENTATION is already turned by the \r\n"
      "$ GENERAL object's BUILD-ORIENTATION, which it still holds; run as an input, \r\n"
      "$ it turns the walls a second time (set BUILD-ORIENTATION = 0 first). \r\n";
  // Drops the header's closing "$ " line, four bytes with its CR LF, so that the note can go in
  // before it; the comparison adds the line again.
  const std::string head = kHeader.substr(0, kHeader.size() - 4);
  EXPECT_EQ(ReadFile(path), head + note + "$ \r\n" + objects);
  // The string form has no date line, no note and plain LF line ends.
  EXPECT_EQ(store.String_INP_MOD(), ToLf(WithoutDateLine(kHeader + objects)));
}

TEST_F(StoreWrite, ObjectWithNothingGivenIsWrittenWithItsEndLine) {
  RUVO built;
  built.Init_NOT(UpdatePath("model.csv"));
  AddObject(built, "Building", 1, {{"INTERFACE-VERSION", kTypeTEXT, "\"3\""}});
  AddObject(built, "Zone 1", 2, {{"AREA", kTypeNUM, "4"}});
  // AddObject leaves its values not given, so neither object shows a keyword. The version line
  // still takes its "3" from the first object.
  EXPECT_EQ(built.String_INP_MOD(), "$ \n$ Version \"3\"\n$ Notional input file for KORVAL \n$ \n"
                                    "\"Building\" = GENERAL   \n   ..\n"
                                    "\"Zone 1\" = ZONE   \n   ..\n");
}

TEST_F(StoreWrite, VersionLineIsEmptyWithoutAnInterfaceVersionOnTheFirstObject) {
  RUVO built;
  built.Init_NOT(UpdatePath("model.csv"));
  EXPECT_EQ(built.String_INP_MOD(), "$ \n$ Version \n$ Notional input file for KORVAL \n$ \n");
  // The zone goes in first on purpose: the Building then has index 1, and its version is not
  // picked up.
  AddObject(built, "Zone 1", 2, {{"AREA", kTypeNUM, "4"}});
  AddObject(built, "Building", 1, {{"INTERFACE-VERSION", kTypeTEXT, "\"3\""}});
  const std::string path = WorkPath("write_noversion.inp");
  built.Write_INP(path);
  // The 16 bytes are the "$ " line (4) and the empty version line (12).
  EXPECT_EQ(ReadFile(path).substr(0, 16), "$ \r\n$ Version \r\n");
}

// Reading the file written, writing it again: the same bytes apart from the
// date line, every line ended by CR LF.
TEST_F(StoreWrite, RoundTripOfTheSampleGivesTheSameFile) {
  const std::string input = CopyToWork(FixturePath("sample.inp"), "roundtrip.inp");
  RUVO first;
  first.Init(input, FixturePath("sample.csv"));
  const std::string firstPath = WorkPath("roundtrip_1.inp");
  first.Write_INP(firstPath);

  // A day later than the fixture's clock, so the two files must differ in their date lines.
  SetFixedClock(2 * 86400);
  RUVO second;
  second.Init(firstPath, FixturePath("sample.csv"));
  ASSERT_TRUE(second.errors.errors.empty());
  ASSERT_EQ(second.objects.size(), first.objects.size());
  const std::string secondPath = WorkPath("roundtrip_2.inp");
  second.Write_INP(secondPath);

  const std::string a = ReadFile(firstPath);
  const std::string b = ReadFile(secondPath);
  EXPECT_NE(a, b) << "the date lines differ";
  EXPECT_EQ(WithoutDateLine(a), WithoutDateLine(b));
  std::size_t lineEnds = 0;
  for (std::size_t at = a.find('\n'); at != std::string::npos; at = a.find('\n', at + 1)) {
    ++lineEnds;
    EXPECT_EQ(a[at - 1], '\r') << "line end at byte " << at;
  }
  // The header, then each object's line, its keywords and its end line.
  EXPECT_EQ(lineEnds, 5u + (1 + 4 + 1) + 2 * (1 + 2 + 1) + (1 + 3 + 1) + (1 + 4 + 1));
  for (std::size_t i = 0; i < first.objects.size(); ++i)
    for (const auto &[keyword, value] : first.objects[i].keys)
      EXPECT_EQ(second.Vtext(static_cast<int>(i), keyword), value.Text()) << keyword;
}

TEST_F(StoreWrite, WriteOrOpenErrorEndsTheRun) {
  EXPECT_EXIT(store.Write_INP(WorkPath("no/such/dir/model.inp")), testing::ExitedWithCode(1),
              "Could not open file .*no/such/dir/model.inp");
  // On Linux /dev/full can be opened but refuses the data, so this reaches the write error and not
  // the open error above.
  EXPECT_EXIT(store.Write_INP_MOD("/dev/full"), testing::ExitedWithCode(1),
              "Could not write file /dev/full");
}

} // namespace
