// The input signature check, the line-end form of the keyed digests and the
// simple steps the records already take.
#include <string>

#include "project_test_support.h"

namespace {

using project_test::BrickAndClearGlass;
using project_test::GeneralAndCompliance;
using project_test::Object;
using project_test::ProjectTest;
using project_test::WriteFile;

// The carriage return goes in without a look at the character before, so text that already has
// both characters gets a second one. The conversion must therefore be applied once, to text with
// plain line feeds, or a digest over it changes.
TEST(LumbaObject, Md5readyPutsACarriageReturnBeforeEveryLineFeed) {
  EXPECT_EQ(LUMBAObject::md5ready("one\ntwo\n"), "one\r\ntwo\r\n");
  EXPECT_EQ(LUMBAObject::md5ready(""), "");
  EXPECT_EQ(LUMBAObject::md5ready("crlf\r\n"), "crlf\r\r\n");
  EXPECT_EQ(LUMBAObject::md5ready("no line end"), "no line end");
}

TEST(LumbaObject, NewHeaderIsAllZeros) {
  // Declared without an initializer on purpose of the check: the zeros must come from the class
  // itself.
  LUMBAObject header;
  for (const int value : header.pos)
    EXPECT_EQ(value, 0);
}

// The tests first read an input, which also loads the keys, then sign that file and call
// INP_Validate. The answer is found on the GENERAL object, index 0 in the store.
class InputValidation : public ProjectTest {
protected:
  // Reads an input whose GENERAL object names the writer with the code word.
  std::string ReadWithWriter(PROJECT &project, const std::string &writer) {
    const std::string input =
        WriteInput(Object("Project", "GENERAL",
                          "   INTERFACE-VERSION = \"1.0\"\n   INTERFACE-VAL = " + writer + "\n") +
                   Object("Checks", "COMPLIANCE"));
    Read(project, input);
    // The messages of the reading are dropped so that the tests can compare the whole log with the
    // lines of INP_Validate.
    runlog::os.str("");
    return input;
  }
  // The name keeps several signature files of one test apart. Two calls with the same name write
  // to the same path.
  std::string Signature(const std::string &text, const std::string &name = "signature") {
    const std::string path = TestFile("_" + name + ".txt");
    WriteFile(path, text);
    return path;
  }
};

TEST_F(InputValidation, MatchingSignatureOfTheKnownWriterIsRecordedAsYes) {
  PROJECT project;
  const std::string input = ReadWithWriter(project, "KNOWN-WRITER");
  // The digest depends on a key and on the file at the given path. The key is in the project only
  // after the reading, and at() throws if it is not there.
  const std::string digest = ZULD5::keyhash(project.zulkeys.keysKORVAL.at(2), input.c_str());
  // Text after the first line does not disturb the match, so a signature file may carry more than
  // the digest.
  project.INP_Validate(input, Signature(digest + "\nrest of the file\n"));
  EXPECT_EQ(project.ruvo.Vcod(0, "INTERFACE-VAL-OK"), "YES");
  EXPECT_EQ(Log(), "\nInput file validated? YES, Input file from: KNOWN-WRITER\n\n");
  // The file holds the same text as the stream, with carriage returns added. The messages cleared
  // after the reading are gone from it too.
  EXPECT_EQ(LogFile(), LUMBAObject::md5ready(Log()));
}

TEST_F(InputValidation, AnythingElseIsRecordedAsNo) {
  PROJECT project;
  const std::string input = ReadWithWriter(project, "KNOWN-WRITER");
  std::string upper = ZULD5::keyhash(project.zulkeys.keysKORVAL.at(2), input.c_str());
  for (char &c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The right digest in capitals, a text that is too short and a file that does not exist all give
  // the same answer. A missing signature therefore does not end the run.
  for (const std::string &signature :
       {Signature(upper, "upper"), Signature("0123", "short"), TestFile("_missing.txt")}) {
    runlog::os.str("");
    project.INP_Validate(input, signature);
    EXPECT_EQ(project.ruvo.Vcod(0, "INTERFACE-VAL-OK"), "NO");
    EXPECT_EQ(Log(), "\nInput file validated? NO\n\n");
  }

  // Here the digest is right and the writer is not the known one. Both conditions have to hold for
  // a YES.
  PROJECT other;
  const std::string otherInput = ReadWithWriter(other, "OTHER-WRITER");
  const std::string digest = ZULD5::keyhash(other.zulkeys.keysKORVAL.at(2), otherInput.c_str());
  other.INP_Validate(otherInput, Signature(digest));
  EXPECT_EQ(other.ruvo.Vcod(0, "INTERFACE-VAL-OK"), "NO");
  EXPECT_EQ(Log(), "\nInput file validated? NO\n\n");
}

// The first wall keeps 20 - 4 x 2 - 2.5 = 9.5. For the small one 1 - 2 would give -1, which is
// raised to 0. An opening's multiplier counts, as the two windows of 4 show.
TEST_F(ProjectTest, NetAreaOfAWallLessItsOpeningsNotBelowZero) {
  PROJECT project;
  Read(project, WriteInput(GeneralAndCompliance() + BrickAndClearGlass() +
                           Object("S", "HVAC-SYSTEM") + Object("Z", "ZONE", "   AREA = 100\n") +
                           Object("Wall", "WALL", "   AREA = 20\n   MULTIPLIER = 3\n") +
                           Object("Window", "WINDOW", "   AREA = 4\n   MULTIPLIER = 2\n") +
                           Object("Door", "DOOR", "   AREA = 2.5\n") +
                           Object("Small", "WALL", "   AREA = 1\n") +
                           Object("Big window", "WINDOW", "   AREA = 2\n")));
  WALL &wall = project.hvacs[0].zones[0].walls[0];
  WALL &small = project.hvacs[0].zones[0].walls[1];
  wall.fNET_AREA(defaults, tables, project.ruvo);
  small.fNET_AREA(defaults, tables, project.ruvo);
  // The wall's own multiplier does not scale its openings away.
  EXPECT_EQ(project.ruvo.ObjectAt(wall.ObjectIndex()).keys.at("NET-AREA").Text(), "9.5");
  EXPECT_EQ(project.ruvo.ObjectAt(small.ObjectIndex()).keys.at("NET-AREA").Text(), "0");
}

// Each zone's permeability is weighted by its exterior surface times its multiplier: 80 for A and
// 30 x 2 = 60 for B. That gives 1000 / 140, stored with six significant digits. The floor area of
// 100 plays no part.
TEST_F(ProjectTest, AverageAirPermeabilityOfEveryZoneObject) {
  PROJECT project;
  Read(project,
       WriteInput(
           GeneralAndCompliance() + Object("S", "HVAC-SYSTEM") +
           Object("A", "ZONE", "   AREA = 100\n   AREA-SUR-EXT = 80\n   Q50-INF = 5\n") +
           Object("B", "ZONE",
                  "   AREA = 100\n   AREA-SUR-EXT = 30\n   Q50-INF = 10\n   MULTIPLIER = 2\n")));
  COMPLIANCE &compliance = project.compliances.front();
  compliance.fCalcInf(defaults, tables, project.ruvo);
  // (5 x 80 + 10 x 60) / 140
  EXPECT_EQ(project.ruvo.ObjectAt(1).keys.at("Q50-INF-AVE").Text(), "7.14286");

  // Without zones the total surface is 0, and the average is stored as 0 instead of the result of
  // a division by zero.
  PROJECT empty;
  Read(empty, WriteInput(GeneralAndCompliance()));
  empty.compliances.front().fCalcInf(defaults, tables, empty.ruvo);
  EXPECT_EQ(empty.ruvo.ObjectAt(1).keys.at("Q50-INF-AVE").Text(), "0");
}

} // namespace
