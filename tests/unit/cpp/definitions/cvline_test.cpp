/*
 * Checks how a comma-separated definition line becomes a typed record, and how the records of a
 * file become classes holding keywords holding code words. Single lines go through Parsed, which
 * sets the raw text and runs Init; whole texts go through ReadDefinitionLines, and
 * GroupDefinitions then builds the tree from the records in their order. The kind found for a line
 * decides which places are read into which members, and the grouping relies on that kind. Places
 * are counted from 0 throughout.
 */
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "definitions/cvline.h"
#include "definitions/definitions.h"

namespace {

// Init works from raw, so raw has to be set first.
CSVLINE Parsed(const std::string &raw) {
  CSVLINE line;
  line.raw = raw;
  line.Init();
  return line;
}

// A comma ends a field, so text after the last comma belongs to none: "tail" is dropped, a line
// without a comma has no fields, and a lone comma gives one empty field. Blanks stay, and raw
// keeps the whole line.
TEST(DefinitionLine, FieldsStopAtTheLastComma) {
  const CSVLINE line = Parsed("a, b ,,c,tail");
  EXPECT_EQ(line.Fields(), (std::vector<std::string>{"a", " b ", "", "c"}));
  EXPECT_EQ(line.raw, "a, b ,,c,tail");
  EXPECT_TRUE(Parsed("no comma at all").Fields().empty());
  EXPECT_TRUE(Parsed("").Fields().empty());
  EXPECT_EQ(Parsed(",").Fields(), std::vector<std::string>{""});
}

// A place past the end reads as empty text, so callers need no bounds check. Place 4 is where
// "tail" would stand, had a comma closed it.
TEST(DefinitionLine, FieldByPlace) {
  const CSVLINE line = Parsed("a, b ,,c,tail");
  const struct {
    std::size_t place;
    const char *field;
  } cases[] = {{0, "a"}, {1, " b "}, {2, ""}, {3, "c"}, {4, ""}, {13, ""}};
  for (const auto &c : cases)
    EXPECT_EQ(line.Field(c.place), c.field) << c.place;
}

// Fields past the thirteenth are read by no record, yet counted.
TEST(DefinitionLine, LongKeywordLineFillsItsRecord) {
  // The line has 16 closed fields, at places 0 to 15; the record takes its last member, the note,
  // from place 12, right after cmax at 11.
  const CSVLINE line = Parsed("K,2,9,U-VALUE,1,0.3,0,10,0.1,6,0.2,5,W/m2K,x,y,z,");
  EXPECT_EQ(line.kind, CSVLINE::kKeyword);
  EXPECT_EQ(line.cmax, 5.0);
  EXPECT_EQ(line.note, "W/m2K");
  EXPECT_EQ(line.Fields().size(), 16u);
  EXPECT_EQ(line.Field(15), "z");
}

// A first field of exactly "$" makes a comment, even when a valid kind number follows; "$ " with a
// blank does not. Otherwise the number at place 1 decides, with leading blanks and zeros accepted.
// "x,3" is ignored because its 3 follows the last comma and so is no field, and a bare "$" has no
// field either.
TEST(DefinitionLine, KindFromFieldOne) {
  const struct {
    const char *raw;
    int kind;
  } cases[] = {
      {"$,zulprotected 0123abcd", CSVLINE::kComment},
      {"$,1,7,GENERAL,1,1,text,", CSVLINE::kComment},
      {"$ ,1,7,GENERAL,1,1,text,", CSVLINE::kClass},
      {"x,1,7,GENERAL,1,1,text,", CSVLINE::kClass},
      {"x, 1,7,GENERAL,1,1,text,", CSVLINE::kClass},
      {"x,001,7,GENERAL,1,1,text,", CSVLINE::kClass},
      {"x,  02,7,AREA,1,0,", CSVLINE::kKeyword},
      {"x,3,7,ELECTRICITY,", CSVLINE::kCode},
      {"x,3", CSVLINE::kIgnored},
      {"x,0,7,GENERAL,", CSVLINE::kIgnored},
      {"x,4,7,GENERAL,", CSVLINE::kIgnored},
      {"x,-1,7,GENERAL,", CSVLINE::kIgnored},
      {"x,abc,7,GENERAL,", CSVLINE::kIgnored},
      {"$", CSVLINE::kIgnored},
      {"1 2 3", CSVLINE::kIgnored},
      {"", CSVLINE::kIgnored},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Parsed(c.raw).kind, c.kind) << '"' << c.raw << '"';
}

// A class line gives id, name, the two counts and the text from places 2 to 6. The keyword members
// type and defval keep their empty values, although place 4 holds a 1 that a keyword line would
// read as its type.
TEST(DefinitionLine, ClassLine) {
  const CSVLINE line = Parsed("C,1,4, ZONE,1,-6666,Thermal zone,ignored");
  EXPECT_EQ(line.id, 4);
  EXPECT_EQ(line.name, " ZONE"); // blanks belong to the field
  EXPECT_EQ(line.mincount, 1);
  EXPECT_EQ(line.maxcount, -6666);
  EXPECT_EQ(line.classtext, "Thermal zone");
  EXPECT_EQ(line.Fields().size(), 7u);
  EXPECT_EQ(line.type, 0);
  EXPECT_EQ(line.defval, "");
}

// Types 1 and 5 are read alike: six numbers from places 6 to 11 in the order emin, emax, wmin,
// wmax, cmin, cmax, then the note. A class name is not looked for, so refclass stays empty.
TEST(DefinitionLine, NumericKeywordLine) {
  for (const char *type : {"1", "5"}) {
    const CSVLINE line =
        Parsed(std::string("K,2,12,AREA,") + type + ",REQ,0,1e6,-6666,5000,1.5,2.5e-3,m2 floor,");
    EXPECT_EQ(line.kind, CSVLINE::kKeyword);
    EXPECT_EQ(line.id, 12);
    EXPECT_EQ(line.name, "AREA");
    EXPECT_EQ(line.defval, "REQ");
    EXPECT_EQ(line.emin, 0.0);
    EXPECT_EQ(line.emax, 1e6);
    EXPECT_EQ(line.wmin, -6666.0);
    EXPECT_EQ(line.wmax, 5000.0);
    EXPECT_EQ(line.cmin, 1.5);
    EXPECT_EQ(line.cmax, 2.5e-3);
    EXPECT_EQ(line.note, "m2 floor");
    EXPECT_EQ(line.refclass, "");
    EXPECT_FALSE(line.refbykey);
  }
}

// Types 3 and 6 take the referenced class from place 6, where a numeric keyword has emin, and the
// by-key flag from place 7, where it has emax. The text "K" therefore also reads as the number 0
// in emax.
TEST(DefinitionLine, ReferenceKeywordLines) {
  const CSVLINE byKey = Parsed("K,2,3,TARGET,3,NC,SOURCE-TYPE,K,-6666,-6666,-6666,-6666,,");
  EXPECT_EQ(byKey.type, 3);
  EXPECT_EQ(byKey.refclass, "SOURCE-TYPE");
  EXPECT_TRUE(byKey.refbykey);
  EXPECT_EQ(byKey.emax, 0.0);     // field 7 is read as a number too
  EXPECT_EQ(byKey.emin, -6666.0); // not set for a reference keyword
  EXPECT_EQ(byKey.wmin, -6666.0);
  EXPECT_EQ(byKey.note, "");

  // Place 7 holds a number here, not the flag, so the reference is not by key and emax takes that
  // number.
  const CSVLINE byClass = Parsed("K,2,4,ZONE-REF,6,NC,ZONE,-6666,-6666,-6666,-6666,-6666,z,");
  EXPECT_EQ(byClass.refclass, "ZONE");
  EXPECT_FALSE(byClass.refbykey);
  EXPECT_EQ(byClass.emax, -6666.0);

  // Only the exact text "K" sets the flag; a blank, a lower-case letter or a second letter leaves
  // it off.
  for (const char *flag : {" K", "K ", "k", "KK"})
    EXPECT_FALSE(Parsed(std::string("K,2,4,R,3,NC,ZONE,") + flag + ",").refbykey) << flag;
}

// The id is read as a decimal number past its blank and leading zero, so " 07" gives 7.
TEST(DefinitionLine, CodeWordLine) {
  const CSVLINE line = Parsed("W,3, 07,Natural Gas,extra,");
  EXPECT_EQ(line.kind, CSVLINE::kCode);
  EXPECT_EQ(line.id, 7);
  EXPECT_EQ(line.name, "Natural Gas");
}

// Short lines are still accepted: missing numbers read as 0 and missing texts as empty. An absent
// limit thus looks the same as a written 0.
TEST(DefinitionLine, MissingFieldsReadEmpty) {
  const CSVLINE classLine = Parsed("C,1,2,ZONE,");
  EXPECT_EQ(classLine.kind, CSVLINE::kClass);
  EXPECT_EQ(classLine.name, "ZONE");
  EXPECT_EQ(classLine.mincount, 0);
  EXPECT_EQ(classLine.maxcount, 0);
  EXPECT_EQ(classLine.classtext, "");

  const CSVLINE keyword = Parsed("K,2,9,HEIGHT,1,");
  EXPECT_EQ(keyword.kind, CSVLINE::kKeyword);
  EXPECT_EQ(keyword.defval, "");
  EXPECT_EQ(keyword.emin, 0.0);
  EXPECT_EQ(keyword.cmax, 0.0);
  EXPECT_EQ(keyword.note, "");

  // The trailing comma closes the 3 into a field, so this is a code line, unlike "x,3" above.
  const CSVLINE code = Parsed("W,3,");
  EXPECT_EQ(code.kind, CSVLINE::kCode);
  EXPECT_EQ(code.id, 0);
  EXPECT_EQ(code.name, "");
  EXPECT_EQ(code.Field(99), "");
}

// A record may be used again: a second Init must drop the kind and fields of the earlier text.
TEST(DefinitionLine, InitStartsAfresh) {
  CSVLINE line = Parsed("C,1,2,ZONE,0,3,t,");
  line.raw = "no comma";
  line.Init();
  EXPECT_EQ(line.kind, CSVLINE::kIgnored);
  EXPECT_TRUE(line.Fields().empty());
}

// Only the one CR right before the line feed goes. "A\rB,\r\r\n" keeps its inner CR and one at the
// end, which lies after the last comma and so in no field. An empty line still yields a record,
// which keeps positions equal to those in the file.
TEST(DefinitionFile, ReadsLinesDroppingOneCR) {
  std::istringstream in("$,seal\r\nC,1,1,GENERAL,1,1,g,\r\nA\rB,\r\r\n\nW,3,1,X,");
  std::vector<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].kind, CSVLINE::kComment);
  EXPECT_EQ(lines[1].kind, CSVLINE::kClass);
  EXPECT_EQ(lines[1].classtext, "g");
  EXPECT_EQ(lines[2].raw, "A\rB,\r");
  EXPECT_EQ(lines[2].Fields(), std::vector<std::string>{"A\rB"});
  EXPECT_EQ(lines[3].raw, "");
  EXPECT_EQ(lines[4].name, "X"); // last line without a line end

  // A line feed at the very end starts no further record. The reader fills a deque as well as a
  // vector.
  std::istringstream again("C,1,1,GENERAL,1,1,g,\n");
  std::deque<CSVLINE> queue;
  ReadDefinitionLines(again, queue);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0].name, "GENERAL");
}

// Mixes good lines with ones the grouping must pass over: a keyword and a code before any class,
// codes before their class's first keyword, and a comment and an unknown kind amid codes. The
// keyword FUEL and the class GENERAL each come twice.
const char *const kDefinitions = "$,zulprotected 00\n"
                                 "K,2,99,STRAY,2,NC,\n"
                                 "W,3,99,STRAY-CODE,\n"
                                 "C,1,1,GENERAL,1,1,General,\n"
                                 "W,3,98,BEFORE-KEYWORD,\n"
                                 "K,2,1,FUEL,4,GAS,\n"
                                 "W,3,5,GAS,\n"
                                 "W,3,2,OIL,\n"
                                 "$,a comment between codes\n"
                                 "X,9,7,NOT-A-CODE,\n"
                                 "W,3,9,COAL,\n"
                                 "K,2,2,AREA,1,0,0,-6666,-6666,-6666,-6666,-6666,,\n"
                                 "K,2,3,FUEL,2,second,\n"
                                 "C,1,2,ZONE,0,-6666,Zone,\n"
                                 "W,3,97,BEFORE-ZONE-KEYWORD,\n"
                                 "K,2,1,ZONE-TYPE,4,OFFICE,\n"
                                 "W,3,1,OFFICE,\n"
                                 "C,1,3,GENERAL,0,1,Again,\n";

// Keywords join the latest class and codes its latest keyword. The comment and the kind 9 line do
// not end FUEL, so COAL still becomes its third code.
TEST(DefinitionFile, GroupsClassesKeywordsAndCodesInFileOrder) {
  std::istringstream in(kDefinitions);
  std::deque<CSVLINE> lines;
  ReadDefinitionLines(in, lines);
  std::vector<Objeto> classes;
  GroupDefinitions(lines, classes);

  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes[0].name, "GENERAL");
  EXPECT_EQ(classes[0].id, 1);
  EXPECT_EQ(classes[0].raw, "C,1,1,GENERAL,1,1,General,");
  ASSERT_EQ(classes[0].props.size(), 3u); // the stray keyword is skipped
  const Propiedad &fuel = classes[0].props[0];
  EXPECT_EQ(fuel.name, "FUEL");
  EXPECT_EQ(fuel.defval, "GAS");
  ASSERT_EQ(fuel.codes.size(), 3u); // the code before the first keyword is skipped
  EXPECT_EQ(fuel.codes[0].name, "GAS");
  // Ids come from the lines, not from the order: the codes run 5, 2, 9.
  EXPECT_EQ(fuel.codes[0].id, 5);
  EXPECT_EQ(fuel.codes[1].name, "OIL");
  EXPECT_EQ(fuel.codes[2].name, "COAL");
  EXPECT_EQ(fuel.codes[2].id, 9);
  EXPECT_EQ(classes[0].props[1].name, "AREA");
  EXPECT_TRUE(classes[0].props[1].codes.empty());
  EXPECT_EQ(classes[0].props[2].name, "FUEL"); // a repeated keyword is kept
  EXPECT_EQ(classes[0].props[2].type, 2);

  // A new class has no current keyword yet, so the code before ZONE-TYPE is dropped.
  ASSERT_EQ(classes[1].props.size(), 1u);
  ASSERT_EQ(classes[1].props[0].codes.size(), 1u); // not attached to GENERAL's last keyword
  EXPECT_EQ(classes[1].props[0].codes[0].name, "OFFICE");
  EXPECT_EQ(classes[0].props[2].codes.size(), 0u);

  EXPECT_EQ(classes[2].name, "GENERAL"); // a repeated class is kept
  EXPECT_EQ(classes[2].classtext, "Again");
  EXPECT_TRUE(classes[2].props.empty());
}

// The vector already holds one class, which must stay untouched: LOOSE comes before any class of
// this call and is skipped, and ZONE is appended at position 1 with NAME under it.
TEST(DefinitionFile, GroupingAppendsAndStartsItsOwnClass) {
  std::vector<Objeto> classes(1);
  const std::vector<CSVLINE> lines = {Parsed("K,2,1,LOOSE,2,NC,"), Parsed("C,1,2,ZONE,0,0,z,"),
                                      Parsed("K,2,1,NAME,2,NC,")};
  GroupDefinitions(lines, classes);
  ASSERT_EQ(classes.size(), 2u);
  EXPECT_TRUE(classes[0].props.empty());
  ASSERT_EQ(classes[1].props.size(), 1u);
  EXPECT_EQ(classes[1].props[0].name, "NAME");
}

} // namespace
