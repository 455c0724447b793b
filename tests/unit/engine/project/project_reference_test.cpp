// The rating's reference building: the services of a notional building read
// back replaced by the fixed reference services, on the sample definitions.
#include "project_test_support.h"

namespace {

using project_test::CurrentTestFile;
using project_test::Object;
using project_test::ReadFile;
using project_test::WriteFile;

// A notional efficiency table whose cells show their row and column, with
// more digits than six in the cells the reference building takes.
std::string EfficiencyTables() {
  // Row 4, column 4 becomes 4.0044567, so a wrong row or column shows in the value read. The cells
  // run row by row, and the loop limits have to agree with the "12 5" in the heading of the table.
  std::string cells;
  for (int row = 1; row <= 12; ++row)
    for (int column = 1; column <= 5; ++column)
      cells += " " + std::to_string(row) + ".00" + std::to_string(column) + "4567";
  return "1 1 Not_HVAC_Eff 12 5" + cells + "\n";
}

// Holds one object for each branch the tests check: a system without heating or cooling beside a
// served one, zones with NOT1, NOT2 and another light type, and a second hot water generator at
// the very end that starts without any keywords.
std::string NotionalBuilding(const int notCase) {
  return Object("KORVALIE-PROJECT-NOTIONAL", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n   ACT-NOT = NOT\n "
                "  NOT-CASE = " +
                    std::to_string(notCase) + "\n") +
         Object("Compliance", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n") +
         Object("Hot water", "DHW-GENERATOR", "   HEAT-GEN-TYPE = Dedicated hot water boiler\n") +
         Object("Idle system", "HVAC-SYSTEM", "   TYPE = No Heating or Cooling\n") +
         Object("Served system", "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   FREE-COOLING = NO\n") +
         Object("Zone one", "ZONE", "   AREA = 10\n   ACTIVITY = 1\n   LIGHT-TYPE = NOT1\n") +
         Object("Zone two", "ZONE", "   AREA = 10\n   ACTIVITY = 1\n   LIGHT-TYPE = NOT2\n") +
         Object("Zone three", "ZONE", "   AREA = 10\n   ACTIVITY = 1\n   LIGHT-TYPE = LED\n") +
         Object("Second hot water", "DHW-GENERATOR");
}

// Each test calls Read and then Reference on the same project, and looks at the objects left in
// its store. The efficiency table is written by the test itself, while the activities come from
// the sample installation.
class ProjectReference : public ::testing::Test {
protected:
  void SetUp() override {
    // The log stream is shared by the whole program, so text from an earlier test is cleared
    // before this one adds its own.
    runlog::os.str("");
    SetFileLog(CurrentTestFile(".log"));
    LoadSettingsFile(KORVAL_SOURCE_DIR "/data/settings.ini");
    const std::string tablesPath = CurrentTestFile("_tables.lib");
    WriteFile(tablesPath, EfficiencyTables());
    tables.Init(tablesPath, 1);
    activity.Init(KORVAL_BINARY_DIR "/install/LUMBALib/ACTlibraryTab.lib", 1);
  }

  // The number goes into the input as NOT-CASE, from where it later picks the column of the
  // efficiency table. Reading also writes to the log, which is not emptied here.
  void Read(const int notCase) {
    const std::string input = CurrentTestFile(".inp");
    WriteFile(input, NotionalBuilding(notCase));
    project.Init(KORVAL_BINARY_DIR "/install/csv/korvalie.csv", input, 1, defaults, tables,
                 activity, unloaded, guide, "MIXED-MODE", "REF");
  }

  int Find(const std::string &name) const {
    for (std::size_t i = 0; i < project.ruvo.objects.size(); ++i)
      if (project.ruvo.objects[i].name == name)
        return static_cast<int>(i);
    // After the recorded failure, index 0 keeps the callers on an existing object, so they do not
    // index outside the store.
    ADD_FAILURE() << "no object " << name;
    return 0;
  }
  // For keywords whose value is a code, such as a fuel or light type; the efficiencies are read
  // through Text, as the text stored for the number.
  std::string Code(const std::string &name, const std::string &keyword) const {
    return project.ruvo.Vcod(Find(name), keyword);
  }
  std::string Text(const std::string &name, const std::string &keyword) const {
    return project.ruvo.ObjectAt(Find(name)).keys.at(keyword).Text();
  }

  // Neither defaults, unloaded nor guide is initialised in this class; they are passed on empty.
  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  PROJECT project;
};

TEST_F(ProjectReference, ServicesBecomeTheReferenceServices) {
  Read(4);
  project.Reference(defaults, tables, guide);

  EXPECT_EQ(Code("KORVALIE-PROJECT-NOTIONAL", "NOT-TYPE"), "REF");
  // Every system, served or not; efficiencies from rows 4 and 9, column
  // NOT-CASE, in six significant digits.
  for (const char *system : {"Idle system", "Served system"}) {
    // "Served system" starts with FREE-COOLING = NO and "Idle system" without the keyword, so YES
    // on both shows that an existing value is replaced and an absent one added.
    SCOPED_TRACE(system);
    EXPECT_EQ(Text(system, "COOL-SSEER"), "4.00446");
    EXPECT_EQ(Text(system, "HEAT-SSEFF"), "9.00446");
    EXPECT_EQ(Code(system, "FREE-COOLING"), "YES");
    EXPECT_EQ(Code(system, "FUEL-TYPE"), "Natural Gas");
    EXPECT_EQ(Code(system, "HEAT-SOURCE"), "LTHW boiler");
  }
  EXPECT_EQ(Code("Zone one", "LIGHT-TYPE"), "REF1");
  EXPECT_EQ(Code("Zone two", "LIGHT-TYPE"), "REF2");
  // LED is neither NOT1 nor NOT2 and still ends as REF2; only NOT1 leads to REF1.
  EXPECT_EQ(Code("Zone three", "LIGHT-TYPE"), "REF2");
  for (const char *generator : {"Hot water", "Second hot water"}) {
    SCOPED_TRACE(generator);
    EXPECT_EQ(Code(generator, "HEAT-GEN-TYPE"), "Dedicated hot water boiler");
    EXPECT_EQ(Code(generator, "FUEL-TYPE"), "Natural Gas");
  }
  EXPECT_TRUE(project.ruvo.errors.errors.empty());
  const std::string log = runlog::os.str();
  const std::string last = "OK\n\nUpdating building definition...";
  // Without this stop a shorter log would make the unsigned subtraction below wrap round, and
  // substr would throw. Only the end is compared, because the log still holds what reading wrote.
  ASSERT_GE(log.size(), last.size());
  EXPECT_EQ(log.substr(log.size() - last.size()), last);
}

// Same rows as before, but column 5: the cells 4.0054567 and 9.0054567 round to the values below.
TEST_F(ProjectReference, EfficiencyColumnIsTheNotCase) {
  Read(5);
  project.Reference(defaults, tables, guide);
  EXPECT_EQ(Text("Served system", "COOL-SSEER"), "4.00546");
  EXPECT_EQ(Text("Served system", "HEAT-SSEFF"), "9.00546");
}

TEST_F(ProjectReference, MissingTableWritesTheMissingCellMark) {
  Read(4);
  // The project was read with the full tables; just the call to Reference gets the empty ones, so
  // the mark shows that the efficiencies come from its own argument.
  PROJECTTables empty;
  project.Reference(defaults, empty, guide);
  EXPECT_EQ(Text("Served system", "COOL-SSEER"), "-5555");
  EXPECT_EQ(Text("Served system", "HEAT-SSEFF"), "-5555");
}

} // namespace
