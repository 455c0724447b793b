// The whole-building envelope rule set on fixtures whose surfaces and zones
// are set as input, against values worked out by hand from the sample
// library: REC_DEF24 3; dEPC_E1 to dEPC_E8 6, 3, 8, 2, 10, 1.5, 2.5, 12,
// dEPC_V1 4; tRec_Pot_Impact rows 2 1 1 / 3 2 1 / 3 3 2; tCurrent_BR_TYP 1.6
// on a certificate run (comparison values x 2 / 1.6 = 1.25); grade bands 20
// and 60. Paybacks P x 140 / (1.25 x 100000 / 1000) = 1.12 P.
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/runlog.h"
#include "project/PROJECT.h"
#include "rec_rules_support.h"

#include <gtest/gtest.h>

namespace {

using envelope_test::SetCode;
using project_test::Object;

// Ids stored through SetCode in TYPE-ENV. They decide which rules can apply to a surface: a wall
// leads to EPC-E3 and EPC-E4, a roof to EPC-E2 and EPC-E6, a floor to EPC-E1.
constexpr int kWall = 1;
constexpr int kRoof = 2;
constexpr int kFloor = 3;

// Objects common to both buildings. The comparison is built from this text alone, without system
// or zones; "C" and "G" must exist because the surfaces and windows of the project name them.
std::string Head() {
  return Object("Project", "GENERAL",
                "   INTERFACE-VERSION = \"1.0\"\n   B-TYPE = OFFICES-WORKSHOPS\n") +
         Object("Checks", "COMPLIANCE", "   EPC-TYPE = CERTIFICATE\n   BR-TYPE = NONE\n") +
         Object("C", "CONSTRUCTION", "   U-VALUE = 0.3\n   CM = ( 60, 60 )\n") +
         Object("G", "GLASS", "   LIG-SOL-TRANS = 0.7\n   TOT-SOL-TRANS = 0.6\n   U-VALUE = 1.5\n");
}

std::string System() {
  return Object("System", "HVAC-SYSTEM",
                "   TYPE = Central heating using water: radiators\n   HEAT-SSEFF = 0.89\n   "
                "HEAT-GEN-SEFF = 0.89\n");
}

// Filled by position in the tests, so the order of the fields matters: {kRoof, 2.0, 4, 3, 1, 2,
// {4.0}} is a roof of U 2.0, TYPE 4, cavity 3, pitch 1, loft 2 with one window of 4.0. The
// defaults call for no measure by themselves; a surface needs a high U-value or a poor window
// first.
struct Surface {
  int env;                       // TYPE-ENV
  double u;                      // U-VALUE
  int type = 1;                  // TYPE: 1 external
  int cavity = 3;                // CAVITY-WALL: 3 filled
  int pitch = 1;                 // ROOF-PITCH
  int loft = 2;                  // LOFT-ACCESS: 2 no
  std::vector<double> windows{}; // their U-VALUE
};

// Also filled by position: {{}, 14.5} is a zone without surfaces and a Q50-INF of 14.5. The
// defaults trigger neither EPC-E7 nor EPC-V1.
struct ZoneInput {
  std::vector<Surface> surfaces;
  double q50 = 5;
  int solar = 2; // SOLAR-GAIN-OVER-LIMIT: 2 no
};

// What the HVAC rule set leaves on the REC-PROJECT object.
struct Heating {
  // With the defaults both shares lie in band 1 and both ratings are POOR, so a fabric measure
  // gets impact 1 (HIGH) each way unless a test passes other values.
  double energyPercent = 30;
  double co2Percent = 30;
  int energyCode = 3; // PERF-HEAT-ENERGY: POOR
  int co2Code = 3;
  double F = 1.5;
};

// Written() reports in this order, and the tests compare whole vectors, so an expected list has to
// follow it too: EPC-E5 comes after EPC-E7, not after EPC-E4.
const char *const kCodes[] = {"EPC-E4", "EPC-E1", "EPC-E2", "EPC-E3", "EPC-E6",
                              "EPC-E7", "EPC-E5", "EPC-E8", "EPC-V1"};

class RecEnvelopeRulesTest : public RecRulesTest {
protected:
  // Works in two steps: it builds both projects from input text, then overwrites the values the
  // rules read. The second step must come after Build, which would otherwise set up the objects
  // over them. Fresh PROJECT objects on each call keep one case's measures out of the next.
  void BuildProject(const std::vector<ZoneInput> &zones, const Heating &h = Heating()) {
    std::string input = Head() + System();
    for (std::size_t z = 0; z < zones.size(); ++z) {
      input += envelope_test::Zone("Z" + std::to_string(z));
      for (std::size_t s = 0; s < zones[z].surfaces.size(); ++s) {
        // Names are made from the indices, such as Z0S1W0 for the first window of the second
        // surface of the first zone. The second step rebuilds the same names to find the objects,
        // so both places must agree.
        const std::string name = "Z" + std::to_string(z) + "S" + std::to_string(s);
        // Every surface enters as an external wall, roofs and floors included; TYPE-ENV and TYPE
        // get their real ids after the build.
        input +=
            Object(name, "WALL", "   CONSTRUCTION = \"C\"\n   TYPE = EXTERNAL\n   AREA = 10\n");
        for (std::size_t w = 0; w < zones[z].surfaces[s].windows.size(); ++w)
          input +=
              Object(name + "W" + std::to_string(w), "WINDOW", "   GLASS = \"G\"\n   AREA = 2\n");
      }
    }
    project = std::make_unique<PROJECT>();
    comparison = std::make_unique<PROJECT>();
    Build(*project, input);
    RUVO &r = project->ruvo;
    for (std::size_t z = 0; z < zones.size(); ++z) {
      const std::string zone = "Z" + std::to_string(z);
      Set(*project, zone, "Q50-INF", NumberText(zones[z].q50));
      SetCode(r, Index(*project, zone), "SOLAR-GAIN-OVER-LIMIT", zones[z].solar);
      for (std::size_t s = 0; s < zones[z].surfaces.size(); ++s) {
        const Surface &f = zones[z].surfaces[s];
        const std::string name = zone + "S" + std::to_string(s);
        const int o = Index(*project, name);
        SetCode(r, o, "TYPE-ENV", f.env);
        SetCode(r, o, "TYPE", f.type);
        SetCode(r, o, "CAVITY-WALL", f.cavity);
        SetCode(r, o, "ROOF-PITCH", f.pitch);
        SetCode(r, o, "LOFT-ACCESS", f.loft);
        Set(*project, name, "U-VALUE", NumberText(f.u));
        for (std::size_t w = 0; w < f.windows.size(); ++w)
          Set(*project, name + "W" + std::to_string(w), "U-VALUE", NumberText(f.windows[w]));
      }
    }
    Set(*project, "Project", "AREA", "1000");
    const int rec = project->recProjectIndex;
    // Stands in for the results of HVAC_Recommendation, so the envelope rules can be tested
    // without running it. A test that does run it replaces these values.
    r.ModKey(rec, "HEAT-PERCENT-ENERGY", NumberText(h.energyPercent));
    r.ModKey(rec, "HEAT-PERCENT-CO2", NumberText(h.co2Percent));
    SetCode(r, rec, "PERF-HEAT-ENERGY", h.energyCode);
    SetCode(r, rec, "PERF-HEAT-CO2", h.co2Code);
    r.ModKey(rec, "F-PAYBACK-HEAT", NumberText(h.F));
    Build(*comparison, Head());
    Set(*comparison, "Project", "KWH-HEAT", "100000");
  }
  // Separate from BuildProject so that a test can change single values in between. The log is
  // emptied first, so it holds only what the rule set itself writes.
  void Run() {
    runlog::os.str("");
    project->ENVELOPE_Recommendation(defaults, tables, *comparison);
  }
  std::string Solar() const {
    return project->ruvo.Vcod(project->recProjectIndex, "SOLAR-GAIN-OVER-LIMIT");
  }
  // The codes written, in the order of kCodes.
  std::vector<std::string> Written() const {
    std::vector<std::string> codes;
    // A proposed measure has a list of five numbers; any other length counts as not written.
    for (const char *code : kCodes)
      if (RecList(code).size() == 5)
        codes.push_back(code);
    return codes;
  }
};

using Codes = std::vector<std::string>;

TEST_F(RecEnvelopeRulesTest, SurfaceAndZoneRules) {
  struct Case {
    const char *what;
    ZoneInput zone;
    Codes codes;
  };
  // The limits are strict: U 1.0 on a cavity wall, 3.0 on a window and 14.0 for air permeability
  // propose nothing. An unfilled cavity gets both wall measures, a solid wall only EPC-E3. Windows
  // count even in an adjoining roof, whose own U-value of 2.0 is passed over.
  const Case cases[] = {
      {"unfilled cavity", {{{kWall, 1.2, 1, 1}}}, {"EPC-E4", "EPC-E3"}},
      {"solid wall", {{{kWall, 1.2, 1, 2}}}, {"EPC-E3"}},
      {"filled cavity", {{{kWall, 1.2, 1, 3}}}, {}},
      {"cavity at the U-value limit", {{{kWall, 1.0, 1, 1}}}, {}},
      {"adjoining wall", {{{kWall, 1.2, 4, 1}}}, {}},
      {"floor", {{{kFloor, 1.2}}}, {"EPC-E1"}},
      {"floor within its zone", {{{kFloor, 1.2, 6}}}, {}},
      {"flat roof", {{{kRoof, 1.2, 1, 3, 2}}}, {"EPC-E2"}},
      {"pitched roof without loft access", {{{kRoof, 2.0, 1, 3, 3, 2}}}, {}},
      {"pitched roof with loft access", {{{kRoof, 2.0, 1, 3, 3, 1}}}, {"EPC-E6"}},
      {"adjoining roof with a window", {{{kRoof, 2.0, 4, 3, 1, 2, {4.0}}}}, {"EPC-E5", "EPC-E8"}},
      {"window at REC_DEF24", {{{kWall, 0.3, 1, 3, 1, 2, {3.0}}}}, {}},
      {"air permeability at the limit", {{}, 14.0}, {}},
      {"air permeability above", {{}, 14.5}, {"EPC-E7"}},
  };
  for (const Case &c : cases) {
    BuildProject({c.zone});
    Run();
    EXPECT_EQ(Written(), c.codes) << c.what;
    EXPECT_EQ(Solar(), "NO") << c.what;
  }
}

TEST_F(RecEnvelopeRulesTest, ImpactsByShareBandAndPerformance) {
  struct Case {
    Heating heating;
    int energyImpact;
    int co2Impact;
  };
  // The impact is read from tRec_Pot_Impact with the share band as row and the rating id as
  // column. A share exactly on an edge falls in the lower band: 20 is band 2 and 20.5 band 1, 5 is
  // band 3 and 5.5 band 2.
  const Case cases[] = {
      // Energy 20 %: band 2, POOR: 1; CO2 5 %: band 3, FAIR: 3.
      {{20, 5, 3, 2, 1.5}, 1, 3},
      // 20.5 %: band 1, GOOD: 2; 5.5 %: band 2, GOOD: 3.
      {{20.5, 5.5, 1, 1, 1.5}, 2, 3},
      // Band 1 POOR: 1; band 2 FAIR: 2.
      {{40, 10, 3, 2, 1.5}, 1, 2},
  };
  for (const Case &c : cases) {
    // One floor and one unfilled cavity wall with a poor window give five measures at once, all
    // with the same impacts, since these depend on the heating and not on the surface.
    BuildProject({{{{kFloor, 1.2}, {kWall, 1.2, 1, 1, 1, 2, {4.0}}}}}, c.heating);
    Run();
    // Paybacks 1.12 P, graded at x 1.5: E4 2.24, E1 6.72, E3 8.96, E5 11.2
    // (16.8) GOOD; E8 13.44 (20.16) FAIR.
    const std::pair<const char *, std::pair<double, int>> expected[] = {{"EPC-E4", {2.24, 1}},
                                                                        {"EPC-E1", {6.72, 1}},
                                                                        {"EPC-E3", {8.96, 1}},
                                                                        {"EPC-E5", {11.2, 1}},
                                                                        {"EPC-E8", {13.44, 2}}};
    EXPECT_EQ(Written(), (Codes{"EPC-E4", "EPC-E1", "EPC-E3", "EPC-E5", "EPC-E8"}));
    for (const auto &[code, payback] : expected) {
      const std::deque<double> list = RecList(code);
      // Stops the test before the elements are read, as a measure that was not written has a
      // shorter list.
      ASSERT_EQ(list.size(), 5u) << code;
      EXPECT_EQ(list[0], 4) << code;
      EXPECT_EQ(list[1], c.energyImpact) << code;
      EXPECT_EQ(list[2], c.co2Impact) << code;
      // The stored payback is the one before the factor F; F only enters the grade. That is why
      // EPC-E8 is stored as 13.44 years but graded FAIR.
      EXPECT_NEAR(list[3], payback.first, 1e-9) << code;
      EXPECT_EQ(list[4], payback.second) << code;
    }
  }
}

TEST_F(RecEnvelopeRulesTest, NotApplicableHeatingLogsAndReadsAsGood) {
  // Both 30 %: band 1, column 1: MEDIUM (2) each way.
  BuildProject({{{{kFloor, 1.2}}}}, {30, 30, 4, 4, 1.5});
  // Set after the build, which gives the system 0.89, because the warnings quote this value as
  // their cause.
  Set(*project, "System", "HEAT-GEN-SEFF", "0");
  Run();
  // Each warning names the system and the value that gives 0: the system's
  // HEAT-GEN-SEFF of 0.
  const std::string cause = "  HVAC-SYSTEM \"System\" has HEAT-GEN-SEFF 0: the fabric measures are "
                            "rated as for a ";
  // The whole log is compared, so the energy warning must come before the CO2 one and nothing else
  // may be logged.
  EXPECT_EQ(runlog::os.str(),
            "\n\nWARNING: building heating energy performance by HVAC systems is 0\n" + cause +
                "PERF-HEAT-ENERGY of GOOD\n"
                "\nWARNING: building heating CO2 performance by HVAC systems is 0\n" +
                cause + "PERF-HEAT-CO2 of GOOD\n");
  EXPECT_EQ(RecList("EPC-E1"), (std::deque<double>{4, 2, 2, 6.72, 1}));
}

TEST_F(RecEnvelopeRulesTest, SolarGainOfTheSecondZone) {
  // The explicit ZoneInput{} makes one default zone; empty braces alone would mean no zones at
  // all.
  BuildProject({ZoneInput{}});
  Run();
  EXPECT_EQ(Solar(), "NO");
  EXPECT_EQ(Written(), Codes{});

  ZoneInput over;
  over.solar = 1;
  // The first zone is within the limit and the next two are over it, so the flag must come from
  // any zone, not just the first or the last.
  BuildProject({ZoneInput{}, over, over});
  Run();
  EXPECT_EQ(Solar(), "YES");
  // EPC-V1 does not follow the fabric measures: its payback stays at dEPC_V1 4 instead of 4.48,
  // its impacts are 2 although the heating defaults would give 1, and its grade is 3 despite the
  // short payback.
  EXPECT_EQ(RecList("EPC-V1"), (std::deque<double>{4, 2, 2, 4, 3}));
  EXPECT_EQ(Written(), Codes{"EPC-V1"});
}

TEST_F(RecEnvelopeRulesTest, NoServedZonesLeavesTheFlag) {
  BuildProject({});
  // YES is the value a run would not leave by default, so finding it afterwards shows that the
  // flag is written only when there are zones. It also shows that EPC-V1 follows from the zones
  // and not from the stored flag.
  project->ruvo.ModKey(project->recProjectIndex, "SOLAR-GAIN-OVER-LIMIT", "YES");
  Run();
  EXPECT_EQ(Solar(), "YES");
  EXPECT_EQ(Written(), Codes{});
}

TEST_F(RecEnvelopeRulesTest, NoAreaGivesPaybackZero) {
  BuildProject({{{{kFloor, 1.2}}}});
  // The payback divides by the comparison heating per floor area, so an area of 0 has no usable
  // quotient and the rule set gives 0 instead.
  Set(*project, "Project", "AREA", "0");
  Run();
  // Band 1 POOR: HIGH both ways; payback 0, graded GOOD.
  EXPECT_EQ(RecList("EPC-E1"), (std::deque<double>{4, 1, 1, 0, 1}));
}

TEST_F(RecEnvelopeRulesTest, ImpactsFollowTheHvacRuleSetInOnePass) {
  BuildProject({{{{kFloor, 1.2}}}});
  const auto numbers = [&](PROJECT &p, const std::string &object,
                           const std::vector<std::pair<const char *, double>> &values) {
    for (const auto &[keyword, value] : values)
      Set(p, object, keyword, NumberText(value));
  };
  // Zero in both buildings, so that only the heating figures set here matter to the result.
  const char *const totals[] = {"KWH-COOL", "KG-CO2-COOL", "KWH-AUX", "KG-CO2-AUX"};
  numbers(*project, "Project",
          {{"Q-TOTAL", 2e6},
           {"Q-TOTAL-P-WEIGHTED", 1.5e6},
           {"KG-CO2-EXCL-RENEWABLES", 1e5},
           {"KWH-HEAT", 100000},
           {"KG-CO2-HEAT", 20300}});
  numbers(*comparison, "Project", {{"KG-CO2-HEAT", 30000}});
  for (const char *total : totals) {
    Set(*project, "Project", total, "0");
    Set(*comparison, "Project", total, "0");
  }
  numbers(*project, "System",
          {{"Q-PRIM-HEAT", 400000}, {"KWH-HEAT", 100000}, {"HEAT-GEN-SEFF", 0.8}});
  SetCode(project->ruvo, Index(*project, "System"), "FUEL-TYPE", 1);
  runlog::os.str("");
  // Must run first: it stores the shares, ratings and F that the envelope rules read from the
  // REC-PROJECT object. The energy impact of 2 proves the hand-over, since the values left by
  // BuildProject (30 %, POOR) would give 1.
  project->HVAC_Recommendation(defaults, tables, *comparison);
  project->ENVELOPE_Recommendation(defaults, tables, *comparison);
  // Gas at 0.8: FAIR both ways; heating 400000 of 2e6 MJ (20 %, band 2) and
  // 20300 of 1e5 kg (20.3 %, band 1), F 1: impacts 2 and 1; 6.72 years, GOOD.
  EXPECT_EQ(RecList("EPC-E1"), (std::deque<double>{4, 2, 1, 6.72, 1}));
}

} // namespace
