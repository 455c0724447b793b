// The services of a generated building: its HVAC systems, zones and hot-water
// generators made from an actual building and the notional tables, the
// back-up source lists left on the actual objects, and the written building
// read back and written again.
#include "generated_building_support.h"
#include "test_files.h"
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "common/runlog.h"
#include "object_kinds.h"
#include "project/PROJECT.h"
#include "zone/zone.h"

#include <gtest/gtest.h>

namespace {

using namespace generated_building;
using test_files::LoadDevelopmentSettings;
using test_files::ReadFile;
using test_files::WriteFile;

const std::string kSampleDefaults = kInstall + "LUMBALib/LUMBAIElibraryDef.lib";
const std::string kFixtures = std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/notional_services/";
const std::string kFixtureTables = kFixtures + "tables.lib";
const std::string kFixtureDefaults = kFixtures + "defaults.lib";
// The zones' activity values: the fixture's own activities for the fixture
// building, the sample library for the example.
const std::string kFixtureActivities = kFixtures + "activities.lib";
const std::string kSampleActivities = kInstall + "LUMBALib/ACTlibraryTab.lib";
const char *const kAbsent = "(absent)";

std::string WorkPath(const std::string &name) {
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/notional_services_tests/";
  std::filesystem::create_directories(dir);
  return dir + name;
}

// The sample defaults in development mode, where the fixture building's
// ACTIVITY object of id 0 keeps its own values (outside it they come from a
// table "A0" that no library holds). The seal line is left out: it seals the
// sample values alone.
std::string SampleDefaultsInDevelopmentMode() {
  std::istringstream sample(ReadFile(kSampleDefaults));
  std::string text;
  for (std::string line; std::getline(sample, line);)
    if (line.rfind("$,", 0) != 0)
      text += line + "\n";
  const std::string path = WorkPath("sample_defaults_development.lib");
  // a later line of the same name replaces the sample's 0
  WriteFile(path, text + "1 1 dDevelopment_Mode 1\n");
  return path;
}

// The fixture building with another floor area on its GENERAL object.
std::string FixtureWithArea(const std::string &area) {
  std::string text = ReadFile(kFixtures + "actual.inp");
  const std::string key = "   AREA = 500\n";
  return text.replace(text.find(key), key.size(), "   AREA = " + area + "\n");
}

int IndexOf(const RUVO &store, const std::string &name) {
  for (std::size_t i = 0; i < store.objects.size(); ++i)
    if (store.objects[i].name == name)
      return static_cast<int>(i);
  ADD_FAILURE() << "no object " << name;
  return 0;
}

// An actual building read into a project with its activity library, generated
// with NOT-CASE into the project's notional store and written as "<name>_not.inp".
class Generated {
public:
  PROJECT project;
  PROJECTDefaults defaults, unloaded;
  PROJECTTables tables, activity, guide;
  std::string written;

  Generated(const std::string &input, const std::string &name, const int notCase,
            const std::string &tablesPath, const std::string &defaultsPath,
            const std::string &activityPath = kFixtureActivities) {
    const std::string path = WorkPath(name + ".inp");
    WriteFile(path, input);
    SetFileLog(WorkPath(name + ".log"));
    LoadDevelopmentSettings();
    tables.Init(tablesPath, 1);
    defaults.Init(defaultsPath, 1);
    activity.Init(activityPath, 1);
    project.Init(kDefinitions, path, 1, defaults, tables, activity, unloaded, guide, "NORMAL");
    project.SetNotCase(notCase);
    written = WorkPath(name + "_not.inp");
    project.Notional(written, kDefinitions, defaults, tables);
  }

  const BObject &Made(const std::string &name) const {
    return project.ruvoNot.objects[IndexOf(project.ruvoNot, name)];
  }
  const BObject &Actual(const std::string &name) const {
    return project.ruvo.objects[IndexOf(project.ruvo, name)];
  }
};

// The keyword texts an object must hold; kAbsent for a keyword it must lack.
using Texts = std::vector<std::pair<std::string, std::string>>;

struct Expected {
  const char *name;
  Texts texts;
};

void ExpectTexts(const BObject &object, const Texts &texts) {
  for (const auto &[keyword, text] : texts)
    EXPECT_EQ(TextOf(object, keyword), text) << object.name << " " << keyword;
}

struct ServicesCase {
  int notCase;
  const char *area; // of the GENERAL object
  std::vector<Expected> objects;
};

// ------------------------------------------------------------ systems

// Radiators: two secondary sources of 0.25 each, the system's own electric
// heater the remaining 0.5.
const Texts kRadiatorLists = {
    {"BH-HEAT-SOURCE", "{ \"Direct or storage electric heater\", \"LTHW boiler\", \"Direct or "
                       "storage electric heater\" }"},
    {"BH-FUEL-TYPE", "{ \"Grid Supplied Electricity\", \"Oil\", \"Grid Supplied Electricity\" }"},
    {"BH-LOAD", "{ 0.25, 0.25, 0.5 }"}};
// The secondary boiler 0.6, the system's own heat pump the remaining 0.4; the
// later of the two CHP generators supplies 0.3 on biomass: 0.6 x 0.7, 0.4 x 0.7, 0.3.
const Texts kVavLists = {
    {"BH-HEAT-SOURCE",
     "{ \"LTHW boiler\", \"Heat pump (electric): air source\", \"LTHW boiler\" }"},
    {"BH-FUEL-TYPE", "{ \"Natural Gas\", \"Grid Supplied Electricity\", \"Biomass\" }"},
    {"BH-LOAD", "{ 0.42, 0.28, 0.3 }"}};
// One secondary boiler with 0.5, the system's own boiler the rest.
const Texts kInductionLists = {{"BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"LTHW boiler\" }"},
                               {"BH-FUEL-TYPE", "{ \"Natural Gas\", \"Natural Gas\" }"},
                               {"BH-LOAD", "{ 0.5, 0.5 }"}};
// No secondary source: the system's own (the defaults' boiler on natural gas) with the whole load.
const Texts kOwnSourceLists = {{"BH-HEAT-SOURCE", "{ \"LTHW boiler\" }"},
                               {"BH-FUEL-TYPE", "{ \"Natural Gas\" }"},
                               {"BH-LOAD", "{ 1 }"}};
const Texts kNoHeatRecovery = {
    {"HEAT-REC-SYSTEM", kAbsent}, {"HEAT-REC-SEFF", kAbsent}, {"HEAT-REC-VAR-EFF", kAbsent}};

Texts Join(std::vector<Texts> parts) {
  Texts all;
  for (const Texts &part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Fixture tables: rating efficiencies 1 + 0.1 x row + 0.01 x column, the others one value
// + 0.01 x column; fan power row 1 + 0.1 x column.
TEST(NotionalServices, SystemsTakeTheirRowsColumnsAndBackUpSources) {
  const Texts fixed = {{"HEAT-SOURCE", "LTHW boiler"},
                       {"FUEL-TYPE", "Natural Gas"},
                       {"FUEL-TYPE-COOL", "Grid Supplied Electricity"}};
  const ServicesCase cases[] = {
      {3,
       "500",
       {
           // group 1 without ventilation: cooling row 1, heating row 2 x 0 + 6
           {"Radiators", Join({kRadiatorLists,
                               kNoHeatRecovery,
                               {{"TYPE", "Central heating using water: radiators"},
                                {"COOL-SSEER", "1.13"},
                                {"HEAT-SSEFF", "1.63"},
                                {"MULTIPLIER", "1"}, // the set-up's, whatever the input gave
                                {"MIXED-MODE", "NO"},
                                {"FREE-COOLING", "NO"},
                                {"SFP", "1.3"},
                                {"METERING", "0.93"}}})},
           // mixed mode with ventilation 1: rows 1 + 4 and 1 + 9; heat recovery
           {"Mixed VAV", Join({kVavLists,
                               {{"TYPE", "Single-duct VAV"},
                                {"COOL-SSEER", "1.53"},
                                {"HEAT-SSEFF", "2.03"},
                                {"HEAT-REC-SYSTEM", "Heat pipes"},
                                {"HEAT-REC-SEFF", "0.63"},
                                {"HEAT-REC-VAR-EFF", "NO"},
                                {"MULTIPLIER", "1"},
                                {"MIXED-MODE", "YES"},
                                {"FREE-COOLING", "YES"}}})},
           // group 1 with ventilation 1.5 (taken as 1): heating row 2 x 1 + 6; 1.5 is no recovery
           {"Induction", Join({kInductionLists,
                               kNoHeatRecovery,
                               {{"COOL-SSEER", "1.13"}, {"HEAT-SSEFF", "1.83"}}})},
           // group 5, past the end of the ventilation table
           {"No system", Join({kOwnSourceLists,
                               kNoHeatRecovery,
                               {{"TYPE", "No Heating or Cooling"},
                                {"COOL-SSEER", "1.53"},
                                {"HEAT-SSEFF", "2.03"}}})},
       }},
      {5,
       "500",
       {
           // every source at 0.85: loads adding up to 1 give 0.85
           {"Radiators", Join({kRadiatorLists,
                               kNoHeatRecovery,
                               {{"COOL-SSEER", "4.05"},
                                {"HEAT-SSEFF", "0.85"},
                                {"SFP", "1.5"},
                                {"METERING", "0.95"}}})},
           {"Mixed VAV", Join({kVavLists,
                               {{"COOL-SSEER", "3.05"},
                                {"HEAT-SSEFF", "0.85"},
                                {"HEAT-REC-SYSTEM", "Thermal wheel"},
                                {"HEAT-REC-SEFF", "0.65"},
                                {"HEAT-REC-VAR-EFF", "YES"}}})},
           {"Induction", Join({kInductionLists,
                               kNoHeatRecovery,
                               {{"COOL-SSEER", "4.05"}, {"HEAT-SSEFF", "0.85"}}})},
           {"No system", Join({kOwnSourceLists, {{"COOL-SSEER", "4.05"}, {"HEAT-SSEFF", "0.85"}}})},
       }},
  };
  for (const ServicesCase &c : cases) {
    SCOPED_TRACE("NOT-CASE " + std::to_string(c.notCase));
    Generated generated(FixtureWithArea(c.area), "systems" + std::to_string(c.notCase), c.notCase,
                        kFixtureTables, kFixtureDefaults);
    for (const Expected &e : c.objects) {
      const BObject &system = generated.Made(e.name);
      EXPECT_EQ(system.classindex, 1);
      EXPECT_EQ(system.classname, "HVAC-SYSTEM");
      EXPECT_TRUE(system.lines.empty());
      ExpectTexts(system, fixed);
      ExpectTexts(system, e.texts);
    }
  }
}

// The back-up lists stay on the actual systems, the same after a second
// generated building; a system without secondary sources gets its own.
TEST(NotionalServices, BackUpListsStayOnTheActualObjects) {
  Generated generated(FixtureWithArea("500"), "backup", 3, kFixtureTables, kFixtureDefaults);
  const auto notLists = [](const Texts &lists) {
    Texts renamed;
    for (const auto &[keyword, text] : lists)
      renamed.emplace_back(keyword + "-NOT", text);
    return renamed;
  };
  const Expected actual[] = {
      {"Radiators", notLists(kRadiatorLists)},
      {"Mixed VAV", notLists(kVavLists)},
      {"Induction", notLists(kInductionLists)},
      {"Boiler", // a dedicated boiler keeps its sources, CHP or not
       {{"BH-HEAT-SOURCE-NOT", "{ \"LTHW boiler\" }"},
        {"BH-HEAT-GEN-TYPE-NOT", "{ \"Dedicated hot water boiler\" }"},
        {"BH-FUEL-TYPE-NOT", "{ \"LPG\" }"},
        {"BH-LOAD-NOT", "{ 1 }"}}},
      {"From heating", // the later CHP generator supplies 0.4 of the hot water
                       // its heat pump, then its own gas boiler, every one of the boiler's type
       {{"BH-HEAT-SOURCE-NOT",
         "{ \"Heat pump (electric): air source\", \"LTHW boiler\", \"LTHW boiler\" }"},
        {"BH-HEAT-GEN-TYPE-NOT", "{ \"Using Central Heating boiler\", \"Using Central Heating "
                                 "boiler\", \"Using Central Heating boiler\" }"},
        {"BH-FUEL-TYPE-NOT", "{ \"Grid Supplied Electricity\", \"Natural Gas\", \"Biomass\" }"},
        {"BH-LOAD-NOT", "{ 0.3, 0.3, 0.4 }"}}},
  };
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    for (const Expected &e : actual)
      ExpectTexts(generated.Actual(e.name), e.texts);
    ExpectTexts(generated.Actual("No system"), notLists(kOwnSourceLists));
    // the lists are written without a finding on the actual store
    EXPECT_TRUE(generated.project.ruvo.errors.errors.empty());
    EXPECT_TRUE(generated.project.ruvo.errors.warnings.empty());
    generated.project.ruvoNot.ClearObjects();
    generated.project.Notional(generated.written, kDefinitions, generated.defaults,
                               generated.tables);
  }
}

// A CHP system without a CHP generator stops at its fuel set-up (hvac tests);
// the back-up lists alone, made on a store that has lost its generators, take
// an empty fuel and share 0.
TEST(NotionalServices, ChpWithoutGeneratorAddsAnEmptySource) {
  Generated generated(FixtureWithArea("500"), "nochp", 3, kFixtureTables, kFixtureDefaults);
  RUVO &ruvo = generated.project.ruvo;
  for (BObject &object : ruvo.objects)
    if (object.classindex == kKindChpGenerator)
      object.classindex = 0;
  for (HVAC &hvac : generated.project.hvacs)
    hvac.fADJUST_BH_NOT(generated.defaults, generated.tables, ruvo, hvac.ObjectIndex());
  for (DHW_GENERATOR &generator : generated.project.dhwGenerators)
    generator.fADJUST_BH_NOT(generated.defaults, generated.tables, ruvo, generator.ObjectIndex());
  ExpectTexts(generated.Actual("Mixed VAV"),
              {{"BH-FUEL-TYPE-NOT", "{ \"Natural Gas\", \"Grid Supplied Electricity\", \"\" }"},
               {"BH-LOAD-NOT", "{ 0.6, 0.4, 0 }"}});
  ExpectTexts(generated.Actual("From heating"), {{"BH-LOAD-NOT", "{ 0.5, 0.5, 0 }"}});
  // the lists it starts from are the normalised ones on the actual system
  ExpectTexts(generated.Actual("Mixed VAV"),
              {{"BH-HEAT-SOURCE", "{ \"LTHW boiler\", \"Heat pump (electric): air source\" }"},
               {"BH-LOAD", "{ 0.6, 0.4 }"},
               {"HEAT-SSEFF", "1.15489"},      // 1 / (0.6 / 0.85 + 0.4 / 2.5)
               {"HEAT-GEN-SEFF", "1.23529"}}); // 1 / (0.6 / 0.9 + 0.4 / 2.8)
}

// ------------------------------------------------------------ hot-water generators

TEST(NotionalServices, HotWaterGeneratorsTakeTheStandardBoiler) {
  const Texts storage = {{"STORE-SYSTEM", "YES"},
                         {"STORE-INSULAT-TYPE", "LOOSE-JACKET"},
                         {"STORE-INSULAT-THICK", "35"}};
  const Texts noStorage = {{"STORE-VOL", kAbsent},
                           {"STORE-INSULAT-TYPE", kAbsent},
                           {"STORE-INSULAT-THICK", kAbsent},
                           {"SEC-CIRCULATION", kAbsent}};
  const Texts noCirculation = {{"SEC-LOOP-LENGTH", kAbsent},
                               {"SEC-CIRC-LOSS/M", kAbsent},
                               {"SEC-PUMP-POWER", kAbsent},
                               {"SEC-CIRC-TS", kAbsent}};
  const Texts rating = Join({{{"STORE-SYSTEM", "NO"},
                              {"HEAT-GEN-EFF", "0.63"}, // DHW_NOT_EFF column 3
                              {"BH-HEAT-GEN-EFF", kAbsent}},
                             noStorage,
                             noCirculation});
  const Texts boilerLists = {{"BH-LOAD", "{ 1 }"}, {"BH-FUEL-TYPE", "{ \"LPG\" }"}};
  const Texts fromHeatingLists = {{"BH-LOAD", "{ 0.3, 0.3, 0.4 }"},
                                  {"BH-HEAT-GEN-TYPE", "{ \"Using Central Heating boiler\", "
                                                       "\"Using Central Heating boiler\", "
                                                       "\"Using Central Heating boiler\" }"}};
  const ServicesCase cases[] = {
      {3,
       "500",
       {{"Boiler", Join({rating, boilerLists})},
        {"From heating", Join({rating, fromHeatingLists})},
        {"Instant", Join({rating, {{"BH-LOAD", "{ 0, 1 }"}}})},
        // no secondary source: its own source alone
        {"Unlisted",
         Join({rating, {{"BH-LOAD", "{ 1 }"}, {"BH-HEAT-SOURCE", "{ \"LTHW boiler\" }"}}})}}},
      // standard efficiency 0.9 for every source: 1 / sum of load / 0.9
      {5,
       "500",
       {{"Boiler", Join({storage,
                         boilerLists,
                         {{"STORE-VOL", "150"}, // not given: the default volume
                          {"SEC-CIRCULATION", "YES"},
                          {"SEC-LOOP-LENGTH", "40"},
                          {"SEC-CIRC-LOSS/M", "7.5"},
                          {"SEC-PUMP-POWER", "0.06"},
                          {"SEC-CIRC-TS", "NO"},
                          {"HEAT-GEN-EFF", "0.9"},
                          {"BH-HEAT-GEN-EFF", "{ 0.9 }"}}})},
        {"From heating", Join({storage,
                               noCirculation,
                               fromHeatingLists,
                               {{"STORE-VOL", "200"},
                                {"SEC-CIRCULATION", "NO"},
                                {"HEAT-GEN-EFF", "0.9"},
                                {"BH-HEAT-GEN-EFF", "{ 0.9, 0.9, 0.9 }"}}})},
        {"Instant", Join({noStorage,
                          noCirculation,
                          {{"STORE-SYSTEM", "NO"},
                           {"HEAT-GEN-EFF", "0.9"},           // 0.9 / (0 + 1)
                           {"BH-HEAT-GEN-EFF", "{ 0, 0.9 }"}, // share 0: efficiency 0
                           {"BH-LOAD", "{ 0, 1 }"}}})},
        // its own source alone, at the standard efficiency
        {"Unlisted", Join({noStorage,
                           noCirculation,
                           {{"HEAT-GEN-EFF", "0.9"},
                            {"BH-HEAT-GEN-EFF", "{ 0.9 }"},
                            {"BH-LOAD", "{ 1 }"},
                            {"BH-FUEL-TYPE", "{ \"Natural Gas\" }"},
                            {"BH-HEAT-GEN-TYPE", "{ \"Stand-alone water heater\" }"}}})}}},
  };
  for (const ServicesCase &c : cases) {
    SCOPED_TRACE("NOT-CASE " + std::to_string(c.notCase));
    Generated generated(FixtureWithArea(c.area), "dhw" + std::to_string(c.notCase), c.notCase,
                        kFixtureTables, kFixtureDefaults);
    for (const Expected &e : c.objects) {
      const BObject &generator = generated.Made(e.name);
      EXPECT_EQ(generator.classindex, 12);
      EXPECT_EQ(generator.classname, "DHW-GENERATOR");
      ExpectTexts(generator, {{"HEAT-GEN-TYPE", "Dedicated hot water boiler"},
                              {"FUEL-TYPE", "Natural Gas"},
                              {"CHP", kAbsent}});
      ExpectTexts(generator, e.texts);
    }
  }
}

// ------------------------------------------------------------ zones

// Fixture tables at the notional column c: occupancy-sensing power 0.1 c,
// permeability 10 + c (20 + c above the area default), efficacies 50 + c and
// 20 + c, fan powers row + 0.1 c, junctions 0.1 row + 0.01 c, ALPHA 0.1 c.
TEST(NotionalServices, ZonesTakeTheirColumnActivityAndVentilation) {
  const Texts byId = {{"LIGHT-ILLUM", kAbsent},
                      {"HEAT-SET-POINT", kAbsent},
                      {"DRIVER2A", kAbsent},
                      {"SERVICE-TYPE", kAbsent},
                      {"LIGHT-DISP-PW", kAbsent}};
  const Texts ratingLighting = {{"LIGHT-PHOTO-TYPE", kAbsent},   {"LIGHT-PH-BACK", kAbsent},
                                {"LAMP-BALLAST-EFF", kAbsent},   {"LIGHT-OUTPUT-RATIO", kAbsent},
                                {"LIGHT-CONTROL", "MANUAL"},     {"LIGHT-PARAS-PW", "0"},
                                {"LIGHT-CASE", "UNKNOWN"},       {"JNCT-ACCR-DETAIL", kAbsent},
                                {"JNCT-ACCR-DETAIL-MC", kAbsent}};
  const std::string accredited = "{ 1, 1, 1, 1, 1, 1, 1, 1 }";
  const Texts referenceLighting = {
      {"LIGHT-CONTROL", "BOTH"},        {"LIGHT-PHOTO-TYPE", "SWITCHING"},
      {"LIGHT-PH-BACK", "YES"},         {"LIGHT-CASE", "CHOSEN"},
      {"LIGHT-OUTPUT-RATIO", "1"},      {"LIGHT-TYPE", kAbsent},
      {"JNCT-ACCR-DETAIL", accredited}, {"JNCT-ACCR-DETAIL-MC", accredited}};
  const Texts always = {{"CONSTANT-ILLUM", "YES"}, {"LIGHT-TIME-SWITCH", "NO"}};
  const Texts officeSize = {{"ACTIVITY", "1"},
                            {"ACTIVITY-NAME", "\"Office\""},
                            {"AREA", "120"},
                            {"MULTIPLIER", "3"},
                            {"HEIGHT", "3.5"},
                            {"Q-V-TYPE", "Mechanical"}, // ventilated by its system
                            {"HEPA-FILTER", "YES"},
                            {"Q-V-FACILITY", "SEALED"},
                            {"VENT-FRACT-ON", "0.8"},
                            {"Q-PRIM-LI-MET", "YES"},
                            {"DHW-GENERATOR", "\"Boiler\""},
                            {"DHW-SYS-DIST", "LOCAL"},
                            {"VENT-MECH-EXH", "YES"},
                            {"VENT-MECH-EXH-ZUL", "REMOTE"},
                            {"Q-V-M-EXH", "0.8"},
                            {"VENT-ZONE-HVAC", "HVAC"},
                            {"SHELL-ASSUMED", "YES"}};
  // Activity 0: the values the zone took from its ACTIVITY object, the heating
  // set points as they stood before the quasi-continuous step and the display
  // lighting as given.
  const Texts customActivity = {
      {"ACTIVITY", kAbsent},
      {"ACTIVITY-NAME", kAbsent},
      {"LIGHT-ILLUM", "300"},
      {"LIGHT-DISP-PW", "7.5"},
      {"HEAT-SET-POINT", "{ 20, 20.5 }"},
      {"HEAT-SET-AVE", "{ 19 }"},
      {"SB-SET-POINT", "{ 12 }"},
      {"COOL-SET-POINT", "{ 24, 24, 24, 24, 25, 25, 25, 25, 25, 24, 24, 24 }"},
      {"BR-LIGHT-CHECK", "{ 0.5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }"},
      {"LIGHT-T-HOURS", "{ 250, 240, 250, 240, 250, 240, 250, 250, 240, 250, 240, 230 }"},
      {"SERVICE-TYPE", "CONDITIONED"},
      {"DIMMING-NOT", "YES"},
      {"TERMINAL-REHEAT-NOT", "YES"},
      {"DRIVER2A", "0"},
      {"DRIVER2B", "3"},
      {"AE-PIG", "15"},
      {"METAL-CLADDING", "0"},
      {"DHW-GENERATOR", kAbsent},
      {"DHW-SYS-DIST", kAbsent},
      {"DHW-PIPE-LEN", kAbsent},
      {"VENT-MECH-EXH", "NO"},
      {"VENT-MECH-EXH-ZUL", "LOCAL"},
      {"VENT-SFP-EXH", kAbsent},
      {"Q-V-M-EXH", kAbsent},
      {"SHELL-ASSUMED", kAbsent}};
  const ServicesCase cases[] = {
      {3,
       "500", // equal to the area default: the smaller buildings' permeability
       {{"Office by id",
         Join({officeSize,
               byId,
               ratingLighting,
               always,
               {{"NOT-CASE", "3"},
                {"DHW-PIPE-LEN", "0"},
                {"LIGHT-OCC-SENS-T", "MANUAL-ON-AUTO-OFF"},
                {"LIGHT-PARAS-PW-OCC", "0.3"},
                {"LIGHT-TYPE", "NOT2"},
                {"LIGHT-DISPLAY-EFF", "YES"},
                {"LAMP-BALLAST-EFF-DL", "23"},
                {"Q50-INF", "13"},
                {"VENT-SFP-EXH", "4.3"}, // remote exhaust: row 4
                {"VENT-SFP", "2.3"},     // by the system, + 1 for the filter of a mechanical zone
                {"HEAT-REC-SYSTEM", "Heat pipes"},
                {"HEAT-REC-SEFF", "0.63"},
                {"HEAT-REC-VAR-EFF", "NO"},
                {"F-CTRL-VENT-DEM", "NONE"},
                {"FLOW-REGU-TYPE", kAbsent},
                {"SFP-TU", "5.3"},
                {"JNCT-ROOF-WALL", "0.13"},
                {"JNCT-WALL-GRND-MC", "1.23"},
                {"JNCT-JAMB", "0.73"},
                {"JNCT-JAMB-MC", "1.73"},
                {"ALPHA", "0.3"}}})},
        {"Custom activity",
         Join({customActivity,
               ratingLighting,
               {{"NOT-CASE", "3"},
                {"LIGHT-TYPE", "NOT1"},
                {"Q50-INF", "13"},
                {"HEAT-REC-SYSTEM", "Heat pipes"},
                {"HEAT-REC-SEFF", "0.63"},
                {"HEAT-REC-VAR-EFF", "NO"},
                {"F-CTRL-VENT-DEM", "OCCUPANCY-SENSING"}, // terminal reheat: row 2
                {"FLOW-REGU-TYPE", kAbsent},
                {"VENT-SFP", "3.3"}}})}, // zonal and mechanical: row 2, + 1 for the filter
        {"Served by VAV", {{"NOT-CASE", "3"}, {"F-CTRL-VENT-DEM", "NONE"}, {"VENT-SFP", "2.3"}}},
        {"Unventilated", {{"VENT-SFP", "1"}}}, // neither system nor zone: the filter alone
        {"Natural zone", {{"VENT-SFP", "0"}, {"HEAT-REC-SYSTEM", "No Heat Recovery"}}}}},
      {5,
       "500.5",          // above the area default
       {{"Office by id", // column 5 + DRIVER2A 2
         Join({officeSize,
               byId,
               referenceLighting,
               always,
               {{"NOT-CASE", "7"},
                {"DHW-PIPE-LEN", "12.5"},
                {"LIGHT-OCC-SENS-T", "MANUAL-ON-DIMMED"},
                {"LIGHT-PARAS-PW-OCC", "0.7"},
                {"LIGHT-PARAS-PW", "0.25"},
                {"LAMP-BALLAST-EFF", "57"},
                {"LIGHT-DISPLAY-EFF", "YES"},
                {"LAMP-BALLAST-EFF-DL", "27"},
                {"Q50-INF", "27"},
                {"VENT-SFP-EXH", "4.7"},
                {"VENT-SFP", "2.7"},
                {"HEAT-REC-SYSTEM", "Plate heat exchanger"},
                {"HEAT-REC-SEFF", "0.67"},
                {"HEAT-REC-VAR-EFF", "YES"},
                {"F-CTRL-VENT-DEM", "NONE"},
                {"FLOW-REGU-TYPE", "SPEED-CONTROL"},
                {"SFP-TU", "5.7"},
                {"JNCT-ROOF-WALL", "0.17"},
                {"JNCT-JAMB-MC", "1.77"},
                {"ALPHA", "0.7"}}})},
        {"Custom activity", // DRIVER2A 0: column 5, no parasitic power
         Join({customActivity,
               referenceLighting,
               {{"NOT-CASE", "5"},
                {"LIGHT-PARAS-PW", "0"},
                {"LAMP-BALLAST-EFF", "55"},
                {"LIGHT-DISPLAY-EFF", "YES"},
                {"Q50-INF", "25"},
                {"HEAT-REC-SYSTEM", "Thermal wheel"},
                {"HEAT-REC-SEFF", "0.65"},
                {"HEAT-REC-VAR-EFF", "YES"},
                {"F-CTRL-VENT-DEM", "OCCUPANCY-SENSING"},
                {"FLOW-REGU-TYPE", "DAMPERS"},
                {"VENT-SFP", "3.5"}}})},
        {"Served by VAV",
         {{"NOT-CASE", "6"},
          {"LIGHT-PARAS-PW", "0.25"},
          {"HEAT-REC-SYSTEM", "Run around coil"},
          {"F-CTRL-VENT-DEM", "NONE"},
          {"FLOW-REGU-TYPE", "SPEED-CONTROL"},
          {"LIGHT-DISPLAY-EFF", "NO"},
          {"VENT-SFP", "2.6"}}},
        {"Unventilated", {{"NOT-CASE", "5"}, {"VENT-SFP", "1"}}},
        {"Natural zone", {{"VENT-SFP", "0"}}}}},
  };
  for (const ServicesCase &c : cases) {
    SCOPED_TRACE("NOT-CASE " + std::to_string(c.notCase));
    Generated generated(FixtureWithArea(c.area), "zones" + std::to_string(c.notCase), c.notCase,
                        kFixtureTables, kFixtureDefaults);
    for (const Expected &e : c.objects) {
      const BObject &zone = generated.Made(e.name);
      EXPECT_EQ(zone.classindex, 9);
      EXPECT_EQ(zone.classname, "ZONE");
      ExpectTexts(zone, e.texts);
    }
  }
}

// Each service object follows the walk of the actual store, after the
// building-wide objects, constructions and glazings.
TEST(NotionalServices, ServicesFollowTheActualOrder) {
  Generated generated(FixtureWithArea("500"), "order", 3, kFixtureTables, kFixtureDefaults);
  std::vector<std::string> names;
  for (const BObject &object : generated.project.ruvoNot.objects)
    if (object.classindex == 1 || object.classindex == 9 || object.classindex == 12)
      names.push_back(object.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Boiler", "Radiators", "Office by id", "Custom activity", "Mixed VAV",
                       "Served by VAV", "From heating", "Induction", "No system", "Unventilated",
                       "Natural zone", "Instant", "Unlisted"}));
}

// Without the notional tables every value taken from them is the marker as it
// comes: ALPHA one less, a filter's fan power one more; no computed row stops.
TEST(NotionalServices, AbsentTablesGiveTheirMarkerAsTheyCome) {
  for (const int notCase : {3, 5}) {
    SCOPED_TRACE("NOT-CASE " + std::to_string(notCase));
    Generated generated(FixtureWithArea("500"), "absent" + std::to_string(notCase), notCase,
                        kFixtures + "none.lib", kFixtureDefaults);
    for (const char *name : {"Radiators", "Mixed VAV", "No system"})
      ExpectTexts(generated.Made(name),
                  {{"COOL-SSEER", "-5555"}, {"SFP", "-5555"}, {"METERING", "-5555"}});
    // from 5, loads over a negative efficiency add up to less than 0: 1
    ExpectTexts(generated.Made("Radiators"), {{"HEAT-SSEFF", notCase == 3 ? "-5555" : "1"}});
    ExpectTexts(generated.Made("Custom activity"), {{"ALPHA", "-5556"},
                                                    {"VENT-SFP", "-5554"},
                                                    {"Q50-INF", "-5555"},
                                                    {"HEAT-REC-SYSTEM", "-5555"},
                                                    {"JNCT-SILL-MC", "-5555"},
                                                    {"LIGHT-OCC-SENS-T", "-5555"}});
    ExpectTexts(generated.Made("Boiler"), {{"HEAT-GEN-EFF", "-5555"}}); // 1 / (1 / -5555) from 5
  }
}

// ------------------------------------------------------------ display lighting

TEST(NotionalServices, DisplayLightingKeepsTheInputAndRescalesByTheEfficacy) {
  const struct {
    const char *efficacyGiven;
    const char *efficacy;
    const char *power;
    const char *original;
  } cases[] = {
      {"YES", "15", "24", "12"}, // 30 / 15 x 12
      {"YES", "0", "12", "12"},  // no efficacy: unchanged
      {"NO", "15", "12", "12"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.efficacyGiven) + " " + c.efficacy);
    // activity 3: display lighting 12 W/m2
    const std::string input = ReadFile(kFixtures + "actual.inp") +
                              "\"Display zone\" = ZONE\n   AREA = 10\n   ACTIVITY = 3\n"
                              "   LIGHT-DISPLAY-EFF = " +
                              c.efficacyGiven + "\n   LAMP-BALLAST-EFF-DL = " + c.efficacy +
                              "\n   ..\n";
    Generated generated(input, "display", 3, kFixtureTables, kFixtureDefaults);
    RUVO &store = generated.project.ruvo;
    ZONE zone;
    zone.pos[0] = IndexOf(store, "Display zone");
    zone.fLIGHT_DISPLAY(generated.defaults, generated.tables, store);
    EXPECT_EQ(store.Vtext(zone.ObjectIndex(), "LIGHT-DISP-PW"), c.power);
    EXPECT_EQ(store.Vtext(zone.ObjectIndex(), "LIGHT-DISP-PW-ORI"), c.original);
  }
}

// ------------------------------------------------------------ written and read back

TEST(NotionalServices, WrittenBuildingReadsBackCleanAndWritesAgainTheSame) {
  const struct {
    const char *label;
    std::string input;
    std::string tables;
    std::string defaults;
    int notCase;
    std::string activities = kFixtureActivities;
  } trips[] = {
      {"fixture3", FixtureWithArea("500"), kFixtureTables, kFixtureDefaults, 3},
      {"fixture5", FixtureWithArea("500.5"), kFixtureTables, kFixtureDefaults, 5},
      {"sample3", FixtureWithArea("500"), kSampleTables, SampleDefaultsInDevelopmentMode(), 3},
      {"sample5", FixtureWithArea("500"), kSampleTables, SampleDefaultsInDevelopmentMode(), 5},
      {"example3", ReadFile(kExample), kSampleTables, kSampleDefaults, 3, kSampleActivities},
      {"example5", ReadFile(kExample), kSampleTables, kSampleDefaults, 5, kSampleActivities},
  };
  for (const auto &trip : trips) {
    SCOPED_TRACE(trip.label);
    Generated generated(trip.input, std::string("trip_") + trip.label, trip.notCase, trip.tables,
                        trip.defaults, trip.activities);
    const RUVO &made = generated.project.ruvoNot;
    EXPECT_EXIT(generated_building::ReadCleanAndExit(generated.written, kDefinitions),
                ::testing::ExitedWithCode(0), "");
    if (HasFailure())
      return;
    SetFileLog(generated.written + ".log");
    RUVO back;
    back.Init(generated.written, kDefinitions);
    ASSERT_EQ(back.objects.size(), made.objects.size());
    for (std::size_t i = 0; i < made.objects.size(); ++i) {
      const BObject &object = made.objects[i];
      EXPECT_EQ(back.objects[i].name, object.name);
      EXPECT_EQ(back.objects[i].classindex, object.classindex);
      for (const auto &[keyword, value] : object.keys)
        EXPECT_EQ(TextOf(back.objects[i], keyword), value.Text()) << object.name << " " << keyword;
    }
    const std::string again = WorkPath(std::string("trip_") + trip.label + "_again.inp");
    back.Write_INP_MOD(again);
    EXPECT_EQ(WithoutDateLine(ReadFile(again)), WithoutDateLine(ReadFile(generated.written)));
  }
}

} // namespace
