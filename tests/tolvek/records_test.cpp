/*
 * Loads small inputs generated from lists of class words and checks the records that the project
 * builds from them. Input joins the texts made by Object, Load turns them into the project's
 * record lists, and ExpectHeader compares a record's indexes with the expected Header. Further
 * tests cover an object that stays in the store without a record, and inputs whose order or
 * content makes loading exit with an error.
 */
#include "tolvek_test_support.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Objects of the input by class word, each with the keywords its class requires.
std::string Object(const std::string &name, const std::string &cls) {
  std::string text = "\"" + name + "\" = " + cls + "\n";
  if (cls == "GENERAL")
    text += "  CENGINE-VAL = KORVALIE\n  CHECK-DEFAULTS = x\n  CHECK-TABLES = y\n";
  if (cls == "CHECK1")
    text += "  KG-CO2-ACT/M2 = 1\n  KWH-PRIM-ACT/M2 = 2\n";
  if (cls == "BUILDING-DATA")
    text += "  ANALYSIS = ACTUAL\n";
  return text + "  ..\n";
}

// Names follow the position in the list, so "O2" is the third object and has store index 2. The
// error messages expected below rely on this.
std::string Input(const std::vector<std::string> &classes) {
  std::string text;
  for (std::size_t i = 0; i < classes.size(); ++i)
    text += Object("O" + std::to_string(i), classes[i]);
  return text;
}

// index, ordinal, parentIndex, parentOrdinal, generalIndex, complianceIndex
struct Header {
  int index, ordinal, parentIndex, parentOrdinal, generalIndex, complianceIndex;
};

void ExpectHeader(const tolvek::PROJECTObject &record, const Header &want) {
  EXPECT_EQ(record.index, want.index);
  EXPECT_EQ(record.ordinal, want.ordinal);
  EXPECT_EQ(record.parentIndex, want.parentIndex);
  EXPECT_EQ(record.parentOrdinal, want.parentOrdinal);
  EXPECT_EQ(record.generalIndex, want.generalIndex);
  EXPECT_EQ(record.complianceIndex, want.complianceIndex);
}

} // namespace

using TolvekRecordsTest = TolvekStoreTest;

TEST_F(TolvekRecordsTest, ChecksAndTheirChildrenGetTheirHeaders) {
  Load(Input({"GENERAL", "COMPLIANCE", "CHECK1", "CHECK2", "CHECK2-HVAC", "CHECK2-HVAC", "CHECK3",
              "CHECK2", "CHECK2-HVAC", "CHECK2-ZONE", "CHECK2-DHW", "CHECK2-CHP"}));
  ASSERT_EQ(project.generals.size(), 1u);
  ExpectHeader(project.generals[0], {0, 0, 0, 0, 0, -1});
  // GENERAL and COMPLIANCE themselves carry complianceIndex -1; the checks after them carry 1, the
  // position of the COMPLIANCE object.
  ExpectHeader(project.compliances[0], {1, 0, 0, 0, 0, -1});
  ExpectHeader(project.check1s[0], {2, 0, 0, 0, 0, 1});
  ASSERT_EQ(project.check2s.size(), 2u);
  ExpectHeader(project.check2s[0], {3, 0, 0, 0, 0, 1});
  ASSERT_EQ(project.check2s[0].hvacs.size(), 2u);
  // index counts all objects of the input and ordinal counts within one list, so the second
  // CHECK2-HVAC has 5 and 1. The parent fields are expected to be 0 for children of a CHECK2;
  // nesting in its lists is what links them.
  ExpectHeader(project.check2s[0].hvacs[0], {4, 0, 0, 0, 0, 1});
  ExpectHeader(project.check2s[0].hvacs[1], {5, 1, 0, 0, 0, 1});
  ExpectHeader(project.check3s[0], {6, 0, 0, 0, 0, 1});
  // The second CHECK2 starts its own lists, ordinals from 0 again.
  ExpectHeader(project.check2s[1], {7, 1, 0, 0, 0, 1});
  ASSERT_EQ(project.check2s[1].hvacs.size(), 1u);
  ExpectHeader(project.check2s[1].hvacs[0], {8, 0, 0, 0, 0, 1});
  ExpectHeader(project.check2s[1].zones.at(0), {9, 0, 0, 0, 0, 1});
  ExpectHeader(project.check2s[1].dhws.at(0), {10, 0, 0, 0, 0, 1});
  ExpectHeader(project.check2s[1].chps.at(0), {11, 0, 0, 0, 0, 1});
  EXPECT_EQ(project.generalIndex, 0);
  EXPECT_EQ(project.complianceIndex, 1);

  project.Reset();
  EXPECT_TRUE(project.generals.empty() && project.compliances.empty() && project.check1s.empty() &&
              project.check2s.empty() && project.check3s.empty());
  EXPECT_EQ(project.store.objects.size(), 12u); // the store stays loaded
}

TEST_F(TolvekRecordsTest, SystemsJoinTheBuildingDataBeforeThem) {
  // The second GENERAL is object 6, so the BUILDING-DATA after it is object 7 and its systems are
  // 8 and 9. Unlike the children of a CHECK2, these systems carry their parent's index and
  // ordinal: 2 and 0, then 7 and 1.
  Load(Input({"GENERAL", "COMPLIANCE", "BUILDING-DATA", "HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA",
              "HVAC-SYSTEM-DATA", "GENERAL", "BUILDING-DATA", "HVAC-SYSTEM-DATA",
              "HVAC-SYSTEM-DATA"}));
  ASSERT_EQ(project.buildingData.size(), 2u);
  const auto &first = project.buildingData[0].hvacSystems;
  const auto &second = project.buildingData[1].hvacSystems;
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(second.size(), 2u);
  for (int k = 0; k < 3; ++k)
    ExpectHeader(first[k], {3 + k, k, 2, 0, 0, 1});
  // Records after the second GENERAL carry its index.
  ExpectHeader(project.buildingData[1], {7, 1, 0, 0, 6, 1});
  for (int k = 0; k < 2; ++k)
    ExpectHeader(second[k], {8 + k, k, 7, 1, 6, 1});
  EXPECT_EQ(project.generalIndex, 6);
  ExpectHeader(project.generals[1], {6, 1, 0, 0, 6, -1});
}

TEST_F(TolvekRecordsTest, AnObjectOfAClassAboveFourteenGetsNoRecord) {
  // The sample definitions with one more class at position 15.
  std::ifstream in(TOLVEK_SOURCE_DIR "/data/csv/tolvek.csv", std::ios::binary);
  std::stringstream definitions;
  // The added row needs the copied file to end with a line end. An unreadable or empty source sets
  // the stream's fail bit, and then this row is not written either.
  definitions << in.rdbuf() << "C,1,15,EXTRA,-6666,-6666,Kept in the store only,\n";
  const std::string csv = dir + "extra.csv";
  // The temporary stream closes at the end of the statement, so the file is complete before Init
  // reads it.
  std::ofstream(csv, std::ios::binary) << definitions.str();
  project.store.Init(WriteInput(Input({"GENERAL", "EXTRA", "COMPLIANCE"})), csv);
  project.BuildRecords();
  ASSERT_EQ(project.store.objects.size(), 3u);
  EXPECT_EQ(project.store.objects[1].classindex, 15);
  EXPECT_EQ(project.generals.size(), 1u);
  ASSERT_EQ(project.compliances.size(), 1u);
  // Object 1, EXTRA, still takes a store index, hence 2 here, but it does not use up an ordinal.
  EXPECT_EQ(project.compliances[0].index, 2);
  EXPECT_EQ(project.compliances[0].ordinal, 0);
}

using TolvekRecordsDeathTest = TolvekStoreTest;

TEST_F(TolvekRecordsDeathTest, AMissingParentOrProjectObjectStopsNamingIt) {
  // Order decides, not presence: in the second case a CHECK2 does follow the CHECK2-ZONE, yet the
  // load stops.
  const struct {
    std::vector<std::string> classes;
    std::string message;
  } cases[] = {
      {{"GENERAL", "COMPLIANCE", "CHECK2-HVAC"},
       "ERROR: Input file has the CHECK2-HVAC object \"O2\" before any CHECK2 object"},
      {{"GENERAL", "COMPLIANCE", "CHECK2-ZONE", "CHECK2"},
       "ERROR: Input file has the CHECK2-ZONE object \"O2\" before any CHECK2 object"},
      {{"GENERAL", "HVAC-SYSTEM-DATA", "COMPLIANCE"},
       "ERROR: Input file has the HVAC-SYSTEM-DATA object \"O1\" before any BUILDING-DATA object"},
      {{"COMPLIANCE", "CHECK1"}, "ERROR: At least 1 GENERAL needed in " + dir + "case.inp"},
      {{"GENERAL", "CHECK1"}, "ERROR: At least 1 COMPLIANCE needed in " + dir + "case.inp"},
  };
  for (const auto &c : cases) {
    // The load runs in a child process, so its exit does not end the tests. Console output must go
    // to stderr first, because EXPECT_EXIT matches the message there.
    EXPECT_EXIT(
        {
          ConsoleOnStderr();
          Load(Input(c.classes));
        },
        testing::ExitedWithCode(1), Literal("\n" + c.message + "\n"))
        << c.message;
  }
}
