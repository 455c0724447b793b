// The sample activity library: the activities the building types need, each
// with its building type, and the standard values of every activity in step
// with the quantities they are made of.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The store's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "activity/activity_keywords.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "library/settings.h"

#include <gtest/gtest.h>

namespace {

const std::string kInstall = std::string(KORVAL_BINARY_DIR) + "/install/LUMBALib/";
constexpr int kMonths = 12;
constexpr std::array<int, kMonths> kDaysOfMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void LoadDevelopmentSettings() {
  LoadSettingsFile(std::string(KORVAL_SOURCE_DIR) + "/data/settings.ini");
}

// One activity table read through the layout table, by keyword name.
class ActivityValues {
public:
  ActivityValues(const PROJECTTables &library, const std::string &table)
      : library_(library), table_(table) {}

  std::vector<double> List(const char *keyword) const {
    const int row = Row(keyword);
    const int first = library_.Vint("CONF", row, 1);
    const int count = library_.Vint("CONF", row, 2);
    std::vector<double> values;
    for (int c = first; c < first + count; ++c)
      values.push_back(library_.Value(table_, 1, c));
    return values;
  }
  double Number(const char *keyword) const { return List(keyword).back(); }

private:
  static int Row(const char *keyword) {
    for (int row = 1; row <= kStandardActivityCount; ++row)
      if (std::string(StandardActivityAt(row).name) == keyword)
        return row;
    ADD_FAILURE() << keyword << " is no standard activity keyword";
    return 1;
  }
  const PROJECTTables &library_;
  std::string table_;
};

// The activities of the library, by their tables "A" + id.
std::vector<std::string> ActivityTables(const PROJECTTables &library) {
  std::vector<std::string> tables;
  for (int id = 1; id <= 100; ++id)
    if (library.Value("A" + std::to_string(id), 1, 1) != -5555)
      tables.push_back("A" + std::to_string(id));
  return tables;
}

} // namespace

// The activities a hotel, a hospital, a school, a shop and a sports centre
// are modelled with, each with the building type of the technical data sheet
// (51 retail to 75), and the three of the first examples under their ids.
TEST(ActivityLibrary, HoldsTheActivitiesOfTheBuildingTypes) {
  LoadDevelopmentSettings();
  PROJECTTables library;
  library.Init(kInstall + "ACTlibraryTab.lib", 1);
  PROJECTDefaults types;
  types.Init(kInstall + "ACTlibraryCod.lib", 1);
  struct Expected {
    int id;
    const char *what;
    int buildingType;
    double lux; // EN 12464-1
  };
  const Expected expected[] = {
      {1, "office", 53, 500},
      {2, "store", 51, 100},
      {3, "classroom", 64, 300},
      {4, "hotel bedroom", 56, 100},
      {5, "restaurant", 52, 200},
      {6, "commercial kitchen", 52, 500},
      {7, "circulation", 73, 100},
      {8, "toilets", 73, 200},
      {9, "plant room", 73, 200},
      {10, "storage", 55, 100},
      {11, "retail sales", 51, 300},
      {12, "sports hall", 67, 300},
      {13, "changing rooms", 67, 200},
      {14, "hospital ward", 57, 100},
      {15, "consulting room", 65, 500},
      {16, "lecture theatre", 59, 500},
      {17, "residential care bedroom", 57, 100},
  };
  for (const Expected &e : expected) {
    const std::string table = "A" + std::to_string(e.id);
    const ActivityValues values(library, table);
    EXPECT_EQ(types.Vint("dA" + std::to_string(e.id)), e.buildingType) << e.what;
    EXPECT_EQ(values.Number("LIGHT-ILLUM"), e.lux) << e.what;
  }
  // Every table as wide as the layout places its keywords: 29 lists of
  // twelve and 25 single values.
  const int last = library.Vint("CONF", kStandardActivityCount, 1) +
                   library.Vint("CONF", kStandardActivityCount, 2) - 1;
  EXPECT_EQ(last, 29 * kMonths + 25);
  for (const std::string &table : ActivityTables(library)) {
    EXPECT_NE(library.Value(table, 1, last), -5555) << table;
    EXPECT_EQ(library.Value(table, 1, last + 1), -5555) << table;
  }
}

// The monthly lists follow from the activity's density, rates and hours as
// the user overrides recompute them, so a user value of the same size
// changes nothing: people gain = density x metabolic rate x sensible share x
// occupied hours, design outdoor air = density x occupied hours x fresh-air
// rate, the average heating set point weighs the heating and the set-back
// set points by the system hours, the internal gain is equipment plus
// people. Hours stay inside the window of the month's days, the window's
// end after its start, and hot water follows the days of use.
TEST(ActivityLibrary, MonthlyValuesFollowFromTheActivitysQuantities) {
  LoadDevelopmentSettings();
  PROJECTTables library;
  library.Init(kInstall + "ACTlibraryTab.lib", 1);
  const std::vector<std::string> tables = ActivityTables(library);
  ASSERT_GE(tables.size(), 17u);
  for (const std::string &table : tables) {
    SCOPED_TRACE(table);
    const ActivityValues a(library, table);
    const double density = a.Number("OCCUPANCY-DENS");
    const double metabolic = a.Number("METABOLIC-RATE");
    const double peopleSensible = 1 - a.Number("OCCUP-PER-LAT") / 100;
    const double equipment = a.Number("EQUIPMENT-PW");
    const double equipmentSensible = 1 - a.Number("EQUP-PER-LAT") / 100;
    EXPECT_NEAR(a.Number("AE-PIG"),
                equipment * equipmentSensible + density * metabolic * peopleSensible, 1e-3);
    const std::vector<double> occupied = a.List("OCC-T-HOURS");
    const std::vector<double> system = a.List("SYS-T-HOURS");
    const std::vector<double> days = a.List("SYS-COOL-DAYS");
    const std::vector<double> heat = a.List("HEAT-SET-POINT");
    const std::vector<double> setBack = a.List("SB-SET-POINT");
    const std::vector<double> cool = a.List("COOL-SET-POINT");
    const std::vector<double> average = a.List("HEAT-SET-AVE");
    const std::vector<double> peopleGain = a.List("PERS-HG-SEN");
    const std::vector<double> equipmentGain = a.List("EQUP-HG-SEN");
    const std::vector<double> designAir = a.List("OA-FLOW-PERS-DES");
    const std::vector<double> hotWater = a.List("DHW");
    for (std::size_t m = 0; m < kMonths; ++m) {
      SCOPED_TRACE("month " + std::to_string(m + 1));
      const double monthHours = 24.0 * kDaysOfMonth[m];
      EXPECT_NEAR(peopleGain[m], density * metabolic * peopleSensible * occupied[m], 0.05);
      EXPECT_NEAR(equipmentGain[m], equipment * equipmentSensible * occupied[m], 0.05);
      EXPECT_NEAR(designAir[m], density * occupied[m] * a.Number("FRESH-AIR-RATE"), 0.05);
      EXPECT_NEAR(average[m],
                  (heat[m] * system[m] + setBack[m] * (monthHours - system[m])) / monthHours, 1e-3);
      EXPECT_NEAR(hotWater[m], a.Number("HOT-WATER-USE") * days[m], 1e-6);
      EXPECT_LE(setBack[m], heat[m]);
      EXPECT_LT(heat[m], cool[m]);
      EXPECT_LE(days[m], kDaysOfMonth[m]);
      const char *const windows[][3] = {{"OCC-T-START", "OCC-T-END", "OCC-T-HOURS"},
                                        {"LIGHT-T-START", "LIGHT-T-END", "LIGHT-T-HOURS"},
                                        {"SYS-T-START", "SYS-T-END", "SYS-T-HOURS"},
                                        {"SYS-HEAT-T-START", "SYS-HEAT-T-END", "SYS-HEAT-T-HOURS"}};
      for (const auto &window : windows) {
        const double start = a.List(window[0])[m];
        const double end = a.List(window[1])[m];
        EXPECT_GE(start, 0) << window[0];
        EXPECT_LT(start, end) << window[0];
        EXPECT_LE(end, 23) << window[1];
        EXPECT_LE(a.List(window[2])[m], (end - start + 1) * kDaysOfMonth[m]) << window[2];
      }
    }
  }
}
