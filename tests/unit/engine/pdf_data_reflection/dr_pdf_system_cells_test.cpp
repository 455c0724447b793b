// The cell texts of the data reflection's systems and HVAC tables, from the
// store of small generated buildings, without a PDF; and the sample data
// those cells compare against.
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "dr_building.h"
#include "pdf_data_reflection/dr_pdf_system_cells.h"
#include "records/code_ids.h"
#include "store/sentinels.h"

#include <gtest/gtest.h>

namespace {

using namespace dr_building;
using Cells = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

// Adds nothing to ReportFixture. It names the suite for the generator tables and is the base of
// DrHvacCellsTest, so a helper added here reaches the HVAC tests as well.
class DrSystemCells : public ReportFixture {};

// Every keyword the hot-water cells may show, with texts of their own.
const Values kStoredGenerator = {
    {"HEAT-GEN-TYPE", "Dedicated hot water boiler"},
    {"FUEL-TYPE", "LPG"},
    {"DHW-GEN-SEFF", "0.86"},
    {"HVAC-SYSTEM-EFF", "0.93"},
    {"CHP", "NO"},
    {"STORE-SYSTEM", "YES"},
    {"STORE-VOL", "300"},
    {"STORE-INSULAT-THICK", "50"},
    {"STORE-INSULAT-TYPE", "FACTORY-INSULATED"},
    {"SEC-CIRCULATION", "YES"},
    {"SEC-CIRC-LOSS/M", "15"},
    {"SEC-PUMP-POWER", "0.12"},
    {"SEC-LOOP-LENGTH", "40"},
};

// The twelve cells run from the generator's name to SEC-LOOP-LENGTH. STORE-SYSTEM governs the last
// six: with NO they are all dashed, the circulation answer included, although SEC-CIRCULATION
// still holds YES. A volume of -6666 counts as not given and also dashes the insulation cell,
// whose own keywords are still set. The fourth cell comes from DHW-GEN-SEFF (0.86), except for the
// central heating boiler, where HVAC-SYSTEM-EFF (0.93) takes its place.
TEST_F(DrSystemCells, HotWaterStorageAndCirculation) {
  const struct Case {
    const char *what;
    // Only the keywords that differ from kStoredGenerator; an empty list tests the stored texts as
    // they stand.
    Values changes;
    Cells cells;
  } cases[] = {
      {"storage and circulation",
       {},
       {"Stored boiler", "Dedicated hot water boiler", "LPG", "0.86", "NO", "YES", "300",
        "50 (FACTORY-INSULATED)", "YES", "15", "0.12", "40"}},
      {"no storage hides the six rows, circulation YES or not",
       {{"STORE-SYSTEM", "NO"}},
       {"Stored boiler", "Dedicated hot water boiler", "LPG", "0.86", "NO", "NO", "-", "-", "-",
        "-", "-", "-"}},
      {"volume not given: volume and insulation rows only",
       {{"STORE-VOL", "-6666"}},
       {"Stored boiler", "Dedicated hot water boiler", "LPG", "0.86", "NO", "YES", "-", "-", "YES",
        "15", "0.12", "40"}},
      {"storage without circulation",
       {{"SEC-CIRCULATION", "NO"}},
       {"Stored boiler", "Dedicated hot water boiler", "LPG", "0.86", "NO", "YES", "300",
        "50 (FACTORY-INSULATED)", "NO", "-", "-", "-"}},
      {"the space-heating boiler shows the system's efficiency",
       {{"HEAT-GEN-TYPE", "Using Central Heating boiler"}, {"CHP", "YES"}},
       {"Stored boiler", "Using Central Heating boiler", "LPG", "0.93", "YES", "YES", "300",
        "50 (FACTORY-INSULATED)", "YES", "15", "0.12", "40"}},
  };
  for (const Case &c : cases) {
    // A fresh building for each case, so the changes of one case can't reach the next.
    Input in = Building();
    in.Add("Stored boiler", "DHW-GENERATOR", {"ACTIVATED = YES"});
    Read(in);
    // The full set goes in first and the case's changes second, because the later write has to
    // win. The index returned here stays valid for the second call, which changes keywords of the
    // same object.
    const int generator = With("Stored boiler", kStoredGenerator);
    With("Stored boiler", c.changes);
    EXPECT_EQ(DrHwsCells(Store(), generator), c.cells) << c.what;
  }
}

// Each table has its own limit, and the multiplier's prefix does not count towards it: "(12) "
// plus 39 characters makes a cell of 44. A limit applied to the whole text would leave only 34
// characters of the name and fail here.
TEST_F(DrSystemCells, NamesAreCutAfterTheMultiplier) {
  // 60 characters: "A" to "Z" twice, then "12345678".
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Longer than the largest limit below, 53, so each name really is cut. The suffixes " solar", "
  // array" and " turbine" start at character 61 and so never reach a cell, which is why the
  // expected texts can all be taken from longName.
  const std::string longName = alphabet + alphabet + "12345678";
  Input in = Building();
  in.Add(longName, "DHW-GENERATOR", {"ACTIVATED = YES"});
  in.Add(longName + " solar", "SES", {"AREA = 4", "MULTIPLIER = 12"});
  in.Add(longName + " array", "PVS", {"AREA = 10", "MULTIPLIER = 3"});
  in.Add(longName + " turbine", "WIND-GENERATOR", {"AREA = 3", "MULTIPLIER = 2"});
  Read(in);
  const int generator = ObjectNamed(longName);
  EXPECT_EQ(DrHwsCells(Store(), generator)[0], longName.substr(0, 53));
  // The solar table cuts two names differently: the system's own at 39 characters, ending in the
  // second "M", and its generator's at 42, ending in the second "P". The generator's name carries
  // no multiplier.
  const Cells solar = DrSesCells(Store(), ObjectNamed(longName + " solar"), generator);
  EXPECT_EQ(solar[0], "(12) " + longName.substr(0, 39));
  EXPECT_EQ(solar[1], longName.substr(0, 42));
  EXPECT_EQ(DrPvsCells(Store(), ObjectNamed(longName + " array"))[0],
            "(3) " + longName.substr(0, 32));
  EXPECT_EQ(DrWindCells(Store(), ObjectNamed(longName + " turbine"))[0],
            "(2) " + longName.substr(0, 39));
}

// Each keyword has a value of its own within its object, so a cell that reads the wrong keyword or
// stands in the wrong place shows up in the comparison.
TEST_F(DrSystemCells, SolarPhotovoltaicAndWindTexts) {
  Input in = Building();
  in.Add("Boiler", "DHW-GENERATOR", {"ACTIVATED = YES"});
  in.Add("Roof collectors", "SES",
         {"AREA = 6.5", "MULTIPLIER = 2", "SES-ORIENTATION = South-East", "SES-INCLINATION = 45",
          "SES-STORE-VOL = 200", "SES-PRE-HEAT-TYPE = Combined cylinder",
          "SES-CIRC-SYS = THERMOSIPHON"});
  // No MULTIPLIER is given, yet the cell reads "(1) Array": the prefix shows for single objects
  // too. AREA = 20 appears in no cell of this table; the size shown is KW-PK.
  in.Add("Array", "PVS",
         {"AREA = 20", "KW-PK = 2.75", "SES-ORIENTATION = West", "SES-INCLINATION = 30",
          "OVERSHADE-TYPE = Significant", "VENT-STRATEGY = Unventilated modules"});
  in.Add("Turbine", "WIND-GENERATOR",
         {"MULTIPLIER = 4", "TERRAIN-TYPE = Urban", "AREA = 12.6", "HUB-HEIGHT = 15", "POWER = 6"});
  Read(in);
  EXPECT_EQ(DrSesCells(Store(), ObjectNamed("Roof collectors"), ObjectNamed("Boiler")),
            (Cells{"(2) Roof collectors", "Boiler", "6.5", "South-East", "45", "200",
                   "Combined cylinder", "THERMOSIPHON"}));
  EXPECT_EQ(DrPvsCells(Store(), ObjectNamed("Array")),
            (Cells{"(1) Array", "2.75", "West", "30", "Significant", "Unventilated modules"}));
  EXPECT_EQ(DrWindCells(Store(), ObjectNamed("Turbine")),
            (Cells{"(4) Turbine", "Urban", "12.6", "15", "6"}));
}

// The eight cells start with the fuel, not with the generator's name. Shares are stored as
// fractions and shown times 100, so the 0.4 and 0.6 of the input read "40" and "60" where a case
// leaves them alone. The last two cells depend on TRIGENERATION: with NO they are dashed although
// COOL-SEER and BUILD-CHP-SCOOL are set.
TEST_F(DrSystemCells, ChpSharesInPerCent) {
  const struct Case {
    const char *what;
    // Set in the store after reading, over the values of the input below. A case therefore names
    // just the shares it changes.
    Values values;
    Cells cells;
  } cases[] = {
      // 0.5 x 100 = 50; 1/3 x 100 = 33.333... in six significant digits.
      {"halves and thirds",
       {{"BUILD-CHP-SHEAT", "0.5"}, {"BUILD-CHP-DHEAT", "0.333333333333"}},
       {"Biogas", "0.55", "50", "33.3333", "1.75", "NO", "-", "-"}},
      {"trigeneration",
       {{"TRIGENERATION", "YES"}, {"BUILD-CHP-SCOOL", "0.25"}},
       {"Biogas", "0.55", "40", "60", "1.75", "YES", "0.7", "25"}},
  };
  for (const Case &c : cases) {
    Input in = Building();
    in.Add("Engine room CHP", "CCHP-GENERATOR",
           {"FUEL-TYPE = Biogas", "HEAT-SEER = 0.55", "BUILD-CHP-SHEAT = 0.4",
            "BUILD-CHP-DHEAT = 0.6", "HEAT-POWER-RATIO = 1.75", "TRIGENERATION = NO",
            "COOL-SEER = 0.7", "BUILD-CHP-SCOOL = 0.3"});
    Read(in);
    EXPECT_EQ(DrChpCells(Store(), With("Engine room CHP", c.values)), c.cells) << c.what;
  }
}

// Every keyword an HVAC cell may show, with texts of their own.
const Values kStoredSystem = {
    {"HEAT-SOURCE", "LTHW boiler"},
    {"FUEL-TYPE", "Natural Gas"},
    {"HEAT-GEN-SEFF", "0.91"},
    {"CHP", "NO"},
    {"VARIABLE-SPEED-PUMP", "HEATING"},
    {"VARIABLE-SPEED-PUMP-TYPE", "SYSTEM-PRESSURE"},
    {"RADIANT-EFF", "0.8"},
    {"CHILLER-TYPE", "WATER-COOLED"},
    {"FUEL-TYPE-COOL", "Grid Supplied Electricity"},
    {"COOL-GEN-SEER", "3.5"},
    {"COOL-GEN-EER", "2.8"},
    {"MIXED-MODE", "YES"},
    {"HEAT-REC-SYSTEM", "Plate heat exchanger"},
    {"HEAT-REC-SEFF", "0.65"},
    {"HEAT-REC-VAR-EFF", "YES"},
    {"SFP", "1.8"},
    {"METERING", "0.95"},
    {"CEN-TIME-CTRL", "YES"},
    {"OPTIMUM-START", "NO"},
    {"ROOM-TIME-CTRL", "YES"},
    {"ROOM-TEMP-CTRL", "NO"},
    {"WEATHER-COMP", "YES"},
};

// Row indexes (from 0) of the groups of the HVAC table.
const std::vector<int> kHeatingRows = {2, 3, 4, 5};
// RADIANT-EFF. Row 6 before it, VARIABLE-SPEED-PUMP-TYPE, belongs to no group, because it depends
// on VARIABLE-SPEED-PUMP and not on whether the system heats.
const std::vector<int> kRadiantRow = {7};
// CHILLER-TYPE to MIXED-MODE.
const std::vector<int> kCoolingRows = {8, 9, 10, 11, 12};
// HEAT-REC-SYSTEM to SFP. They are dashed together by type, but "No Heat Recovery" dashes rows 14
// and 15 alone.
const std::vector<int> kRecoveryRows = {13, 14, 15, 16};
const std::vector<int> kMeteringRow = {17};
// CEN-TIME-CTRL to WEATHER-COMP. These indexes follow the order of kStoredSystem, so a keyword
// inserted there shifts each group after it.
const std::vector<int> kControlsRows = {18, 19, 20, 21, 22};

// CellsOf produces the actual cells and Expected the wanted ones, both from kStoredSystem. A test
// then states just the type, the rows that are dashed and the few texts that differ.
class DrHvacCellsTest : public DrSystemCells {
protected:
  // The cells of "System" with the stored texts, TYPE and the changes.
  Cells CellsOf(const std::string &type, const Values &changes = {},
                const std::string &epcType = "CERTIFICATE", const PROJECTTables *flags = nullptr) {
    // Read anew on each call, so that nothing set by an earlier call remains. The order below
    // matters: stored texts, then TYPE, then the changes, which may override either.
    Read(Building());
    const int system = With("System", kStoredSystem);
    With("System", {{"TYPE", type}});
    With("System", changes);
    With("Checks", {{"EPC-TYPE", epcType}});
    // Without flags of its own a test gets the fixture's tables. EPC-TYPE is set on "Checks",
    // which is passed beside the system because the controls rows depend on it.
    return DrHvacCells(Store(), flags ? *flags : tables, system, ObjectNamed("Checks"));
  }

  // The stored text of row r, or "-" for the rows listed.
  static Cells Expected(const std::string &type, const std::vector<std::vector<int>> &dashed,
                        const std::map<int, std::string> &other = {}) {
    // The name and type fill rows 0 and 1, and the stored texts follow in order.
    // VARIABLE-SPEED-PUMP is skipped since it has no row, which leaves 21 of the 22 texts and 23
    // cells in all. Without that skip each later index would be off by one.
    Cells cells = {"System", type};
    for (const auto &[keyword, text] : kStoredSystem)
      if (keyword != "VARIABLE-SPEED-PUMP")
        cells.push_back(text);
    // The one row that does not show its stored text: the cell turns the number into YES when it
    // is below 1.
    cells[17] = "YES"; // METERING 0.95
    for (const auto &rows : dashed)
      for (const int r : rows)
        cells[static_cast<std::size_t>(r)] = "-";
    // Applied last, so a text given here wins over both the stored text and a dash.
    for (const auto &[r, text] : other)
      cells[static_cast<std::size_t>(r)] = text;
    return cells;
  }
};

// The number behind each case is its type id. The cases sit on both sides of the limits: 6 and 7,
// 9 and 10 for the radiant row, 11 and 12, 25 and 26 for cooling and heat recovery. Type 26 cools
// without heating, so its heating rows are dashed while its cooling rows show.
TEST_F(DrHvacCellsTest, RowsByTypeId) {
  // The sample flags: every type but 1 and 26 heats; 12 to 28 cool. The
  // radiant row shows for 7 to 9 only, heat recovery for 5 and 12 to 25.
  const struct Case {
    const char *type;
    std::vector<std::vector<int>> dashed;
  } cases[] = {
      {"Central heating using water: floor heating",
       {kRadiantRow, kCoolingRows, kRecoveryRows}},                                          // 4
      {"Central heating with air distribution", {kRadiantRow, kCoolingRows}},                // 5
      {"Other local room heater - fanned", {kRadiantRow, kCoolingRows, kRecoveryRows}},      // 6
      {"Unflued radiant heater", {kCoolingRows, kRecoveryRows}},                             // 7
      {"Multiburner radiant heaters", {kCoolingRows, kRecoveryRows}},                        // 9
      {"Other local room heater - unfanned", {kRadiantRow, kCoolingRows, kRecoveryRows}},    // 10
      {"Flued forced-convection air heaters", {kRadiantRow, kCoolingRows, kRecoveryRows}},   // 11
      {"Single-duct VAV", {kRadiantRow}},                                                    // 12
      {"Split system", {kRadiantRow}},                                                       // 25
      {"Single room cooling system", {kHeatingRows, kRadiantRow, kRecoveryRows}},            // 26
      {"Unflued forced-convection air heaters", {kRadiantRow, kCoolingRows, kRecoveryRows}}, // 29
  };
  for (const Case &c : cases)
    EXPECT_EQ(CellsOf(c.type), Expected(c.type, c.dashed)) << c.type;
}

// METERING shows YES for the stored 0.95 and NO from 1 upwards. A system that neither heats nor
// cools loses its metering and controls rows but keeps row 6, the pump type. EPC-TYPE NONE dashes
// the controls and leaves metering alone.
TEST_F(DrHvacCellsTest, HeatRecoveryPumpsMeteringAndControls) {
  const std::string vav = "Single-duct VAV";
  const std::string radiators = "Central heating using water: radiators";
  const struct Case {
    const char *what;
    std::string type;
    Values changes;
    std::string epcType;
    Cells cells;
  } cases[] = {
      {"no heat recovery: its code word and SFP stay",
       vav,
       {{"HEAT-REC-SYSTEM", "No Heat Recovery"}},
       "CERTIFICATE",
       Expected(vav, {kRadiantRow, {14, 15}}, {{13, "No Heat Recovery"}})},
      {"constant-speed pumps",
       vav,
       {{"VARIABLE-SPEED-PUMP", "NO"}},
       "CERTIFICATE",
       Expected(vav, {kRadiantRow, {6}})},
      {"METERING 1",
       vav,
       {{"METERING", "1"}},
       "CERTIFICATE",
       Expected(vav, {kRadiantRow}, {{17, "NO"}})},
      {"METERING 1.2",
       vav,
       {{"METERING", "1.2"}},
       "CERTIFICATE",
       Expected(vav, {kRadiantRow}, {{17, "NO"}})},
      {"radiators: metering and controls",
       radiators,
       {},
       "CERTIFICATE",
       Expected(radiators, {kRadiantRow, kCoolingRows, kRecoveryRows})},
      {"no heating or cooling: no metering, no controls",
       "No Heating or Cooling",
       {},
       "CERTIFICATE",
       Expected("No Heating or Cooling", {kHeatingRows, kRadiantRow, kCoolingRows, kRecoveryRows,
                                          kMeteringRow, kControlsRows})},
      {"EPC-TYPE NONE: no controls", vav, {}, "NONE", Expected(vav, {kRadiantRow, kControlsRows})},
  };
  for (const Case &c : cases)
    EXPECT_EQ(CellsOf(c.type, c.changes, c.epcType), c.cells) << c.what;
}

TEST_F(DrHvacCellsTest, MissingFlagTablesNeitherHeatNorCool) {
  // Holds no tables, so neither flag can be found for type 12. Heat recovery, metering and
  // controls still show in the cells expected below, since they do not rest on these flags.
  const PROJECTTables none;
  const std::string vav = "Single-duct VAV";
  EXPECT_EQ(CellsOf(vav, {}, "CERTIFICATE", &none),
            Expected(vav, {kHeatingRows, kRadiantRow, kCoolingRows}));
}

TEST_F(DrHvacCellsTest, NameCutAt82) {
  // 83 characters with a different last one: a limit one too high would let the "X" through.
  const std::string name = std::string(82, 'N') + "X";
  Input in = Project();
  System(in, name);
  Zone(in, "Zone 1");
  Read(in);
  EXPECT_EQ(DrHvacCells(Store(), tables, ObjectNamed(name), ObjectNamed("Checks"))[0],
            std::string(82, 'N'));
}

// A keyword the object's class does not declare stops in the store's query,
// naming the object and the keyword.
TEST_F(DrSystemCells, UndeclaredKeywordStops) {
  Input in = Building();
  in.Add("Array", "PVS", {"AREA = 10"});
  Read(in);
  // EXPECT_EXIT runs the block in a child process and matches the pattern against its standard
  // error alone. The dup2 call sends standard output there too, so the message is found on
  // whichever stream it is written.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        DrWindCells(Store(), ObjectNamed("Array"));
      },
      testing::ExitedWithCode(1), "Array.* TERRAIN-TYPE is not a keyword of this object");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        DrHvacCells(Store(), tables, ObjectNamed("Fixture building"), ObjectNamed("Checks"));
      },
      testing::ExitedWithCode(1), "Fixture building.* TYPE is not a keyword of this object");
}

// ------------------------------------------------------------ sample data

class DrSystemsSampleData : public ReportFixture {};

TEST_F(DrSystemsSampleData, CodeIdsTheCellsCompare) {
  Input in = Building();
  in.Add("Boiler", "DHW-GENERATOR", {});
  Read(in);
  // Each code word set on an object of its class reads back with its id.
  for (const CodeWord &c : kDataReflectionPdfCodeIds) {
    const std::string classword = c.classword;
    const int object = classword == "HVAC-SYSTEM"     ? ObjectNamed("System")
                       : classword == "COMPLIANCE"    ? ObjectNamed("Checks")
                       : classword == "DHW-GENERATOR" ? ObjectNamed("Boiler")
                                                      : -1;
    // Fatal on purpose: a class without an object in this building gives -1, which must not go on
    // to ModKey as an index. A new class in the list needs a branch above and an object in the
    // input.
    ASSERT_GE(object, 0) << c.classword;
    Store().ModKey(object, c.keyword, c.word);
    EXPECT_EQ(Store().Vcodid(object, c.keyword), c.id) << c.keyword << " " << c.word;
  }
  // The word the hot-water list compares is the id the summary counts by.
  EXPECT_STREQ(kDhwActivated.word, "YES");
  EXPECT_EQ(kDhwActivated.id, 1);
}

TEST_F(DrSystemsSampleData, FlagTablesHaveOneColumnPerTypeId) {
  constexpr int kTypeIds = 29; // the code words of HVAC-SYSTEM TYPE
  Read(Building());
  const int system = ObjectNamed("System");
  Store().ModKey(system, "TYPE", "Unflued forced-convection air heaters");
  // Ties the constant to the code words: if this word's id is no longer 29, the test stops here
  // and the loops below don't run with a wrong count.
  ASSERT_EQ(Store().Vcodid(system, "TYPE"), kTypeIds);
  for (const char *table : {"tSYS_HEAT", "tSYS_COOL"}) {
    for (int type = 1; type <= kTypeIds; ++type) {
      const double flag = tables.Value(table, 1, type);
      EXPECT_TRUE(flag == 0 || flag == 1) << table << " " << type;
    }
    // One row: the column after the last is no cell, never the next row's.
    EXPECT_EQ(tables.Value(table, 1, kTypeIds + 1), kMissingValue) << table;
    EXPECT_EQ(tables.Value(table, 2, 1), kMissingValue) << table;
  }
}

} // namespace
