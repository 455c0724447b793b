// Links of the solar air collectors to the walls that carry them and the
// zones they supply.
#include "project_test_support.h"

namespace {

using namespace project_test;

// Reads inputs against the collector test definitions. A zone's heating set
// points come from its activity: A20 and A1 20 C, A18 18 C, A21 by month.
class CollectorLinksTest : public ProjectTest {
protected:
  // The base class setup runs first, and the definitions file is then overwritten with the
  // collector fixture, so every test in this class reads its input against that file.
  void SetUp() override {
    ProjectTest::SetUp();
    WriteFile(definitions, ReadFile(FixturePath("collectors.csv")));
    // Works on the file written just above, so it has to follow the write; writing the file again
    // afterwards would replace the result.
    ZULD5::flibprotect(definitions.c_str(), SealSalt());
  }

  // Runs both halves of the linking on a project that has already been read: the walls fill the
  // wall keywords of each collector, the zones the supply keywords. Tests may call it again on the
  // same project.
  void Link(PROJECT &project) {
    project.fSC_WALL_connection(defaults, tables);
    project.fSC_ZONE_connection(defaults, tables);
  }

  // The value text of a keyword of the object with this name.
  static std::string Text(const PROJECT &project, const std::string &name,
                          const std::string &keyword) {
    // The first object with the name wins, so objects that a test looks up need distinct names.
    for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
      if (project.ruvo.objects[i].name == name)
        return project.ruvo.Vtext(static_cast<int>(i), keyword);
    // ADD_FAILURE is used because a fatal ASSERT cannot stand in a function that returns a value.
    // The empty text lets the caller carry on with the test already marked as failed.
    ADD_FAILURE() << "no object " << name;
    return std::string();
  }

  // Every link keyword of a collector, one line each.
  static std::string Links(const PROJECT &project, const std::string &collector) {
    std::string text;
    // The order of these keywords is the order of the lines in the expected text of the first
    // test, so the two have to change together.
    for (const char *keyword : {"WALL-N", "WALL-ID", "INWALL-AREA", "WALL-AREA", "ORIENTATION",
                                "INCLINATION", "ZONE-N", "ZONE-SUPPLY", "ZONE-SET-POINT"})
      text += std::string(keyword) + " = " + Text(project, collector, keyword) + "\n";
    return text;
  }
};

// The twelve months of one value.
std::string Months(const std::string &value) {
  // Builds the list in the spacing that the tests compare as text: Months("20") gives "{ 20, 20,
  // ... }" with twelve entries and no comma before the first.
  std::string text = "{ ";
  for (int m = 0; m < 12; ++m)
    text += (m ? ", " : "") + value;
  return text + " }";
}

// Each input built here puts the system ahead of its zones, and the zones ahead of their walls.
std::string Hvac(const std::string &multiplier = "1") {
  return Object("System", "HVAC-SYSTEM", "   MULTIPLIER = " + multiplier + "\n");
}

// The keywords are appended as raw input lines, so each needs its own line end; an empty text
// leaves a zone with just its area.
std::string Zone(const std::string &name, const std::string &keywords) {
  return Object(name, "ZONE", "   AREA = 100\n" + keywords);
}

// A wall carrying the collector "Panel".
std::string PanelWall(const std::string &name, const std::string &keywords) {
  // The gross area is fixed at 40, so a test that wants a certain WALL-AREA gets it through the
  // multiplier of the zone.
  return Object(name, "WALL", "   AREA = 40\n   SC-SYSTEM = YES\n   SC = \"Panel\"\n" + keywords);
}

const std::string kPanel = Object("Panel", "SOLAR-COLLECTOR");

TEST_F(CollectorLinksTest, TwoWallsAndTwoZonesOfOneSystem) {
  PROJECT project;
  Read(project, CopyInput("collectors.inp"));
  Link(project);
  // South: min(20, 15) x 1 x 2 = 30, gross 25 x 2; east: min(10, 12) x 2 x 1 = 20,
  // gross 12 x 2. The system's multiplier 3 enters neither. The west wall names
  // the collector but does not carry it.
  const std::string facade = "WALL-N = 2\n"
                             "WALL-ID = { 6, 9 }\n"
                             "INWALL-AREA = { 30, 20 }\n"
                             "WALL-AREA = { 50, 24 }\n"
                             "ORIENTATION = { 1, 3 }\n"
                             "INCLINATION = { 7, 4 }\n"
                             "ZONE-N = 2\n"
                             "ZONE-SUPPLY = 1\n"
                             "ZONE-SET-POINT = " +
                             Months("19.2") + "\n";
  EXPECT_EQ(Links(project, "Facade panel"), facade);
  // No wall or zone links to this collector. Its counts and supply are 0, but its monthly set
  // points keep values other than 0, unlike the unlinked "Panel" in ZoneShares, which reads 0 for
  // each month.
  EXPECT_EQ(Text(project, "Spare panel", "WALL-N"), "0");
  EXPECT_EQ(Text(project, "Spare panel", "ZONE-N"), "0");
  EXPECT_EQ(Text(project, "Spare panel", "ZONE-SUPPLY"), "0");
  EXPECT_EQ(Text(project, "Spare panel", "ZONE-SET-POINT"),
            "{ 16, 16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 17 }");

  // A second calculation of the same store starts the links afresh.
  const std::string spare = Links(project, "Spare panel");
  // If the links were appended to those of the first run, WALL-N would read 4 and each list would
  // double; the texts have to come out identical instead.
  Link(project);
  EXPECT_EQ(Links(project, "Facade panel"), facade);
  EXPECT_EQ(Links(project, "Spare panel"), spare);
}

TEST_F(CollectorLinksTest, AreaOnTheWallIsTheSmallerOfCollectorAndNetArea) {
  struct Case {
    const char *scArea;
    const char *inwallArea;
  };
  // The net area is 15 and the zone multiplier 2. A collector of 20 is cut to 15 and gives 30, one
  // of 10 gives 20, and the equal areas of 15 give 30. The gross area ignores the collector: 40 x
  // 2 = 80 in each case.
  for (const Case &c : {Case{"20", "{ 30 }"}, Case{"10", "{ 20 }"}, Case{"15", "{ 30 }"}}) {
    PROJECT project;
    Read(project,
         WriteInput(
             GeneralAndCompliance() + kPanel + Hvac() + Zone("Hall", "   MULTIPLIER = 2\n") +
             PanelWall("Wall", "   NET-AREA = 15\n   SC-AREA = " + std::string(c.scArea) + "\n")));
    Link(project);
    EXPECT_EQ(Text(project, "Panel", "WALL-N"), "1") << c.scArea;
    EXPECT_EQ(Text(project, "Panel", "INWALL-AREA"), c.inwallArea) << c.scArea;
    EXPECT_EQ(Text(project, "Panel", "WALL-AREA"), "{ 80 }") << c.scArea;
  }
}

// The class is the number of whole steps of 15 degrees in the pitch, plus 1: 14.9 stays in class
// 1, 15 opens class 2, 45 gives 3 + 1 = 4 and 180 gives 12 + 1 = 13.
TEST_F(CollectorLinksTest, InclinationClassPerFifteenDegrees) {
  std::string walls;
  for (const char *pitch : {"0", "14.9", "15", "45", "90", "180"})
    walls += PanelWall(std::string("Wall ") + pitch,
                       "   NET-AREA = 1\n   SC-AREA = 1\n   PITCH = " + std::string(pitch) + "\n");
  PROJECT project;
  Read(project, WriteInput(GeneralAndCompliance() + kPanel + Hvac() + Zone("Hall", "") + walls));
  Link(project);
  EXPECT_EQ(Text(project, "Panel", "WALL-N"), "6");
  EXPECT_EQ(Text(project, "Panel", "INCLINATION"), "{ 1, 1, 2, 4, 7, 13 }");
  // None of these walls states an orientation, and each gets 9 whatever its pitch, the upright one
  // at 90 degrees included.
  EXPECT_EQ(Text(project, "Panel", "ORIENTATION"), "{ 9, 9, 9, 9, 9, 9 }");
}

// ZONE-SUPPLY is the sum of the shares, and each month's set point is the sum of share x set point
// divided by that sum. With a sum of 0 the division is left out, so the result is 0 and not an
// invalid number.
TEST_F(CollectorLinksTest, ZoneShares) {
  struct Case {
    const char *what;
    std::string zones;
    const char *zoneN;
    const char *supply;
    std::string setPoint;
  };
  const std::string twenty = "   ACTIVITY = 20\n";
  // In the last case the first month has 21 C in the hall and 20 C in the lobby: (0.5 x 21 + 0.25
  // x 20) / 0.75 = 20.6667. The results are compared as text, hence the six significant digits.
  const Case cases[] = {
      {"the same collector listed twice makes two links",
       Zone("Hall", "   SC-SYSTEM = YES\n   SC = { \"Panel\", \"Panel\" }\n"
                    "   SC-SUPPLY = { 0.25, 0.5 }\n" +
                        twenty),
       "2", "0.75", Months("20")},
      {"shares summing to 0 keep the plain sums",
       Zone("Hall", "   SC-SYSTEM = YES\n   SC = { \"Panel\" }\n   SC-SUPPLY = { 0 }\n" + twenty) +
           Zone("Lobby",
                "   SC-SYSTEM = YES\n   SC = { \"Panel\" }\n   SC-SUPPLY = { 0 }\n" + twenty),
       "2", "0", Months("0")},
      {"a zone that takes air from no collector links nothing",
       Zone("Hall", "   SC-SYSTEM = YES\n   SC-SUPPLY = { 0.5 }\n" + twenty), "0", "0",
       Months("0")},
      {"a zone that does not take air from collectors links nothing",
       Zone("Hall", "   SC-SYSTEM = NO\n   SC = { \"Panel\" }\n   SC-SUPPLY = { 0.5 }\n" + twenty),
       "0", "0", Months("0")},
      {"monthly set points are weighted month by month",
       Zone("Hall", "   SC-SYSTEM = YES\n   SC = { \"Panel\" }\n   SC-SUPPLY = { 0.5 }\n"
                    "   ACTIVITY = 21\n") +
           Zone("Lobby",
                "   SC-SYSTEM = YES\n   SC = { \"Panel\" }\n   SC-SUPPLY = { 0.25 }\n" + twenty),
       "2", "0.75",
       "{ 20.6667, 20.6667, 20.6667, 19.3333, 19.3333, 19.3333, 16.6667, 16.6667, "
       "16.6667, 19.3333, 20.6667, 21.3333 }"},
  };
  for (const Case &c : cases) {
    PROJECT project;
    Read(project, WriteInput(GeneralAndCompliance() + kPanel + Hvac() + c.zones));
    Link(project);
    EXPECT_EQ(Text(project, "Panel", "ZONE-N"), c.zoneN) << c.what;
    EXPECT_EQ(Text(project, "Panel", "ZONE-SUPPLY"), c.supply) << c.what;
    EXPECT_EQ(Text(project, "Panel", "ZONE-SET-POINT"), c.setPoint) << c.what;
    // No input here has a wall, so the wall half of the linking must leave the count at 0.
    EXPECT_EQ(Text(project, "Panel", "WALL-N"), "0") << c.what;
  }
}

TEST_F(CollectorLinksTest, BadLinksStopNamingTheObject) {
  struct Case {
    const char *what;
    std::string objects;
    std::string message;
    // Only the last case replaces this default, with a library whose set points hold 3 values
    // where 12 are needed.
    const char *activities = "activities.lib";
  };
  const std::string twenty = "   ACTIVITY = 20\n";
  const Case cases[] = {
      {"a carrying wall that names no collector",
       Zone("Hall", "") + Object("Bare wall", "WALL", "   AREA = 10\n   SC-SYSTEM = YES\n"),
       "\nERROR: WALL \"Bare wall\" carries a solar air collector (SC-SYSTEM = YES), but its SC "
       "\"\" names no SOLAR-COLLECTOR\n"},
      {"fewer shares than collectors",
       Zone("Hall", "   SC-SYSTEM = YES\n   SC = { \"Panel\", \"Panel\" }\n"
                    "   SC-SUPPLY = { 0.5 }\n" +
                        twenty),
       "\nERROR: ZONE \"Hall\" lists 2 solar air collectors in SC, but only 1 values in "
       "SC-SUPPLY\n"},
      {"set points that are not twelve months",
       Zone("Hall", "   SC-SYSTEM = YES\n   SC = { \"Panel\" }\n   SC-SUPPLY = { 0.5 }\n"
                    "   ACTIVITY = 20\n"),
       "\nERROR: ZONE \"Hall\" takes air from solar air collectors, but its HEAT-SET-POINT holds 3 "
       "values, not 12\n",
       "activities_short.lib"},
  };
  for (const Case &c : cases) {
    // The cases share one log file, so it is removed first; otherwise the search below could find
    // text left by an earlier case.
    std::remove(logPath.c_str());
    const std::string input = WriteInput(GeneralAndCompliance() + kPanel + Hvac() + c.objects);
    // The statement runs in a child process that must end with exit code 1. EXPECT_EXIT matches
    // standard error only, which is why the console is sent there, and the closing "$" demands
    // that the message is the last thing printed.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          UseActivities(c.activities);
          PROJECT project;
          Read(project, input);
          Link(project);
        },
        testing::ExitedWithCode(1), Literal(c.message) + "$")
        << c.what;
    // The child's memory is gone by now, but its log file remains. The substring drops the first
    // and last character of the message, both line breaks, so just the line itself is searched
    // for.
    EXPECT_NE(ReadFile(logPath).find(c.message.substr(1, c.message.size() - 2)), std::string::npos)
        << c.what;
  }
}

} // namespace
