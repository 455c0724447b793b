// Inputs whose tree cannot be built, and a definitions file without its seal,
// end the run with exit code 1.
#include <string>

#include "project_test_support.h"

#include "files/textfile.h"

namespace {

using project_test::BrickAndClearGlass;
using project_test::ConsoleOnStderr;
using project_test::FixturePath;
using project_test::GeneralAndCompliance;
using project_test::Object;
using project_test::ProjectTest;
using project_test::ReadFile;
using project_test::WriteFile;

// One row of the parent check. The last object in the text is the one with nothing to attach to,
// and the message is the exact end expected of the log, written with plain line feeds.
struct Orphan {
  const char *label;
  std::string objects; // after GENERAL and COMPLIANCE
  const char *message;
};

// An exterior wall takes windows and doors, so a bridge placed after it fails for want of the
// opening itself and not because of the wall's type.
const std::string kExterior = "   TYPE = EXTERIOR\n";
// A ground wall refuses windows, so a window bridge behind it can find no WINDOW to belong to.
const std::string kGround = "   TYPE = GROUND\n";

// The builder attaches an object to the latest suitable parent read before it, so the order of
// objects in the input decides the tree. An object without such a parent ends the run, unlike an
// opening on an unsuitable wall, which is skipped with a warning.
TEST_F(ProjectTest, ComponentWithoutAParentStopsNamingIt) {
  const std::string system = Object("S", "HVAC-SYSTEM");
  const std::string zone = Object("Z", "ZONE");
  // A new system also drops the current zone: in the third row a zone exists, but it belongs to
  // the first system, so the wall after the second system has no parent. In the same way the last
  // bridge row has a window on its wall, which does not serve as the parent of a door bridge.
  const Orphan orphans[] = {
      {"zone before any system", Object("Lost zone", "ZONE"),
       "ERROR: ZONE \"Lost zone\" has no HVAC-SYSTEM before it to belong to\n"},
      {"wall before any zone", system + Object("Lost wall", "WALL"),
       "ERROR: WALL \"Lost wall\" has no ZONE before it to belong to\n"},
      {"wall before the zones of a new system",
       system + zone + system + Object("Lost wall", "WALL"),
       "ERROR: WALL \"Lost wall\" has no ZONE before it to belong to\n"},
      {"fan before any zone", system + Object("Lost fan", "FAN"),
       "ERROR: FAN \"Lost fan\" has no ZONE before it to belong to\n"},
      {"window before any wall", system + zone + Object("Lost window", "WINDOW"),
       "ERROR: WINDOW \"Lost window\" has no WALL before it to belong to\n"},
      {"door before any wall", system + zone + Object("Lost door", "DOOR"),
       "ERROR: DOOR \"Lost door\" has no WALL before it to belong to\n"},
      {"wall bridge before any wall", system + zone + Object("Lost edge", "WALL-TM-BRIDGE"),
       "ERROR: WALL-TM-BRIDGE \"Lost edge\" has no WALL before it to belong to\n"},
      {"window bridge before any window",
       system + zone + Object("W", "WALL", kExterior) + Object("Lost reveal", "WINDOW-TM-BRIDGE"),
       "ERROR: WINDOW-TM-BRIDGE \"Lost reveal\" has no WINDOW before it to belong to\n"},
      {"window bridge on a wall that takes no windows",
       system + zone + Object("W", "WALL", kGround) + Object("Lost reveal", "WINDOW-TM-BRIDGE"),
       "ERROR: WINDOW-TM-BRIDGE \"Lost reveal\" has no WINDOW before it to belong to\n"},
      {"door bridge before any door",
       system + zone + Object("W", "WALL", kExterior) + Object("Window", "WINDOW") +
           Object("Lost reveal", "DOOR-TM-BRIDGE"),
       "ERROR: DOOR-TM-BRIDGE \"Lost reveal\" has no DOOR before it to belong to\n"},
      {"solar system before any generator", Object("Lost panels", "SES"),
       "ERROR: SES \"Lost panels\" has no DHW-GENERATOR before it to belong to\n"},
      {"meter before any metered data", Object("Lost meter", "METER"),
       "ERROR: METER \"Lost meter\" has no METERED-DATA before it to belong to\n"},
  };
  for (const Orphan &orphan : orphans) {
    // The log left by the row before has to go, or its text could be taken for the result of this
    // row. Removing a file that does not exist does no harm here.
    std::remove(logPath.c_str());
    const std::string input =
        WriteInput(GeneralAndCompliance() + BrickAndClearGlass() + orphan.objects);
    // The statement runs in a child process, so nothing it changes in memory reaches this test.
    // The log file does survive the exit, and the message is checked there.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          PROJECT project;
          Read(project, input);
        },
        testing::ExitedWithCode(1), "")
        << orphan.label;
    const std::string log = ReadFile(logPath); // rewritten before the stop
    // The log file ends its lines with a carriage return and a line feed, so the expected message
    // is brought to that form before the comparison.
    const std::string tail = InsertCR(orphan.message);
    // This heading shows that the input was read and the run stopped while building the tree, not
    // at some earlier step.
    EXPECT_NE(log.find("Creating KORVAL Objects..."), std::string::npos) << orphan.label;
    // The message must be the very end of the log, so nothing may be written after it. The length
    // is tested first because the unsigned subtraction would wrap around for a log shorter than
    // the message.
    EXPECT_TRUE(log.size() >= tail.size() &&
                log.compare(log.size() - tail.size(), tail.size(), tail) == 0)
        << orphan.label << "\n"
        << log;
  }
}

TEST_F(ProjectTest, MeasureBeforeAnyGeneralStops) {
  // The measure stands in front of GENERAL in the text. With the two parts swapped it would find
  // its parent and the run would not stop here.
  const std::string input =
      WriteInput(Object("Lost measure", "IMPROVEMENT-MEASURE") + GeneralAndCompliance());
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        Read(project, input);
      },
      testing::ExitedWithCode(1),
      "ERROR: IMPROVEMENT-MEASURE \"Lost measure\" has no GENERAL before it to belong to\n$");
}

// In the words of the store's finding for too few objects, naming the input.
TEST_F(ProjectTest, InputWithoutGeneralOrComplianceStops) {
  const std::string general = Object("Project", "GENERAL", "   INTERFACE-VERSION = \"1.0\"\n");
  const std::string compliance = Object("Checks", "COMPLIANCE");
  const std::string noGeneral = WriteInput(compliance);
  // The text holds no line break, so the search in the log file further down works without
  // converting line ends.
  const std::string stop = "ERROR: At least 1 GENERAL needed in " + noGeneral;
  // The last argument is a regular expression, in which a dot in the input's path would match any
  // character. The path therefore goes through Literal, and the dollar sign is added outside it to
  // keep its meaning as the end of the output.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        Read(project, noGeneral);
      },
      testing::ExitedWithCode(1), project_test::Literal("\n" + stop + "\n") + "$");
  EXPECT_NE(ReadFile(logPath).find(stop), std::string::npos);
  const std::string noCompliance = WriteInput(general);
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        Read(project, noCompliance);
      },
      testing::ExitedWithCode(1),
      project_test::Literal("\nERROR: At least 1 COMPLIANCE needed in " + noCompliance + "\n") +
          "$");
}

TEST_F(ProjectTest, UnsealedDefinitionsStopWithoutRewritingTheLog) {
  const std::string unsealed = TestFile("_unsealed.csv");
  WriteFile(unsealed, ReadFile(FixturePath("korvalie.csv")));
  const std::string input = WriteInput(GeneralAndCompliance());
  // Init is called directly because Read takes no path for the definitions file, and this test has
  // to pass its own.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        project.Init(unsealed, input, 0, defaults, tables, activity, unloaded, guide, "NORMAL");
      },
      testing::ExitedWithCode(1),
      "  OK!\n\nERROR: KORVALIE Matrix is corrupted. Please reinstall KORVALIE \n$");
  // The stop comes before the log is written, whereas a stop during the building of the tree
  // leaves its message in the file.
  EXPECT_EQ(ReadFile(logPath), "");
}

TEST_F(ProjectTest, ProcessedModelRunWritesTheGivenKeywordsAndStops) {
  const std::string input = CopyInput("tree.inp");
  const std::string model = TestFile("_BDL.inp");
  // A model file from an earlier run would let the checks below succeed without anything having
  // been written.
  std::remove(model.c_str());
  // Both members are set before Read because the model is written during the reading. Exit code 1
  // is the normal end of such a run: the output closes with OK and holds no error after it.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        PROJECT project;
        project.processedModelFile = model;
        project.writeProcessedModel = true;
        Read(project, input);
      },
      testing::ExitedWithCode(1), "Creating KORVAL Objects.*OK\n$");
  const std::string written = ReadFile(model);
  EXPECT_NE(written.find("\"Office window\" = WINDOW   \r\n"), std::string::npos);
  // The keyword is padded to a fixed width: MULTIPLIER has 10 characters and is followed by 40
  // spaces, so the text before the equals sign has 50 besides the indent of three.
  EXPECT_NE(written.find("   MULTIPLIER" + std::string(40, ' ') + " = 2\r\n"), std::string::npos);
  EXPECT_EQ(written.find("NET-AREA"), std::string::npos); // a default, not given
  // Every object is written, the one made in code too.
  EXPECT_NE(written.find("\"Recommendation Project\" = REC-PROJECT   \r\n   ..\r\n"),
            std::string::npos);
}

} // namespace
