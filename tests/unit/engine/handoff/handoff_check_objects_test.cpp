// The compliance file's CHECK2 and CHECK3 sections on a store whose results
// are set by hand, in the input order HVAC system A, hot-water generator B,
// HVAC system C, CHP unit D, zones Z1 and Z2.
#include <string>
#include <vector>

#include "handoff_audit_support.h"

namespace {

using namespace handoff_audit_test;

// The 20 is the width the keyword is padded to. After the two blanks of indent this puts the "="
// in column 23, the column of the CHECK2-HVAC, CHECK2-DHW, CHECK2-CHP and CHECK2-ZONE lines.
// CHECK2 itself is one column narrower, so its lines are not built with this helper.
std::string L(const std::string &keyword, const std::string &value) {
  return Line(keyword, 20, value) + "\n";
}

// A list of ten numbers with the given one in front and nine zeros behind it. The expected section
// shows that first number alone: Ten("0.35") comes out as WALL-U-AVE = 0.35.
std::string Ten(const std::string &first) { return "{ " + first + ", 0, 0, 0, 0, 0, 0, 0, 0, 0 }"; }

// A change to the store before a section is built.
struct Change {
  // The value is the text to be stored, for numbers and lists as well. The pointers are not owned;
  // string literals or strings that outlive the ReadStore call must stand behind them.
  const char *object, *keyword, *value;
};

class HandoffCheckObjectsTest : public envelope_test::EnvelopeTest {
protected:
  // Builds everything anew in a fixed order: the input is read, the results are set by hand, and
  // the changes come last so that they win over both. A test may therefore call it once per case
  // without one case leaking into the next.
  void ReadStore(const std::vector<Change> &changes = {}) {
    const std::string input = Building(
        "NONE", System("A", "Fan coil systems") +
                    Object("B", "DHW-GENERATOR", "   ACTIVATED = YES\n   DHW-GEN-SEFF = 0.85\n") +
                    System("C", "Unflued radiant heater") +
                    Object("D", "CCHP-GENERATOR", "   HEAT-SEER = 0.5\n   HEAT-POWER-RATIO = 2\n") +
                    Zone("Z1", "   AREA = 50\n   ACTIVITY = 5\n") +
                    Surface("North wall", "EXTERNAL", 40, 1) +
                    Zone("Z2", "   AREA = 30\n   ACTIVITY = 5\n"));
    // A fresh store and record drop what the previous call left, including names and numbers that
    // a test wrote directly into the objects.
    store = RUVO();
    store.Init(WriteInput(input), definitions);
    compliance = COMPLIANCE();
    // Indices into the store's objects, which the record needs before a section can be built: its
    // own object at 1, the general one at 0.
    compliance.pos[kObject] = 1;
    compliance.pos[kGeneral] = 0;
    // WALL-MAX holds the index of an object as text, while the section writes that object's name.
    // IndexOf needs the objects to exist, so this has to follow Init.
    Values checks = {{"BUILDING-W/M2K", "1.25"},
                     {"BUILDING-EXT-AREA", "320"},
                     {"Q50-INF-AVE", "4.5"},
                     {"LENI-CALC-CRIT2", "YES"},
                     {"WALL-MAX", std::to_string(IndexOf(store, "North wall"))}};
    // Nine kinds of element, of which only the wall has values above 0. The other eight show what
    // the section writes for an element the building lacks: 0 for both U-values and a quoted
    // phrase in place of a name.
    for (const char *stem :
         {"WALL", "FLOOR", "ROOF", "P-ROOF", "F-ROOF", "WINROOF", "P-DOOR", "V-DOOR", "H-DOOR"}) {
      const bool wall = std::string(stem) == "WALL";
      checks.emplace_back(std::string(stem) + "-U-AVE", Ten(wall ? "0.35" : "0"));
      checks.emplace_back(std::string(stem) + "-U-MAX", Ten(wall ? "0.4" : "0"));
    }
    Set(store, "Checks", checks);
    // The zero at the end of 0.880 matters: a value that went through a number on its way out
    // would be written as 0.88, and the comparison of the whole section would fail.
    const Values system = {
        {"AREA", "100"},          {"HEAT-GEN-SEFF", "0.91"}, {"HVACGUIDE-HEAT", "0.880"},
        {"COOL-GEN-SEER", "3.5"}, {"HVACGUIDE-COOL", "4.5"}, {"SFP", "1.8"},
        {"HVACGUIDE-SFP", "1.6"}, {"HEAT-REC-SEFF", "0.7"},  {"HVACGUIDE-HEAT-REC", "0.65"}};
    Set(store, "A", system);
    Set(store, "C", system);
    // Has to follow the shared values, because it replaces the area of 100 with 50. METERING is
    // set to 0 here but not for A, whose expected line shows 1.
    Set(store, "C", {{"AREA", "50"}, {"RADIANT-EFF", "0.9"}, {"METERING", "0"}});
    // Only the guide value is added to B. The 0.85 expected as DHW-ACT-EFF is the DHW-GEN-SEFF
    // given in the input.
    Set(store, "B", {{"HVACGUIDE-DHW", "0.82"}});
    Set(store, "D", {{"HVACGUIDE-CHP", "0.2"}});
    // With these values and LENI-CALC-CRIT2 = YES, both zones come out of CHECK2 as a head and an
    // end line with nothing between. A case that expects a zone line must therefore change
    // something first.
    const Values zone = {
        {"SFP-LIST", "{-6666}"},    {"HVACGUIDE-SFP", "{1.6,1.8}"}, {"HVACGUIDE-HEAT-REC", "0.65"},
        {"LIGHT-PW", "10"},         {"LIGHT-EFF-LUMIN", "0"},       {"LIGHT-EFF-LAMP", "0"},
        {"HVACGUIDE-LIGHT", "60"},  {"LIGHT-DISP-PW-ORI", "0"},     {"HVACGUIDE-DSP-LIGHT", "22"},
        {"SOLAR-GAIN-CHECK", "NO"}, {"OVERHEATING-RISK", "No risk"}};
    Set(store, "Z1", zone);
    Set(store, "Z2", zone);
    // Applied in the order given, so of two changes to the same keyword the later one stands. The
    // helpers that extend a list of changes rely on this.
    for (const Change &change : changes)
      Set(store, change.object, {{change.keyword, change.value}});
  }

  // Sets a number as the store would hold it, past the definitions' limits.
  void Force(const std::string &object, const std::string &keyword, const std::string &text) {
    // The result of find is used without a look at whether it found anything, so the keyword must
    // already be in the object. HEAT-SEER and HEAT-POWER-RATIO are, since D's input gives them.
    store.ObjectAt(IndexOf(store, object)).keys.find(keyword)->second.Init(kTypeNUM, text);
  }

  std::string Check2() { return compliance.fCHECK2_IR(defaults, tables, store); }
  std::string Check3() { return compliance.fCHECK3_IR(defaults, tables, store); }

  RUVO store;
  COMPLIANCE compliance;
};

// Compares the whole section as one text, so a changed order, a lost blank or an extra line fails
// here even where the tests of single lines would still pass.
TEST_F(HandoffCheckObjectsTest, TheSectionInInputOrder) {
  ReadStore();
  const std::string expected =
      "\"CHECK2\"= CHECK2\n"
      "  WALL-U-AVE         = 0.35\n"
      "  FLOOR-U-AVE        = 0\n"
      "  ROOF-U-AVE         = 0\n"
      "  P-ROOF-U-AVE       = 0\n"
      "  F-ROOF-U-AVE       = 0\n"
      "  WINROOF-U-AVE      = 0\n"
      "  P-DOOR-U-AVE       = 0\n"
      "  V-DOOR-U-AVE       = 0\n"
      "  H-DOOR-U-AVE       = 0\n"
      "  WALL-U-MAX         = 0.4\n"
      "  WALL-MAX           = North wall\n"
      "  FLOOR-U-MAX        = 0\n"
      "  FLOOR-MAX          = \"No heat loss floors\"\n"
      "  ROOF-U-MAX         = 0\n"
      "  ROOF-MAX           = \"No heat loss roofs\"\n"
      "  P-ROOF-U-MAX       = 0\n"
      "  P-ROOF-MAX         = \"No heat loss pitched roofs\"\n"
      "  F-ROOF-U-MAX       = 0\n"
      "  F-ROOF-MAX         = \"No heat loss flat roofs\"\n"
      "  WINROOF-U-MAX      = 0\n"
      "  WINROOF-MAX        = \"No ext. windows/rooflights\"\n"
      "  P-DOOR-U-MAX       = 0\n"
      "  P-DOOR-MAX         = \"No ext. personnel doors\"\n"
      "  V-DOOR-U-MAX       = 0\n"
      "  V-DOOR-MAX         = \"No ext. vehicle access doors\"\n"
      "  H-DOOR-U-MAX       = 0\n"
      "  H-DOOR-MAX         = \"No ext. high usage entrance doors\"\n"
      "  BUILDING-W/M2K     = 1.25\n"
      "  BUILDING-EXT-AREA  = 320\n"
      "  Q50-INF            = 4.5\n"
      "  Q50-INF-CHECK      = NO\n"
      "  LIGHT-METERING     = 1\n"
      "  ELEC-POWER-FACTOR  = <0.9\n"
      "  LENI-CALC-CRIT2    = YES\n"
      "  ..\n"
      // Fan coils: cooling and ventilation, no heat recovery; the guide
      // values as their texts stand.
      "\"A\" = CHECK2-HVAC\n" +
      L("HEAT-GEN-SEFF", "0.91") + L("HVACGUIDE-HEAT", "0.880") + L("COOL-GEN-SEER", "3.5") +
      L("HVACGUIDE-COOL", "4.5") + L("SFP-ACT", "1.8") + L("HVACGUIDE-SFP", "1.6") +
      L("METERING", "1") + "  ..\n" + "\"B\" = CHECK2-DHW\n" + L("DHW-ACT-EFF", "0.85") +
      L("HVACGUIDE-DHW", "0.82") + "  ..\n" +
      // A radiant heater: neither cooling nor ventilation.
      "\"C\" = CHECK2-HVAC\n" + L("HEAT-GEN-SEFF", "0.91") + L("RADIANT-EFF", "0.9") +
      L("HVACGUIDE-HEAT", "0.880") + L("METERING", "0") + "  ..\n" +
      // 0.5 / 2 = 0.25; no quality index.
      "\"D\" = CHECK2-CHP\n" + L("CHP-ELEC-EFF", "0.25") + L("HVACGUIDE-CHP", "0.2") + "  ..\n" +
      "\"Z1\" = CHECK2-ZONE\n  ..\n"
      "\"Z2\" = CHECK2-ZONE\n  ..\n";
  EXPECT_EQ(Check2(), expected);
}

// Each guarded line on both sides of its condition.
TEST_F(HandoffCheckObjectsTest, GuardedLines) {
  // One line looked up in one object. The label is printed on failure, since the cases share a
  // single expectation.
  struct Case {
    const char *label;
    std::vector<Change> changes;
    // The complete head line, as the same keyword can occur under several objects: HEAT-GEN-SEFF
    // stands under both A and C.
    const char *head, *keyword;
    std::string line; // "" absent
  };
  // The cases keep only c_str() pointers to these strings, so they must be declared before the
  // table and live as long as it does.
  const std::string A = "\"A\" = CHECK2-HVAC", B = "\"B\" = CHECK2-DHW", C = "\"C\" = CHECK2-HVAC",
                    D = "\"D\" = CHECK2-CHP", Z1 = "\"Z1\" = CHECK2-ZONE",
                    Z2 = "\"Z2\" = CHECK2-ZONE";
  // Display lighting with everything in place except SHELL-ASSUMED, which each case adds: YES
  // leaves out LAMP-BALLAST-EFF-DL, NO writes it as 55.
  const std::vector<Change> shell = {{"Checks", "LENI-CALC-CRIT2", "NO"},
                                     {"Checks", "SHELL-AND-CORE", "YES"},
                                     {"Checks", "BR-STAGE", "AS-BUILT"},
                                     {"Z1", "LIGHT-DISP-PW-ORI", "5"},
                                     {"Z1", "LAMP-BALLAST-EFF-DL", "55"}};
  // Takes the list by value, so the shared one stays as it is for the next case. The added change
  // goes to the end and is applied last.
  const auto with = [](std::vector<Change> changes, const Change &change) {
    changes.push_back(change);
    return changes;
  };
  // Most conditions appear with both outcomes. Being given and being 0 are kept apart: a store
  // loss of 0 or -2 is written and only one not given is left out, whereas CHPQA-QI is left out at
  // 0. The lighting cases switch LENI-CALC-CRIT2 to NO, because under YES the zone has no lighting
  // lines at all.
  const std::vector<Case> cases = {
      {"system present", {}, A.c_str(), "HEAT-GEN-SEFF", Line("HEAT-GEN-SEFF", 20, "0.91")},
      {"system of TYPE id 1",
       {{"A", "TYPE", "No Heating or Cooling"}},
       A.c_str(),
       "HEAT-GEN-SEFF",
       ""},
      {"radiators have their check",
       {{"A", "TYPE", "Central heating using water: radiators"}},
       A.c_str(),
       "HEAT-GEN-SEFF",
       Line("HEAT-GEN-SEFF", 20, "0.91")},
      {"system without area", {{"A", "AREA", "0"}}, A.c_str(), "HEAT-GEN-SEFF", ""},
      {"fan coils are not radiant", {}, A.c_str(), "RADIANT-EFF", ""},
      {"radiant heaters do not cool", {}, C.c_str(), "COOL-GEN-SEER", ""},
      {"a type past the radiant table's row (-5555)",
       {{"C", "TYPE", "Split or multi-split system"}},
       C.c_str(),
       "RADIANT-EFF",
       ""},
      {"the same type cools",
       {{"C", "TYPE", "Split or multi-split system"}},
       C.c_str(),
       "COOL-GEN-SEER",
       Line("COOL-GEN-SEER", 20, "3.5")},
      {"heat recovery of a ventilating system",
       {{"A", "HEAT-REC-SYSTEM", "Plate heat exchanger"}},
       A.c_str(),
       "HVACGUIDE-HEAT-REC",
       Line("HVACGUIDE-HEAT-REC", 20, "0.65")},
      {"no heat recovery", {}, A.c_str(), "HEAT-REC-SEFF", ""},
      {"heat recovery of a system that does not ventilate",
       {{"C", "HEAT-REC-SYSTEM", "Plate heat exchanger"}},
       C.c_str(),
       "HEAT-REC-SEFF",
       ""},
      {"generator not activated", {{"B", "ACTIVATED", "NO"}}, B.c_str(), "HVACGUIDE-DHW", ""},
      {"store loss not given", {}, B.c_str(), "STORE-LOSS-DAY", ""},
      {"store loss 0",
       {{"B", "STORE-LOSS-DAY", "0"}},
       B.c_str(),
       "STORE-LOSS-DAY",
       Line("STORE-LOSS-DAY", 20, "0")},
      {"store loss negative",
       {{"B", "STORE-LOSS-DAY", "-2"}},
       B.c_str(),
       "STORE-LOSS-DAY",
       Line("STORE-LOSS-DAY", 20, "-2")},
      {"hot water from the space-heating boiler",
       {{"B", "HEAT-GEN-TYPE", "Using Central Heating boiler"}},
       B.c_str(),
       "DHW-ACT-EFF",
       ""},
      {"quality index 0", {}, D.c_str(), "CHPQA-QI", ""},
      {"quality index given",
       {{"D", "CHPQA-QI", "105"}},
       D.c_str(),
       "CHPQA-QI",
       Line("CHPQA-QI", 20, "105")},
      {"ventilated by the zone, mechanical, with heat recovery",
       {{"Z2", "Q-V-TYPE", "Mechanical"}, {"Z2", "HEAT-REC-SYSTEM", "Run around coil"}},
       Z2.c_str(),
       "HEAT-REC-SEFF",
       Line("HEAT-REC-SEFF", 20, "0")},
      {"ventilated by the system",
       {{"Z2", "VENT-ZONE-HVAC", "HVAC"},
        {"Z2", "Q-V-TYPE", "Mechanical"},
        {"Z2", "HEAT-REC-SYSTEM", "Run around coil"}},
       Z2.c_str(),
       "HEAT-REC-SEFF",
       ""},
      {"natural ventilation",
       {{"Z2", "HEAT-REC-SYSTEM", "Run around coil"}},
       Z2.c_str(),
       "HEAT-REC-SEFF",
       ""},
      {"a fan list",
       {{"Z1", "SFP-LIST", "{1.9,2.1}"}},
       Z1.c_str(),
       "SFP",
       Line("SFP", 20, "{1.9,2.1}")},
      {"the guide list beside it",
       {{"Z1", "SFP-LIST", "{1.9,2.1}"}},
       Z1.c_str(),
       "HVACGUIDE-SFP",
       Line("HVACGUIDE-SFP", 20, "{1.6,1.8}")},
      {"lighting by LENI", {}, Z1.c_str(), "HVACGUIDE-LIGHT", ""},
      {"lighting by efficacy: 10 W/m2 on 50 m2",
       {{"Checks", "LENI-CALC-CRIT2", "NO"}},
       Z1.c_str(),
       "LIGHT-WATT",
       Line("LIGHT-WATT", 20, "500")},
      {"lighting by efficacy, zone area 0",
       {{"Checks", "LENI-CALC-CRIT2", "NO"}, {"Z1", "AREA", "0"}},
       Z1.c_str(),
       "LIGHT-WATT",
       ""},
      {"lighting guide always",
       {{"Checks", "LENI-CALC-CRIT2", "NO"}},
       Z1.c_str(),
       "HVACGUIDE-LIGHT",
       Line("HVACGUIDE-LIGHT", 20, "60")},
      {"luminaire efficacy 0",
       {{"Checks", "LENI-CALC-CRIT2", "NO"}},
       Z1.c_str(),
       "LIGHT-EFF-LUMIN",
       ""},
      {"lamp efficacy given",
       {{"Checks", "LENI-CALC-CRIT2", "NO"}, {"Z1", "LIGHT-EFF-LAMP", "65"}},
       Z1.c_str(),
       "LIGHT-EFF-LAMP",
       Line("LIGHT-EFF-LAMP", 20, "65")},
      {"display lighting of a shell-assumed zone", with(shell, {"Z1", "SHELL-ASSUMED", "YES"}),
       Z1.c_str(), "LAMP-BALLAST-EFF-DL", ""},
      {"display lighting of a zone with its own services",
       with(shell, {"Z1", "SHELL-ASSUMED", "NO"}), Z1.c_str(), "LAMP-BALLAST-EFF-DL",
       Line("LAMP-BALLAST-EFF-DL", 20, "55")},
      {"display guide beside it", with(shell, {"Z1", "SHELL-ASSUMED", "NO"}), Z1.c_str(),
       "HVACGUIDE-DSP-LIGHT", Line("HVACGUIDE-DSP-LIGHT", 20, "22")},
      {"no display lighting",
       {{"Checks", "LENI-CALC-CRIT2", "NO"}},
       Z1.c_str(),
       "LAMP-BALLAST-EFF-DL",
       ""},
  };
  for (const Case &c : cases) {
    // Starts each case from the same store, so the order of the table does not matter.
    ReadStore(c.changes);
    const std::string text = Check2();
    // An empty result can mean a missing line or a missing object: the system without area passes
    // here although its head is gone too. The checks after the loop look at the heads themselves.
    EXPECT_EQ(LineIn(text, c.head, c.keyword), c.line) << c.label;
  }
  // An object that is not written leaves no head line.
  ReadStore({{"A", "AREA", "0"}, {"B", "ACTIVATED", "NO"}});
  // C is left unchanged in this store, so finding its head shows that the section was built and
  // only A and B were dropped.
  const std::string text = Check2();
  EXPECT_EQ(text.find(A), std::string::npos);
  EXPECT_EQ(text.find(B), std::string::npos);
  EXPECT_NE(text.find(C), std::string::npos);
}

// The efficiency is HEAT-SEER divided by HEAT-POWER-RATIO. Both are changed in the store after
// reading, without a second ReadStore, so each step builds on the one before.
TEST_F(HandoffCheckObjectsTest, ElectricalEfficiencyOfTheChpUnit) {
  ReadStore();
  // A ratio of 0 must give the line with 0, not the outcome of a division by zero. HEAT-SEER is
  // still 0.5 at this point.
  Force("D", "HEAT-POWER-RATIO", "0");
  EXPECT_EQ(LineIn(Check2(), "\"D\" = CHECK2-CHP", "CHP-ELEC-EFF"), Line("CHP-ELEC-EFF", 20, "0"));
  // 0.8 / 3 = 0.26666..., written with six significant digits as 0.266667.
  Force("D", "HEAT-POWER-RATIO", "3");
  Force("D", "HEAT-SEER", "0.8");
  EXPECT_EQ(LineIn(Check2(), "\"D\" = CHECK2-CHP", "CHP-ELEC-EFF"),
            Line("CHP-ELEC-EFF", 20, "0.266667"));
}

// Z1 as it is for each case, Z2 unchecked and without risk.
TEST_F(HandoffCheckObjectsTest, SolarGainAndOverheatingOfEachZone) {
  struct Case {
    const char *label;
    std::vector<Change> changes;
    // The lines expected between Z1's head and its end line; empty when the zone has nothing to
    // report.
    std::string z1;
  };
  // The check must be switched on before any of the three solar gain lines appears.
  const std::vector<Change> checked = {{"Z1", "SOLAR-GAIN-CHECK", "YES"},
                                       {"Z1", "INTERNAL-BLINDS", "NO"}};
  // The second list goes behind the first, so the case within its limit turns INTERNAL-BLINDS from
  // NO to YES merely by naming it again.
  const auto with = [](std::vector<Change> changes, std::vector<Change> more) {
    changes.insert(changes.end(), more.begin(), more.end());
    return changes;
  };
  // The percentages agree with the lists they come with: 120 against 100 is 20 over, 87.5 against
  // 100 is -12.5. A negative one is written as well, so being within the limit does not drop the
  // line.
  const std::vector<Case> cases = {
      {"unchecked, no risk", {}, ""},
      {"over its limit",
       with(checked, {{"Z1", "SOLAR-GAIN-OVER-LIMIT", "YES"},
                      {"Z1", "SOLAR-GAIN-LIMITS", "{ 120, 100, 0, 0, 20 }"}}),
       "  SOLAR-GAIN-OVER-LIMIT = YES\n  OVER-LIMIT-PERC       = 20\n"
       "  INTERNAL-BLINDS       = NO\n"},
      {"within its limit",
       with(checked, {{"Z1", "SOLAR-GAIN-OVER-LIMIT", "NO"},
                      {"Z1", "SOLAR-GAIN-LIMITS", "{ 87.5, 100, 0, 0, -12.5 }"},
                      {"Z1", "INTERNAL-BLINDS", "YES"}}),
       "  SOLAR-GAIN-OVER-LIMIT = NO\n  OVER-LIMIT-PERC       = -12.5\n"
       "  INTERNAL-BLINDS       = YES\n"},
      {"at risk",
       {{"Z1", "OVERHEATING-RISK", "Moderate risk"}},
       "  OVERHEATING-RISK      = Moderate risk\n"},
  };
  for (const Case &c : cases) {
    ReadStore(c.changes);
    // Z2 is expected empty in every case, which shows that what is set for Z1 does not carry over
    // to the next zone.
    EXPECT_EQ(Check3(), "\"Z1\" = CHECK3\n" + c.z1 + "  ..\n\"Z2\" = CHECK3\n  ..\n") << c.label;
  }
}

// Both sections with their guarded lines written read back with no finding.
TEST_F(HandoffCheckObjectsTest, TheSectionsReadBack) {
  // Each change opens a guarded line that the plain store would leave out, so that these lines
  // pass through the reader too.
  ReadStore({{"Checks", "LENI-CALC-CRIT2", "NO"},
             {"A", "HEAT-REC-SYSTEM", "Plate heat exchanger"},
             {"B", "STORE-LOSS-DAY", "0.015"},
             {"D", "CHPQA-QI", "105"},
             {"Z1", "LIGHT-DISP-PW-ORI", "5"},
             {"Z1", "LIGHT-EFF-LAMP", "65"},
             {"Z1", "LIGHT-EFF-LUMIN", "50"},
             {"Z1", "SFP-LIST", "{1.9,2.1}"},
             {"Z1", "SOLAR-GAIN-CHECK", "YES"},
             {"Z1", "SOLAR-GAIN-OVER-LIMIT", "YES"},
             {"Z1", "SOLAR-GAIN-LIMITS", "{ 120, 100, 0, 0, 20 }"},
             {"Z1", "INTERNAL-BLINDS", "NO"},
             {"Z2", "OVERHEATING-RISK", "High risk"},
             {"Z2", "Q-V-TYPE", "Mechanical"},
             {"Z2", "HEAT-REC-SYSTEM", "Run around coil"}});
  RUVO back;
  ReadBack(back, Check2() + Check3());
  EXPECT_EQ(Findings(back), "");
  // CHECK2, the four systems and generators and the two zones make seven objects, and CHECK3 adds
  // each zone once more. Z1 is thus 5 in the first section and Z2 is 8 in the second. The indices
  // below rest on this count, hence ASSERT.
  ASSERT_EQ(back.objects.size(), 9u);
  EXPECT_EQ(back.Vtext(0, "WALL-MAX"), "North wall");
  // The phrase keeps its quotes when read back, whereas the wall's name was written without them.
  EXPECT_EQ(back.Vtext(0, "FLOOR-MAX"), "\"No heat loss floors\"");
  EXPECT_EQ(back.Vlnum(5, "SFP"), (std::deque<double>{1.9, 2.1}));
  EXPECT_EQ(back.Vnum(5, "LIGHT-WATT"), 500);
  EXPECT_EQ(back.Vcod(8, "OVERHEATING-RISK"), "High risk");
}

using HandoffCheckObjectsDeathTest = HandoffCheckObjectsTest;

TEST_F(HandoffCheckObjectsDeathTest, AHighestElementThatIsNoObjectStops) {
  // One index below the first object and one far past the last, so both ends of the range check
  // are exercised.
  for (const char *index : {"-1", "1000"}) {
    ReadStore({{"Checks", "WALL-MAX", index}});
    // The statement runs in a child process, so the exit does not end the test program. The
    // expected text is a regular expression here, which is why the brackets are escaped.
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          Check2();
        },
        ::testing::ExitedWithCode(1),
        "\\[CHECK2\\] WALL-MAX = " + std::string(index) + " is no object of the building");
  }
}

TEST_F(HandoffCheckObjectsDeathTest, ARawTextOfBlanksStops) {
  // A line "KEY = " with no value would not read back.
  ReadStore();
  // Written straight into the stored entry. Guide values go out as their raw text, so this blank
  // would otherwise reach the file as the value.
  store.ObjectAt(IndexOf(store, "A")).keys.find("HVACGUIDE-HEAT")->second.Init(kTypeNUM, " ");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Check2();
      },
      ::testing::ExitedWithCode(1),
      project_test::Literal("[A] HVACGUIDE-HEAT has no value: the line would not read back"));
}

TEST_F(HandoffCheckObjectsDeathTest, ANameThatCannotStandUnquotedStops) {
  // Empty, blank, a blank at either end, and a "$", the sign that opens the banner lines of these
  // files. A blank inside a name is accepted, as "North wall" shows.
  for (const char *name : {"", " ", " North", "North ", "Wall $2"}) {
    ReadStore();
    // WALL-MAX refers to the wall by index, so it still leads to the renamed object. The next turn
    // needs the fresh store from ReadStore, or IndexOf would look for a name that is gone.
    store.ObjectAt(IndexOf(store, "North wall")).name = name;
    EXPECT_EXIT(
        {
          project_test::ConsoleOnStderr();
          Check2();
        },
        ::testing::ExitedWithCode(1),
        project_test::Literal("[CHECK2] WALL-MAX: the object name \"" + std::string(name) +
                              "\" cannot be handed on without quotes"));
  }
}

} // namespace
