// Night cooling of a zone: the month's cooling demand for a trial night flow
// against EN ISO 13790's cooling need written in its own form, the search for
// the flow that removes the demand, and the whole step on a zone whose earlier
// results the tests set directly.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "envelope_test_support.h"
#include "store/valuetext.h"
#include "zone/zone_night_cooling.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Twelve;
using envelope_test::Zone;

constexpr double kNoSetPoint = -9999;
constexpr double kMJPerWattHour = 0.0036;

// The name (fourth field) of a keyword line of the definitions; empty for any other line.
std::string KeywordOfLine(const std::string &line) {
  if (line.rfind("K,", 0) != 0)
    return std::string();
  std::size_t start = 0;
  for (int field = 0; field < 3; ++field)
    start = line.find(',', start) + 1;
  return line.substr(start, line.find(',', start) - start);
}

// The sample definitions with the zone keywords of the fixture list (results
// of the steps before night cooling) that they do not declare yet, sealed at `path`.
std::string DefinitionsWithEarlierSteps(const std::string &path) {
  const std::string source = test_files::ReadFile(KORVAL_SOURCE_DIR "/data/csv/korvalie.csv");
  const std::size_t zoneClass = source.find("\nC,1,9,ZONE,");
  const std::size_t nextClass = source.find("\nC,1,10,", zoneClass) + 1;
  std::istringstream zoneLines(source.substr(zoneClass, nextClass - zoneClass));
  std::vector<std::string> declared;
  for (std::string line; std::getline(zoneLines, line);)
    declared.push_back(KeywordOfLine(line));
  std::istringstream fixture(
      test_files::ReadFile(KORVAL_SOURCE_DIR "/tests/fixtures/zone_night/earlier_steps.csv"));
  std::string added;
  bool keep = false;
  for (std::string line; std::getline(fixture, line);) {
    const std::string keyword = KeywordOfLine(line);
    if (!keyword.empty())
      keep = std::find(declared.begin(), declared.end(), keyword) == declared.end();
    if (keep)
      added += line + "\n";
  }
  test_files::WriteFile(path, source.substr(0, nextClass) + added + source.substr(nextClass));
  ZULD5::flibprotect(path.c_str(), SealSalt());
  return path;
}

class NightCoolingTest : public EnvelopeTest {
protected:
  void SetUp() override {
    EnvelopeTest::SetUp();
    definitions = DefinitionsWithEarlierSteps(TestFile("_night.csv"));
  }

  // Cooling need of one month, MJ, EN ISO 13790 12.2.1: Q_gn - eta Q_ht with
  // gamma = Q_gn / Q_ht and eta = (1 - gamma^-a) / (1 - gamma^-(a + 1)), or
  // a / (a + 1) at gamma 1, a = a0 + tau / tau0; the night flow F (l/s) adds
  // D014 (1 - e) F to the coefficients and its heat over the night hours to
  // Q_ht. A ratio Q_ht / Q_gn above D013 has no need; without gains or
  // losses, or with negative gains, eta is 1. Divided by 1 + R.
  double IsoNeed(const NightCoolingMonth &month, const double F) const {
    const double H_night = Default("D014") * (1 - month.recovery) * F;
    const double hours = month.hourFraction * month.days * 24;
    const double Q_night =
        month.setPoint == kNoSetPoint
            ? 0
            : H_night * (month.setPoint - month.nightTemperature) * hours * kMJPerWattHour;
    const double Q_ht = month.losses + Q_night;
    const double H = month.H_tr + month.H_v + H_night;
    double eta = 1;
    if (month.gains > 0 && Q_ht > 0 && H != 0) {
      const double gamma = month.gains / Q_ht;
      const double tau = month.C_m / 3.6 / H;
      const double a = Cell("tTCcool", month.mode, 1) + tau / Cell("tTCcool", month.mode, 2);
      eta = gamma == 1 ? a / (a + 1) : (1 - std::pow(gamma, -a)) / (1 - std::pow(gamma, -(a + 1)));
    }
    if (month.gains != 0 && Q_ht > 0 && Q_ht / month.gains > Default("D013"))
      return 0;
    return Default("D038") * (month.gains - eta * Q_ht) / (1 + month.radiant);
  }
};

// ------------------------------------------------------------ the month's demand

struct DemandCase {
  const char *what;
  NightCoolingMonth month; // e, h, d, T_set, T_nc, G, L, H_tr, H_v, C_m, R, k
  double flow;             // l/s
};

constexpr double kJulyHours = 240.0 / (31 * 24);

TEST_F(NightCoolingTest, MonthlyDemandIsTheCoolingNeedWithTheNightFlowAsALoss) {
  const DemandCase cases[] = {
      {"gains above the losses",
       {0, kJulyHours, 31, 24, 11.6, 3000, 1500, 100, 50, 36000, 0.1, 1},
       20},
      {"without night flow", {0, kJulyHours, 31, 24, 11.6, 3000, 1500, 100, 50, 36000, 0.1, 1}, 0},
      {"heat recovery", {0.5, kJulyHours, 31, 24, 11.6, 3000, 1500, 100, 50, 36000, 0.1, 1}, 20},
      {"second cooling mode", {0, kJulyHours, 31, 24, 11.6, 3000, 1500, 100, 50, 36000, 0, 2}, 20},
      {"losses equal to the gains", {0, 0.3, 30, 25, 9.7, 1500, 1500, 80, 20, 50000, 0, 1}, 0},
      {"losses above the gains", {0, 0.3, 30, 25, 9.7, 1000, 2000, 80, 20, 50000, 0, 1}, 10},
      {"loss ratio above the limit", {0, 0.3, 30, 25, 9.7, 500, 2000, 80, 20, 50000, 0, 1}, 10},
      {"no gains", {0, 0.3, 30, 25, 9.7, 0, 2000, 80, 20, 50000, 0.2, 1}, 10},
      {"no losses", {0, 0.3, 30, 25, 9.7, 3000, -500, 80, 20, 50000, 0, 1}, 0},
      {"negative gains", {0, 0.3, 30, 25, 9.7, -300, 1500, 80, 20, 50000, 0.1, 1}, 20},
      {"month without cooling",
       {0, 0.3, 30, kNoSetPoint, 9.7, 3000, 1500, 80, 20, 50000, 0, 1},
       50},
      {"no heat transfer", {0, 0.3, 30, 25, 9.7, 3000, 1500, 0, 0, 50000, 0, 1}, 0},
  };
  for (const DemandCase &c : cases) {
    SCOPED_TRACE(c.what);
    const double demand = SPACE::fCALC_COOL_DEM_NC(defaults, tables, c.month, c.flow);
    const double expected = IsoNeed(c.month, c.flow);
    EXPECT_TRUE(std::isfinite(demand));
    EXPECT_NEAR(demand, expected, 1e-9 * std::fmax(1, std::fabs(expected)));
  }
  // The cases reach each branch: a night flow lowers the demand, a ratio over
  // the limit leaves none, negative gains leave a finite negative one.
  const auto demandOf = [&](const std::size_t i) {
    return SPACE::fCALC_COOL_DEM_NC(defaults, tables, cases[i].month, cases[i].flow);
  };
  EXPECT_LT(demandOf(0), demandOf(1));
  EXPECT_EQ(demandOf(6), 0);
  EXPECT_LT(demandOf(9), 0);
}

// ------------------------------------------------------------ the flow search

struct SearchCase {
  const char *what;
  double maxFlow;
  std::function<double(double)> demand;
  NightFlow::Outcome outcome;
  double flow;
  double ratio;
  std::size_t evaluations;
};

TEST(NightFlowSearch, WorkedExample) {
  // Demand 12 without night flow, -3 at the maximum flow 8 and 4 at the first
  // halving, 4: the line through (0, 12) and (4, 4) reaches 0 at 6.
  std::vector<double> tried;
  const NightFlow choice = ChooseNightFlow(8, [&](const double F) {
    tried.push_back(F);
    return F == 0 ? 12.0 : F == 8 ? -3.0 : F == 4 ? 4.0 : 1e9;
  });
  EXPECT_EQ(choice.outcome, NightFlow::Outcome::kChosen);
  EXPECT_EQ(choice.flow, 6);
  EXPECT_EQ(choice.ratio, 0.75);
  EXPECT_EQ(tried, (std::vector<double>{0, 8, 4}));
}

TEST(NightFlowSearch, Cases) {
  const double lastHalving = 8 * std::ldexp(1.0, -200);
  const SearchCase cases[] = {
      {"no demand without night flow", 8, [](double) { return 0.0; }, NightFlow::Outcome::kNone, 0,
       0, 1},
      {"negative demand without night flow: none, no stop", 8, [](double) { return -5.0; },
       NightFlow::Outcome::kNone, 0, 0, 1},
      {"the maximum flow leaves a demand", 8, [](double F) { return 10 - F; },
       NightFlow::Outcome::kChosen, 8, 1, 2},
      {"no maximum flow", 0, [](double) { return 5.0; }, NightFlow::Outcome::kChosen, 0, 0, 2},
      {"positive again at the seventh halving", 1, [](double F) { return 10 - 1000 * F; },
       NightFlow::Outcome::kChosen, 0.01, 0.01, 9},
      {"never positive again", 8, [](double F) { return F == 0 ? 5.0 : -1.0; },
       NightFlow::Outcome::kChosen, 5 * lastHalving / 6, 5 * lastHalving / 6 / 8, 202},
      {"a smaller flow raises the demand", 8,
       [](double F) { return F == 0   ? 5.0
                             : F == 8 ? -1.0
                                      : 7.0; }, NightFlow::Outcome::kUnreached,
       0, 0, 3},
  };
  for (const SearchCase &c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t evaluations = 0;
    const NightFlow choice = ChooseNightFlow(c.maxFlow, [&](const double F) {
      ++evaluations;
      return c.demand(F);
    });
    EXPECT_EQ(choice.outcome, c.outcome);
    EXPECT_NEAR(choice.flow, c.flow, 1e-12 * c.flow);
    EXPECT_NEAR(choice.ratio, c.ratio, 1e-12 * c.ratio);
    EXPECT_EQ(evaluations, c.evaluations);
  }
}

// ------------------------------------------------------------ the step on a zone

enum class SetPointRule { kGiven, kNightTemperature, kVentilationTemperature };

// A zone whose month has no gains (the four gains add up to 0) and negative
// losses L: its demand falls linearly with the night flow F, by the night heat
// k F, k = D014 (1 - e) x hours x (C - T_nc) x 0.0036 MJ per l/s, so the flow
// that removes it is -L / k, when the maximum flow reaches it, and the night
// heat then is exactly -L.
struct ZoneCase {
  const char *what;
  std::string zoneLines;
  std::string systemLines;
  double maxFlowPerArea = 1; // l/(s m2)
  double losses = -400;      // MJ
  double setPoint = 24;      // C
  SetPointRule rule = SetPointRule::kGiven;
  double recovery = 0;
  double area = 100;
  double height = 3;
  double rates = 1; // OA-FLOW-PERS
};

constexpr double kHours = 240; // MAX-HOURS-NC
const char *const kRadiators = "   TYPE = Central heating using water: radiators\n";

std::vector<ZoneCase> ZoneCases() {
  std::vector<ZoneCase> cases;
  const auto add = [&](const char *what) -> ZoneCase & {
    cases.push_back(ZoneCase());
    cases.back().what = what;
    return cases.back();
  };
  add("night flow removes the demand");
  ZoneCase &fixed = add("heat recovery of fixed efficiency");
  fixed.zoneLines = "   HEAT-REC-SYSTEM = Plate heat exchanger\n   HEAT-REC-VAR-EFF = NO\n"
                    "   HEAT-REC-SEFF = 0.5\n";
  fixed.recovery = 0.5;
  add("variable heat recovery counts none").zoneLines =
      "   HEAT-REC-SYSTEM = Plate heat exchanger\n   HEAT-REC-VAR-EFF = YES\n"
      "   HEAT-REC-SEFF = 0.5\n";
  add("maximum flow too small").maxFlowPerArea = 0.05;
  add("no maximum flow").maxFlowPerArea = 0;
  add("mixed-mode system").systemLines =
      "   TYPE = Fan coil systems\n   COOL-SSEER = 3\n   COOL-GEN-SEER = 3\n   MIXED-MODE = YES\n";
  add("months without cooling").setPoint = kNoSetPoint;
  add("set point at the night temperature").rule = SetPointRule::kNightTemperature;
  add("set point at the cooling ventilation temperature").rule =
      SetPointRule::kVentilationTemperature;
  add("no demand without night flow").losses = 400;
  add("zone without floor area").area = 0;
  add("zone of height 0").height = 0;
  ZoneCase &noGenerator = add("radiant heater without generator efficiency");
  noGenerator.systemLines =
      "   TYPE = Unflued radiant heater\n   RADIANT-EFF = 0.8\n   HEAT-GEN-SEFF = 0\n";
  noGenerator.rates = 0;
  add("radiant heater with its efficiencies").systemLines =
      "   TYPE = Unflued radiant heater\n   RADIANT-EFF = 0.8\n   HEAT-GEN-SEFF = 0.9\n";
  return cases;
}

TEST_F(NightCoolingTest, ZoneMonthsAgainstTheLinearNightHeat) {
  for (const ZoneCase &c : ZoneCases()) {
    SCOPED_TRACE(c.what);
    std::string head = Head();
    head.replace(head.find(kRadiators), std::string(kRadiators).size(),
                 c.systemLines.find("TYPE") == std::string::npos ? kRadiators + c.systemLines
                                                                 : c.systemLines);
    PROJECT project;
    Build(project, head + Zone("Hall", c.zoneLines));
    const int zone = Index(project, "Hall");
    RUVO &ruvo = project.ruvo;
    double setPoints[12];
    for (int m = 0; m < 12; ++m)
      setPoints[m] = c.rule == SetPointRule::kNightTemperature ? Cell("T025nc_DUB", 1, m + 1)
                     : c.rule == SetPointRule::kVentilationTemperature ? Cell("T025", 1, m + 1)
                                                                       : c.setPoint;
    ruvo.ModKey(zone, "COOL-SET-POINT", NumberListText(setPoints));
    ruvo.ModKey(zone, "AREA", NumberText(c.area));
    ruvo.ModKey(zone, "HEIGHT", NumberText(c.height));
    ruvo.ModKey(zone, "MAX-FLOW-NC", NumberText(c.maxFlowPerArea));
    ruvo.ModKey(zone, "MAX-HOURS-NC", NumberText(kHours));
    ruvo.ModKey(zone, "H-TR", "100");
    ruvo.ModKey(zone, "CM", "{ 1, 36000 }");
    ruvo.ModKey(zone, "H-VENT-COOL", Twelve(50));
    ruvo.ModKey(zone, "Q-TR-COOL", Twelve(c.losses - 100));
    ruvo.ModKey(zone, "Q-VENT-COOL", Twelve(100));
    ruvo.ModKey(zone, "Q-I", Twelve(100));
    ruvo.ModKey(zone, "Q-SUN", Twelve(50));
    ruvo.ModKey(zone, "Q-SUN-NT", Twelve(-120));
    ruvo.ModKey(zone, "Q-SC-COOL", Twelve(-30));
    ruvo.ModKey(zone, "OA-FLOW-PERS", Twelve(c.rates));
    project.hvacs.at(0).zones.at(0).fQ_VENT_COOL_NC(defaults, tables, ruvo);

    const auto H = List(project, "Hall", "H-VENT-COOL-NC");
    const auto Q = List(project, "Hall", "Q-VENT-COOL-NC");
    const auto perArea = List(project, "Hall", "OPT-FLOW-NC");
    const auto ratio = List(project, "Hall", "RATIO-OPT-MAX-NC");
    ASSERT_EQ(H.size(), 12u);
    ASSERT_EQ(Q.size(), 12u);
    ASSERT_EQ(perArea.size(), 12u);
    ASSERT_EQ(ratio.size(), 12u);
    // A value that is not finite would read back as a number.
    for (const char *keyword :
         {"H-VENT-COOL-NC", "Q-VENT-COOL-NC", "OPT-FLOW-NC", "RATIO-OPT-MAX-NC"})
      EXPECT_EQ(Text(project, "Hall", keyword).find_first_of("naif"), std::string::npos)
          << Text(project, "Hall", keyword);
    const bool mixed = c.systemLines.find("MIXED-MODE = YES") != std::string::npos;
    const double F_max = c.maxFlowPerArea * c.area;
    for (int m = 0; m < 12; ++m) {
      SCOPED_TRACE(m);
      double F = 0, heat = 0, coefficient = 0;
      if (Cell("tNIGHT_COOL_MONTH", 1, m + 1) == 1 && c.losses < 0) {
        const double C = mixed && setPoints[m] != kNoSetPoint ? Default("DMMTemp") : setPoints[m];
        const double T_nc = Cell("T025nc_DUB", 1, m + 1);
        const double T_25 = Cell("T025", 1, m + 1);
        const double perLitre = Default("D014") * (1 - c.recovery);
        const double k = C == kNoSetPoint ? 0 : perLitre * kHours * (C - T_nc) * kMJPerWattHour;
        F = k > 0 && k * F_max >= -c.losses ? -c.losses / k : F_max;
        heat = k * F;
        coefficient = perLitre * F;
        if (C == T_nc)
          coefficient = 0;
        else if (C != kNoSetPoint && C != T_25)
          coefficient *= (C - T_nc) / (C - T_25);
      }
      ExpectStored(H[m], coefficient, "H-VENT-COOL-NC");
      ExpectStored(Q[m], heat, "Q-VENT-COOL-NC");
      ExpectStored(perArea[m], c.area > 0 ? F / c.area : 0, "OPT-FLOW-NC");
      ExpectStored(ratio[m], F_max > 0 ? F / F_max : 0, "RATIO-OPT-MAX-NC");
    }
  }
}

// Months with gains: the stored inputs reach the demand month by month (the
// gains, losses and coefficients of the month, the capacity, the cooling mode
// of the month), and the flow is the one the search finds for EN ISO 13790's
// need. A cell of the month table counts after truncation.
TEST_F(NightCoolingTest, ZoneMonthsWithGainsFollowTheCoolingNeed) {
  tables.ValueMod("tNIGHT_COOL_MONTH", 1, 1, 1.9);
  tables.ValueMod("tNIGHT_COOL_MONTH", 1, 7, 0.9);
  tables.ValueMod("tTCcool", 2, 2, 30);
  PROJECT project;
  Build(project, Head() + Zone("Hall", "   HEAT-REC-SYSTEM = Thermal wheel\n"
                                       "   HEAT-REC-VAR-EFF = NO\n   HEAT-REC-SEFF = 0.25\n"));
  const int zone = Index(project, "Hall");
  RUVO &ruvo = project.ruvo;
  const double gains[12] = {900, 1000, 1500, 2000, 2600, 3200, 3600, 3500, 2800, 1800, 1000, 800};
  const double transmission[12] = {800, 700, 600, 300, 200, 100, 50, 60, 150, 400, 600, 700};
  const double ventilation[12] = {300, 250, 200, 150, 100, 80, 60, 60, 90, 150, 250, 300};
  const double coefficients[12] = {40, 40, 45, 45, 50, 55, 60, 60, 55, 50, 45, 40};
  const double modes[12] = {1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1};
  const double setPoints[12] = {24, 24, 24, 24, 24, 23, 23, 23, 24, 24, 24, 24};
  ruvo.ModKey(zone, "COOL-SET-POINT", NumberListText(setPoints));
  ruvo.ModKey(zone, "COOL-MODE", NumberListText(modes));
  ruvo.ModKey(zone, "MAX-FLOW-NC", "2");
  ruvo.ModKey(zone, "MAX-HOURS-NC", "300");
  ruvo.ModKey(zone, "H-TR", "120");
  ruvo.ModKey(zone, "CM", "{ 5, 72000 }");
  ruvo.ModKey(zone, "H-VENT-COOL", NumberListText(coefficients));
  ruvo.ModKey(zone, "Q-TR-COOL", NumberListText(transmission));
  ruvo.ModKey(zone, "Q-VENT-COOL", NumberListText(ventilation));
  ruvo.ModKey(zone, "Q-I", NumberListText(gains));
  ruvo.ModKey(zone, "Q-SUN", Twelve(200));
  ruvo.ModKey(zone, "Q-SUN-NT", Twelve(30));
  ruvo.ModKey(zone, "Q-SC-COOL", Twelve(-30));
  ruvo.ModKey(zone, "OA-FLOW-PERS", Twelve(1.5));
  project.hvacs.at(0).zones.at(0).fQ_VENT_COOL_NC(defaults, tables, ruvo);

  const auto H = List(project, "Hall", "H-VENT-COOL-NC");
  const auto Q = List(project, "Hall", "Q-VENT-COOL-NC");
  const auto perArea = List(project, "Hall", "OPT-FLOW-NC");
  const auto ratio = List(project, "Hall", "RATIO-OPT-MAX-NC");
  const double A = 100, F_max = 200, e = 0.25;
  int cooled = 0;
  for (int m = 0; m < 12; ++m) {
    SCOPED_TRACE(m);
    double F = 0;
    NightCoolingMonth month{e,
                            300 / (Cell("NJ", 1, m + 1) * 24),
                            Cell("NJ", 1, m + 1),
                            setPoints[m],
                            Cell("T025nc_DUB", 1, m + 1),
                            gains[m] + 200,
                            transmission[m] + ventilation[m],
                            120,
                            coefficients[m],
                            72000,
                            0,
                            static_cast<int>(modes[m])};
    if (m == 0 || (m >= 4 && m <= 8 && m != 6)) {
      const NightFlow choice =
          ChooseNightFlow(F_max, [&](const double flow) { return IsoNeed(month, flow); });
      ASSERT_NE(choice.outcome, NightFlow::Outcome::kUnreached);
      F = choice.flow;
    }
    if (F > 0)
      ++cooled;
    const double T_25 = Cell("T025", 1, m + 1);
    const double C = setPoints[m];
    const double H_e = (C - month.nightTemperature) / (C - T_25) * Default("D014") * (1 - e) * F;
    ExpectStored(H[m], H_e, "H-VENT-COOL-NC");
    ExpectStored(Q[m], (C - T_25) * H_e * 300 * kMJPerWattHour, "Q-VENT-COOL-NC");
    ExpectStored(perArea[m], F / A, "OPT-FLOW-NC");
    ExpectStored(ratio[m], F / F_max, "RATIO-OPT-MAX-NC");
  }
  EXPECT_GE(cooled, 3); // the fixture's months reach the search
}

// No flow lowers the demand: with a strongly negative ventilation coefficient
// the time constant is negative and a in (-1, 0), so every flow below the
// one at which the loss ratio passes D013 raises the demand above the demand
// without night flow (tiny gains, no losses). The run stops naming the zone,
// the log file written.
TEST_F(NightCoolingTest, OutOfRangeStopsNamingTheZone) {
  tables.ValueMod("tTCcool", 1, 1, 1);
  tables.ValueMod("tTCcool", 1, 2, 15);
  PROJECT project;
  Build(project, Head() + Zone("Hall"));
  const int zone = Index(project, "Hall");
  RUVO &ruvo = project.ruvo;
  ruvo.ModKey(zone, "COOL-SET-POINT", Twelve(24));
  ruvo.ModKey(zone, "COOL-MODE", Twelve(1));
  ruvo.ModKey(zone, "MAX-FLOW-NC", "0.1");
  ruvo.ModKey(zone, "MAX-HOURS-NC", "744");
  ruvo.ModKey(zone, "H-TR", "10");
  ruvo.ModKey(zone, "CM", "{ 1, 80000 }");
  ruvo.ModKey(zone, "H-VENT-COOL", Twelve(-1010));
  ruvo.ModKey(zone, "Q-TR-COOL", Twelve(0));
  ruvo.ModKey(zone, "Q-VENT-COOL", Twelve(0));
  ruvo.ModKey(zone, "Q-I", Twelve(0.001));
  for (const char *keyword : {"Q-SUN", "Q-SUN-NT", "Q-SC-COOL"})
    ruvo.ModKey(zone, keyword, Twelve(0));
  ruvo.ModKey(zone, "OA-FLOW-PERS", Twelve(1));
  const std::string message =
      "\n\nERROR: Night cooling specifications in ZONE [Hall] generate values outside "
      "the range which can be processed within KORVAL.\n";
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        project.hvacs.at(0).zones.at(0).fQ_VENT_COOL_NC(defaults, tables, ruvo);
      },
      testing::ExitedWithCode(1), project_test::Literal(message) + "$");
  EXPECT_NE(LogFile().find(message.substr(2, message.size() - 3)), std::string::npos);
}

// ------------------------------------------------------------ sample data

TEST_F(NightCoolingTest, SampleLibrariesHoldWhatTheStepReads) {
  const struct {
    const char *name;
    int rows;
    int columns;
  } shapes[] = {
      {"tNIGHT_COOL_MONTH", 1, 12}, {"T025nc_DUB", 1, 12},   {"T025", 1, 12},  {"NJ", 1, 12},
      {"tRadiant_Prop", 1, 29},     {"tRad_Tot_Eff", 1, 29}, {"tTCcool", 2, 2}};
  for (const auto &shape : shapes) {
    EXPECT_NE(Cell(shape.name, shape.rows, shape.columns), -5555) << shape.name;
    EXPECT_EQ(Cell(shape.name, shape.rows, shape.columns + 1), -5555) << shape.name;
  }
  EXPECT_EQ(Cell("tTCcool", 1, 1), 1); // EN ISO 13790 monthly method: a0 = 1, tau0 = 15 h
  EXPECT_EQ(Cell("tTCcool", 1, 2), 15);
  for (const char *name : {"D014", "D008", "D013", "D038", "DMMTemp", "dAbsorbCoeff",
                           "dSurfaceResistance", "drad_factor1", "drad_factor2"})
    EXPECT_NE(Default(name), -5555) << name;
  EXPECT_EQ(Default("D014"), 1.2); // rho_a c_a, W/K per l/s
}

} // namespace
