// Building the component tree of a project from its input store.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "project_test_support.h"

namespace {

using project_test::Between;
using project_test::BrickAndClearGlass;
using project_test::FixturePath;
using project_test::GeneralAndCompliance;
using project_test::Object;
using project_test::ProjectTest;
using project_test::ReadFile;

using Header = std::array<std::int32_t, 8>;

// Every record of the tree by its object's name.
class HeaderMap {
public:
  // The walk follows the ownership of the records, from system to zone to wall to opening to
  // bridge, because a child is held in its parent's list and not in one list of the project. A new
  // kind of record has to be added here, or its header stays out of the comparison.
  explicit HeaderMap(const PROJECT &project) : ruvo_(project.ruvo) {
    AddAll(project.constructions);
    AddAll(project.glasses);
    AddAll(project.activities);
    AddAll(project.generals);
    AddAll(project.compliances);
    // The generals themselves were added above. This second pass takes the measures they own.
    for (const GENERAL &general : project.generals)
      AddAll(general.measures);
    for (const DHW_GENERATOR &generator : project.dhwGenerators) {
      Add(generator);
      AddAll(generator.solarSystems);
    }
    for (const METERED_DATA &data : project.meteredData) {
      Add(data);
      AddAll(data.meters);
    }
    for (const HVAC &hvac : project.hvacs) {
      Add(hvac);
      for (const ZONE &zone : hvac.zones) {
        Add(zone);
        AddAll(zone.fans);
        for (const WALL &wall : zone.walls) {
          Add(wall);
          AddAll(wall.bridges);
          for (const WINDOW &window : wall.windows) {
            Add(window);
            AddAll(window.bridges);
          }
          for (const DOOR &door : wall.doors) {
            Add(door);
            AddAll(door.bridges);
          }
        }
      }
    }
  }

  // The name is the key, so a second record of the same name would replace the first without
  // notice. The input of a test using this map needs unique names.
  std::map<std::string, Header> headers;

private:
  // A record does not supply the name here. It is looked up in the store through the object index,
  // which also shows that the index leads to the right object.
  void Add(const LUMBAObject &record) {
    headers[ruvo_.ObjectAt(record.ObjectIndex()).name] = record.pos;
  }
  // The lists hold different record types, hence the template. Each type only has to convert to
  // LUMBAObject, from which Add reads the header.
  template <typename Record> void AddAll(const std::vector<Record> &records) {
    for (const Record &record : records)
      Add(record);
  }
  // A reference and not a copy, so the project must outlive the use of Add, which here ends with
  // the constructor.
  const RUVO &ruvo_;
};

// As an example of a header, Office window has {15, 0, 13, 12, 11, 0, 0, 2}: store object 15, the
// first window of wall 13, in zone 12 of system 11. Brick is read before COMPLIANCE and keeps -1
// in the last place, while GENERAL at index 0 still gets the 2. Objects 25 to 27 are the opening
// and bridge objects refused by Meeting partition; they use up store indices but no ordinals, so
// Meeting east is object 28 with ordinal 1.
TEST_F(ProjectTest, TreeOfOneSystemWithTwoZonesGivesEveryRecordItsHeader) {
  PROJECT project;
  Read(project, CopyInput("tree.inp"));

  // object, ordinal, parent, grandparent, great-grandparent, parent's ordinal,
  // GENERAL, COMPLIANCE
  const std::map<std::string, Header> expected = {
      {"Project", {0, 0, 0, 0, 0, 0, 0, 2}},
      {"Brick", {1, 0, 0, 0, 0, 0, 0, -1}},
      {"Checks", {2, 0, 0, 0, 0, 0, 0, 0}},
      {"Insulate roof", {3, 0, 0, 0, 0, 0, 0, 2}},
      {"Clear", {4, 0, 0, 0, 0, 0, 0, 2}},
      {"Office use", {5, 0, 0, 0, 0, 0, 0, 2}},
      {"Boiler", {6, 0, 0, 0, 0, 0, 0, 2}},
      {"Roof panels", {7, 0, 6, 0, 0, 0, 0, 2}},
      {"Meters", {8, 0, 0, 0, 0, 0, 0, 2}},
      {"Main meter", {9, 0, 8, 0, 0, 0, 0, 2}},
      {"Sub meter", {10, 1, 8, 0, 0, 0, 0, 2}},
      {"System", {11, 0, 0, 0, 0, 0, 0, 2}},
      {"Office", {12, 0, 11, 0, 0, 0, 0, 2}},
      {"Office north", {13, 0, 12, 11, 0, 0, 0, 2}},
      {"Office north edge", {14, 0, 13, 12, 0, 0, 0, 2}},
      {"Office window", {15, 0, 13, 12, 11, 0, 0, 2}},
      {"Office window reveal", {16, 0, 15, 13, 0, 0, 0, 2}},
      {"Office window sill", {17, 1, 15, 13, 0, 0, 0, 2}},
      {"Office door", {18, 0, 13, 12, 11, 0, 0, 2}},
      {"Office door reveal", {19, 0, 18, 13, 0, 0, 0, 2}},
      {"Office floor", {20, 1, 12, 11, 0, 0, 0, 2}},
      {"Office floor edge", {21, 0, 20, 12, 0, 1, 0, 2}},
      {"Office fan", {22, 0, 12, 0, 0, 0, 0, 2}},
      {"Meeting", {23, 1, 11, 0, 0, 0, 0, 2}},
      {"Meeting partition", {24, 0, 23, 11, 0, 1, 0, 2}},
      {"Meeting east", {28, 1, 23, 11, 0, 1, 0, 2}},
      {"Meeting window", {29, 0, 28, 23, 11, 1, 0, 2}},
  };
  // Comparing the whole maps catches a record too many or too few as well as a wrong header.
  EXPECT_EQ(HeaderMap(project).headers, expected);
  EXPECT_EQ(project.generalIndex, 0);
  EXPECT_EQ(project.complianceIndex, 2);
  // The objects without a record stay in the store.
  EXPECT_EQ(project.ruvo.ObjectAt(30).name, "Note");
}

// A refused child does not end the run. The warnings appear in the order of the input, between the
// heading and the closing OK, and the child gets no record.
TEST_F(ProjectTest, OpeningsAndBridgesOfANonExternalWallAreSkippedWithAWarning) {
  PROJECT project;
  Read(project, CopyInput("tree.inp"));
  EXPECT_NE(Log().find("Creating KORVAL Objects..."
                       "\nWARNING: Attempt to add WINDOW Partition window to non-external "
                       "envelope Meeting partition"
                       "\nWARNING: Attempt to add DOOR Partition door to non-external "
                       "envelope Meeting partition"
                       "\nWARNING: Attempt to add WALL-TM-BRIDGE Partition edge to non-external "
                       "envelope Meeting partition OK\n"),
            std::string::npos)
      << Log();
  // Meeting is the second zone of the only system, and the partition is its first wall.
  const WALL &partition = project.hvacs[0].zones[1].walls[0];
  EXPECT_TRUE(partition.windows.empty());
  EXPECT_TRUE(partition.doors.empty());
  EXPECT_TRUE(partition.bridges.empty());
}

TEST_F(ProjectTest, OpeningAndBridgeChecksOfTheWallType) {
  struct Case {
    const char *type;
    const char *child;
    bool accepted;
  };
  // The rows show that the rule depends on both types: an exterior wall takes all three children,
  // a ground wall takes a bridge but no opening, and the ventilated wall refuses even the bridge.
  const Case cases[] = {
      {"EXTERIOR", "WINDOW", true},
      {"EXTERIOR", "DOOR", true},
      {"EXTERIOR", "WALL-TM-BRIDGE", true},
      {"GROUND", "WALL-TM-BRIDGE", true},
      {"GROUND", "WINDOW", false},
      {"GROUND", "DOOR", false},
      {"VENTILATED", "WALL-TM-BRIDGE", false},
      {"SAME-ZONE", "WINDOW", false},
  };
  for (const Case &c : cases) {
    // The log stream is shared by all runs in the process. Without clearing it, a warning from an
    // earlier row would spoil the check that an accepted child gives none.
    runlog::os.str("");
    PROJECT project;
    Read(project, WriteInput(GeneralAndCompliance() + BrickAndClearGlass() +
                             Object("S", "HVAC-SYSTEM") + Object("Z", "ZONE", "   AREA = 100\n") +
                             Object("W", "WALL", std::string("   TYPE = ") + c.type + "\n") +
                             Object("Child", c.child)));
    const WALL &wall = project.hvacs[0].zones[0].walls[0];
    // A child can land in one of three lists, so their sum tells whether it was taken at all,
    // without a separate check for each type.
    const std::size_t children = wall.windows.size() + wall.doors.size() + wall.bridges.size();
    EXPECT_EQ(children, c.accepted ? 1u : 0u) << c.type << " " << c.child;
    // The two sides must agree: no warning for an accepted child, and a warning for a refused one.
    // A child dropped silently would fail here.
    EXPECT_EQ(Log().find("WARNING: Attempt to add") == std::string::npos, c.accepted)
        << c.type << " " << c.child;
  }
}

TEST_F(ProjectTest, OneDotAfterEvery41Objects) {
  // With 40 objects in the input no dot appears, although the recommendation project made in code
  // brings the store to 41. With 82 objects there are two dots, after the 41st and the 82nd.
  for (const int objects : {40, 82}) {
    runlog::os.str("");
    std::string text = GeneralAndCompliance();
    // Counting starts at 2 because GENERAL and COMPLIANCE are already the first two objects.
    for (int i = 2; i < objects; ++i)
      text += Object("C" + std::to_string(i), "CONSTRUCTION", "   CM = ( 10, 10 )\n");
    PROJECT project;
    Read(project, WriteInput(text));
    ASSERT_EQ(project.ruvo.objects.size(), static_cast<std::size_t>(objects) + 1); // REC-PROJECT
    EXPECT_EQ(Between(Log(), "Creating KORVAL Objects...", " OK\n"), objects == 82 ? ".." : "")
        << objects;
  }
}

TEST_F(ProjectTest, RecommendationProjectIsMadeUnlessTheEpcTypeCodeIdIs1) {
  PROJECT rated;
  Read(rated, WriteInput(GeneralAndCompliance("EPC")));
  ASSERT_EQ(rated.ruvo.objects.size(), 3u);
  // The object made in code is appended behind the two read from the input, hence index 2.
  const BObject &made = rated.ruvo.ObjectAt(2);
  EXPECT_EQ(made.name, "Recommendation Project");
  EXPECT_EQ(made.classindex, 23);
  EXPECT_EQ(made.classname, "REC-PROJECT");
  EXPECT_EQ(rated.ruvo.Vnum(2, "REC-COUNT"), 0);
  // The quotation marks belong to the stored text, so they are part of the comparison.
  EXPECT_EQ(rated.ruvo.Vtext(2, "REC-NOTE"), "\"none\"");
  EXPECT_EQ(rated.recProjectIndex, 2);
  // The ordinal is 1 although there is no other such record, whereas the records kept in lists
  // count from 0. The last value is the index of COMPLIANCE, here 1.
  EXPECT_EQ(rated.recProject.pos, (Header{2, 1, 0, 0, 0, 0, 0, 1}));

  PROJECT unrated;
  Read(unrated, WriteInput(GeneralAndCompliance("NO-EPC")));
  EXPECT_EQ(unrated.ruvo.objects.size(), 2u);
  // Index 0 is held by GENERAL in this input, so the value can stand for having no recommendation
  // project.
  EXPECT_EQ(unrated.recProjectIndex, 0);
}

// The third and fourth arguments of Read are the cooling mode and the kind of run. Both end up as
// code words on the GENERAL object, so later steps can find them in the store.
TEST_F(ProjectTest, RunKindAndCoolingModeAreWrittenOnTheGeneralObject) {
  PROJECT reference;
  Read(reference, CopyInput("tree.inp"), "MIXED-MODE", "REF");
  EXPECT_EQ(reference.ruvo.Vcod(0, "NOT-TYPE"), "REF");
  EXPECT_EQ(reference.ruvo.Vcod(0, "COOL-SET-POINT-MODE"), "MIXED-MODE");
  EXPECT_EQ(reference.ruvo.Vcodid(0, "COOL-SET-POINT-MODE"),
            3); // 1 normal, 2 overheating, 3 mixed mode

  PROJECT actual;
  Read(actual, CopyInput("tree.inp"), "NORMAL");
  EXPECT_EQ(actual.ruvo.Vcod(0, "NOT-TYPE"), "NOT"); // as read

  PROJECT untouched;
  Read(untouched, CopyInput("tree.inp"), "");
  EXPECT_EQ(untouched.ruvo.Vcod(0, "COOL-SET-POINT-MODE"), "NORMAL"); // the default
  // The code word alone could not tell a default from the same word written by the run. The flag
  // shows that nothing was written.
  EXPECT_FALSE(untouched.ruvo.ObjectAt(0).keys.at("COOL-SET-POINT-MODE").Given());
}

TEST_F(ProjectTest, SetNotCaseWritesTheDecimalText) {
  PROJECT project;
  Read(project, CopyInput("tree.inp"));
  // The number is stored as text like any other keyword value, and the numeric reading is derived
  // from it, so both forms are checked.
  project.SetNotCase(5);
  EXPECT_EQ(project.ruvo.ObjectAt(0).keys.at("NOT-CASE").Text(), "5");
  EXPECT_EQ(project.ruvo.Vnum(0, "NOT-CASE"), 5);
}

TEST_F(ProjectTest, ResetEmptiesTheListsAndKeepsTheStore) {
  PROJECT project;
  Read(project, CopyInput("tree.inp"));
  project.writeProcessedModel = true;
  project.processedModelFile = "kept_BDL.inp";
  // The sizes are taken before Reset because the store has to come through it unchanged. Object 13
  // is the wall Office north.
  const std::size_t objects = project.ruvo.objects.size();
  const std::size_t keywords = project.ruvo.ObjectAt(13).keys.size();
  project.Reset();
  EXPECT_TRUE(project.hvacs.empty() && project.constructions.empty() && project.glasses.empty() &&
              project.coldGenerators.empty() && project.dhwGenerators.empty() &&
              project.chpGenerators.empty() && project.pvSystems.empty() &&
              project.solarCollectors.empty() && project.windGenerators.empty() &&
              project.activities.empty() && project.meteredData.empty() &&
              project.generals.empty() && project.compliances.empty() && project.recUsers.empty());
  // The request to write the model is withdrawn while the file name stays, so a caller who wants
  // the model again has to set the flag anew.
  EXPECT_FALSE(project.writeProcessedModel);
  EXPECT_EQ(project.processedModelFile, "kept_BDL.inp");
  EXPECT_EQ(project.ruvo.objects.size(), objects);
  EXPECT_EQ(project.ruvo.ObjectAt(13).keys.size(), keywords);
  EXPECT_FALSE(project.zulkeys.keysKORVAL.empty());

  // A second reading into the same project builds the same tree once.
  Read(project, CopyInput("tree.inp"));
  // One system with two zones is also the result of a single reading. If the second reading added
  // to the old lists, the counts would double.
  EXPECT_EQ(project.hvacs.size(), 1u);
  EXPECT_EQ(project.hvacs[0].zones.size(), 2u);
  EXPECT_EQ(project.zulkeys.keysKORVAL.size(), 8u);
}

TEST_F(ProjectTest, NamesListsTheTreeInItsOrder) {
  PROJECT project;
  Read(project, CopyInput("tree.inp"));
  // Capturing starts after Read so that the comparison covers the output of Names alone.
  testing::internal::CaptureStdout();
  project.Names();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), ReadFile(FixturePath("tree_names.txt")));
}

TEST_F(ProjectTest, NamesOfAProjectWithoutHvacSystemsStopsBeforeThem) {
  PROJECT project;
  Read(project,
       WriteInput(GeneralAndCompliance() + Object("Brick", "CONSTRUCTION", "   CM = ( 10, 10 )\n") +
                  Object("Use", "ACTIVITY")));
  // Brick and Use are store objects 2 and 3, behind GENERAL and COMPLIANCE, and these are the
  // numbers printed as Id. With no system in the project the listing ends after the activities.
  testing::internal::CaptureStdout();
  project.Names();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Brick Id: 2  1/1\nUse Id: 3  1/1\n");
}

} // namespace
