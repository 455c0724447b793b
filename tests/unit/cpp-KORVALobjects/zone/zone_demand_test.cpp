// The zone's utilisation factors, room heating and cooling demand and their
// reductions for intermittent operation, against values worked out here from
// the formulas and from EN ISO 13790's monthly method side by side.
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

// The TYPE code id of "Central heating using water: radiators", the
// example's system, in the sample definitions.
constexpr int kRadiators = 2;

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using envelope_test::Head;
using envelope_test::Zone;

std::string Twelve(const double (&values)[12]) { return NumberListText(values); }

std::string Same(const double value) {
  double values[12];
  for (double &v : values)
    v = value;
  return NumberListText(values);
}

// A stored value against one computed here, to six digits of `scale`.
void ExpectWithin(const double stored, const double expected, const double scale,
                  const std::string &what) {
  EXPECT_NEAR(stored, expected, 2e-5 * std::fabs(scale)) << what;
}

// The inputs of one month: gains and losses MJ, time constants h.
struct Month {
  double internal, glazing, opaque, collectorHeat, collectorCool;
  double trHeat, ventHeat, trCool, ventCool, night;
  double tauHeat, tauCool;
};

// January to December: ordinary months, March with both ratios exactly 1,
// summer months whose gains exceed the losses several times.
const Month kYear[12] = {
    {3000, 1500, 100, 0, 0, 20000, 8000, 15000, 6000, 0, 40, 40},
    {3000, 2500, 150, 200, 100, 15000, 6000, 11000, 4000, 500, 60, 55},
    {4000, 4000, 200, 0, 0, 6200, 2000, 5000, 3000, 200, 75, 75},
    {5000, 6000, 300, 0, 50, 9000, 3000, 6000, 2500, 1000, 120, 100},
    {6000, 9000, 400, 0, 0, 5000, 2000, 3000, 1000, 2000, 20, 18.5},
    {6000, 12000, 500, 0, 0, 2500, 1000, 1200, 400, 2500, 200, 150},
    {6000, 13000, 500, 0, 0, 1500, 500, 600, 200, 0, 10, 12},
    {6000, 11000, 450, 0, 0, 2000, 800, 900, 300, 1500, 300, 250},
    {5000, 7000, 300, 100, 0, 6000, 2500, 3500, 1500, 800, 90, 80},
    {4000, 4000, 200, 0, 0, 12000, 5000, 8000, 3000, 200, 45, 45},
    {3000, 2000, 120, 0, 0, 18000, 7000, 13000, 5000, 0, 30, 30},
    {2500, 1200, 80, 0, 0, 22000, 9000, 17000, 7000, 0, 25.5, 25.5},
};

std::string Column(const Month (&year)[12], double Month::*field) {
  double values[12];
  for (std::size_t m = 0; m < 12; ++m)
    values[m] = year[m].*field;
  return NumberListText(values);
}

// EN ISO 13790 12.2.1.1: eta_H,gn for gamma_H = Q_gn / Q_ht, a_H = a0 + tau / tau0.
double IsoGainUtilisation(const double gamma, const double tau) {
  const double a = 1 + tau / 15;
  if (gamma == 1)
    return a / (a + 1);
  return (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
}

// EN ISO 13790 12.2.1.2: eta_C,ls for gamma_C = Q_gn / Q_ht, written with the
// negative powers of the standard.
double IsoLossUtilisation(const double gamma, const double tau) {
  const double a = 1 + tau / 15;
  if (gamma == 1)
    return a / (a + 1);
  return (1 - std::pow(gamma, -a)) / (1 - std::pow(gamma, -(a + 1)));
}

class ZoneDemandTest : public EnvelopeTest {
protected:
  // The zone "Hall" of a radiator system, with the results of the steps
  // before the utilisation factors stored on it.
  // The zone's gains of the heating balance before utilisation: internal,
  // glazing, opaque and collector gains as the calculation stored them.
  static std::deque<double> GainsForHeating(const PROJECT &project, const std::string &zone) {
    std::deque<double> sum = List(project, zone, "Q-I");
    for (const char *keyword : {"Q-SUN", "Q-SUN-NT", "Q-SC-HEAT"}) {
      const std::deque<double> part = List(project, zone, keyword);
      for (std::size_t m = 0; m < sum.size() && m < part.size(); ++m)
        sum[m] += part[m];
    }
    return sum;
  }

  void Build(PROJECT &project, const Month (&year)[12], const std::string &zoneKeywords = "",
             const std::string &generalKeywords = "", const std::string &mode = "NORMAL") {
    Read(project, WriteInput(Head(generalKeywords) + Zone("Hall", zoneKeywords)), mode);
    zone = Index(project, "Hall");
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(zone, "Q-I", Column(year, &Month::internal));
    ruvo.ModKey(zone, "Q-SUN", Column(year, &Month::glazing));
    ruvo.ModKey(zone, "Q-SUN-NT", Column(year, &Month::opaque));
    ruvo.ModKey(zone, "Q-SC-HEAT", Column(year, &Month::collectorHeat));
    ruvo.ModKey(zone, "Q-SC-COOL", Column(year, &Month::collectorCool));
    ruvo.ModKey(zone, "Q-TR-HEAT", Column(year, &Month::trHeat));
    ruvo.ModKey(zone, "Q-VENT-HEAT", Column(year, &Month::ventHeat));
    ruvo.ModKey(zone, "Q-TR-COOL", Column(year, &Month::trCool));
    ruvo.ModKey(zone, "Q-VENT-COOL", Column(year, &Month::ventCool));
    ruvo.ModKey(zone, "Q-VENT-COOL-NC", Column(year, &Month::night));
    ruvo.ModKey(zone, "TAU-HEAT", Column(year, &Month::tauHeat));
    ruvo.ModKey(zone, "TAU-COOL", Column(year, &Month::tauCool));
    ruvo.ModKey(zone, "OA-FLOW-PERS", Same(10));
    ruvo.ModKey(zone, "HEAT-SET-POINT", Same(21));
  }

  // The utilisation steps, the gain totals as the gain step forms them, and
  // the demand steps.
  void RunBalance(PROJECT &project, const Month (&year)[12]) {
    RUVO &ruvo = project.ruvo;
    ZONE &record = Record(project);
    record.fR_B_HEAT(defaults, tables, ruvo);
    record.fR_B_COOL(defaults, tables, ruvo);
    const auto eta = ruvo.Vlnum(zone, "R-B-HEAT");
    double heat[12], cool[12];
    for (std::size_t m = 0; m < 12; ++m) {
      cool[m] = year[m].internal + year[m].glazing + year[m].opaque + year[m].collectorCool;
      heat[m] =
          (year[m].internal + year[m].glazing + year[m].opaque + year[m].collectorHeat) * eta[m];
    }
    ruvo.ModKey(zone, "Q-GAIN-HEAT", Twelve(heat));
    ruvo.ModKey(zone, "Q-GAIN-COOL", Twelve(cool));
    record.fQ_LOSS_COOL(defaults, tables, ruvo);
    record.fQ_DEM_HEAT_ROOM(defaults, tables, ruvo);
    record.fQ_DEM_COOL_ROOM(defaults, tables, ruvo);
  }

  // Loads the defaults without gain/loss limit, D038 1 and no radiant term.
  void Neutralise() {
    LoadFixtureDefaults("neutral_defaults.lib");
    tables.ValueMod("tRadiant_Prop", 1, kRadiators, 0);
  }
  void LoadFixtureDefaults(const std::string &file) {
    defaults.Init(std::string(KORVAL_SOURCE_DIR) + "/tests/fixtures/zone_demand/" + file, 1);
  }

  static ZONE &Record(PROJECT &project) { return project.hvacs.at(0).zones.at(0); }

  int zone = 0;
};

// On the neutralised zone the demands are EN ISO 13790's: Q_H,nd = Q_H,ht -
// eta_H,gn Q_H,gn and Q_C,nd = Q_C,gn - eta_C,ls Q_C,ht, month by month.
TEST_F(ZoneDemandTest, NeutralisedZoneGivesTheMonthlyMethodOfTheStandard) {
  Neutralise();
  ASSERT_EQ(Default("D013"), 1e30);
  ASSERT_EQ(Default("dAbsorbCoeff"), 0);
  PROJECT project;
  Build(project, kYear);
  RunBalance(project, kYear);
  const auto ratioH = List(project, "Hall", "GAIN-LOSS-RATIO-H");
  const auto aH = List(project, "Hall", "A-FACTOR-HEAT");
  const auto etaH = List(project, "Hall", "R-B-HEAT");
  const auto ratioC = List(project, "Hall", "GAIN-LOSS-RATIO-C");
  const auto aC = List(project, "Hall", "A-FACTOR-COOL");
  const auto etaC = List(project, "Hall", "R-B-COOL");
  const auto heat = List(project, "Hall", "Q-DEM-HEAT-M-ROOM");
  const auto cool = List(project, "Hall", "Q-DEM-COOL-M-ROOM");
  double heatYear = 0, coolYear = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m);
    const Month &k = kYear[m];
    const double gainsH = k.internal + k.glazing + k.opaque + k.collectorHeat;
    const double gainsC = k.internal + k.glazing + k.opaque + k.collectorCool;
    const double lossesH = k.trHeat + k.ventHeat;
    const double lossesC = k.trCool + k.ventCool + k.night;
    const double gammaH = gainsH / lossesH;
    const double gammaC = gainsC / lossesC;
    ExpectStored(ratioH[m], gammaH, "gamma_H");
    ExpectStored(ratioC[m], 1 / gammaC, "loss/gain ratio");
    ExpectStored(aH[m], 1 + k.tauHeat / 15, "a_H");
    ExpectStored(aC[m], 1 + k.tauCool / 15, "a_C");
    const double isoH = IsoGainUtilisation(gammaH, k.tauHeat);
    const double isoC = IsoLossUtilisation(gammaC, k.tauCool);
    ExpectStored(etaH[m], isoH, "eta_H,gn");
    ExpectStored(etaC[m], isoC, "eta_C,ls");
    const double needH = std::fmax(0, lossesH - isoH * gainsH);
    const double needC = std::fmax(0, gainsC - isoC * lossesC);
    ExpectWithin(heat[m], needH, lossesH, "Q_H,nd");
    ExpectWithin(cool[m], needC, gainsC, "Q_C,nd");
    heatYear += needH;
    coolYear += needC;
  }
  // March: both ratios exactly 1 give a / (a + 1).
  EXPECT_EQ(ratioH[2], 1);
  ExpectStored(etaH[2], 6.0 / 7, "a / (a + 1)");
  ExpectWithin(Num(project, "Hall", "Q-DEM-HEAT-ROOM"), heatYear, heatYear, "annual heating");
  ExpectWithin(Num(project, "Hall", "Q-DEM-COOL-ROOM"), coolYear, coolYear, "annual cooling");
}

// One month's ratio and time constant against the factor the rules give.
struct FactorCase {
  const char *what;
  double gains, losses, tau;
  double ratio, a, eta; // heating
};

// Heating ratio and factor: the guards before pow and the results the rules
// name; negative gains never reach pow and no case writes NaN or inf.
TEST_F(ZoneDemandTest, HeatingFactorsKeepToTheirGuards) {
  const FactorCase cases[12] = {
      {"no losses", 5000, 0, 30, -1, 3, 1},
      {"no time constant", 5000, 10000, -1, 0.5, -1, 1},
      {"no gains", 0, 10000, 30, 0, 3, 1},
      {"ratio exactly 1", 8000, 8000, 15, 1, 2, 2.0 / 3},
      {"negative gains", -2000, 8000, 30, -0.25, 3, -4},
      {"negative gains of ratio -1", -8000, 8000, 30, -1, 3, 1},
      {"negative losses", 3000, -6000, 30, -0.5, 3, -2},
      {"no gains, negative a", 0, 10000, -45, 0, -2, 1},
      {"a of exactly -1", 2000, 10000, -30, 0.2, -1, 1},
      {"powers past a double", 20000, 10000, 60000, 2, 4001, 0.5},
      {"small powers past a double", 500, 10000, -60000, 0.05, -3999, 20},
      {"ordinary", 4000, 10000, 45, 0.4, 4, (1 - std::pow(0.4, 4)) / (1 - std::pow(0.4, 5))},
  };
  double internal[12], losses[12], tau[12];
  for (std::size_t m = 0; m < 12; ++m) {
    internal[m] = cases[m].gains;
    losses[m] = cases[m].losses;
    tau[m] = cases[m].tau;
  }
  PROJECT project;
  Build(project, kYear);
  RUVO &ruvo = project.ruvo;
  for (const char *keyword : {"Q-SUN", "Q-SUN-NT", "Q-SC-HEAT", "Q-VENT-HEAT"})
    ruvo.ModKey(zone, keyword, Same(0));
  ruvo.ModKey(zone, "Q-I", Twelve(internal));
  ruvo.ModKey(zone, "Q-TR-HEAT", Twelve(losses));
  ruvo.ModKey(zone, "TAU-HEAT", Twelve(tau));
  Record(project).fR_B_HEAT(defaults, tables, ruvo);
  const auto ratio = List(project, "Hall", "GAIN-LOSS-RATIO-H");
  const auto a = List(project, "Hall", "A-FACTOR-HEAT");
  const auto eta = List(project, "Hall", "R-B-HEAT");
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(cases[m].what);
    ExpectStored(ratio[m], cases[m].ratio, "ratio");
    ExpectStored(a[m], cases[m].a, "a");
    ExpectStored(eta[m], cases[m].eta, "eta");
    EXPECT_TRUE(std::isfinite(eta[m]));
  }
  EXPECT_EQ(Text(project, "Hall", "R-B-HEAT").find("nan"), std::string::npos);
  EXPECT_EQ(Text(project, "Hall", "R-B-HEAT").find("inf"), std::string::npos);
}

// Cooling: loss/gain ratio -1 without gains or without positive losses, a
// factor of 1 for a negative ratio; the row of COOL-MODE in every run, the row
// of HEAT-MODE for heating only with INTERMIT-CALC code id 1.
TEST_F(ZoneDemandTest, CoolingFactorsAndTheRowsOfTheModes) {
  struct CoolCase {
    const char *what;
    double gains, losses, ratio, eta;
  };
  const double a2 = 0.8 + 30.0 / 30; // row 2 of tTCcool with tau 30
  const CoolCase cases[6] = {
      {"no gains", 0, 5000, -1, 1},
      {"no losses", 5000, 0, -1, 1},
      {"negative losses", 5000, -100, -1, 1},
      {"negative gains", -5000, 2500, -0.5, 1},
      {"ratio exactly 1", 4000, 4000, 1, a2 / (a2 + 1)},
      {"ordinary", 8000, 2000, 0.25, (1 - std::pow(0.25, a2)) / (1 - std::pow(0.25, a2 + 1))},
  };
  double internal[12], losses[12];
  for (std::size_t m = 0; m < 12; ++m) {
    internal[m] = cases[m % 6].gains;
    losses[m] = cases[m % 6].losses;
  }
  for (const char *calc : {"STANDARD", "INTERMITTENT"}) {
    SCOPED_TRACE(calc);
    PROJECT project;
    Build(project, kYear, "", std::string("   INTERMIT-CALC = ") + calc + "\n");
    RUVO &ruvo = project.ruvo;
    for (const char *keyword : {"Q-SUN", "Q-SUN-NT", "Q-SC-COOL", "Q-VENT-COOL", "Q-VENT-COOL-NC"})
      ruvo.ModKey(zone, keyword, Same(0));
    ruvo.ModKey(zone, "Q-I", Twelve(internal));
    ruvo.ModKey(zone, "Q-TR-COOL", Twelve(losses));
    ruvo.ModKey(zone, "TAU-COOL", Same(30));
    ruvo.ModKey(zone, "TAU-HEAT", Same(30));
    ruvo.ModKey(zone, "COOL-MODE", Same(2));
    ruvo.ModKey(zone, "HEAT-MODE", Same(2));
    Record(project).fR_B_COOL(defaults, tables, ruvo);
    Record(project).fR_B_HEAT(defaults, tables, ruvo);
    const auto ratio = List(project, "Hall", "GAIN-LOSS-RATIO-C");
    const auto eta = List(project, "Hall", "R-B-COOL");
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(cases[m % 6].what);
      ExpectStored(ratio[m], cases[m % 6].ratio, "ratio");
      ExpectStored(eta[m], cases[m % 6].eta, "eta");
      ExpectStored(List(project, "Hall", "A-FACTOR-COOL")[m], a2, "a cooling");
    }
    // Heating follows HEAT-MODE only with INTERMIT-CALC code id 1.
    const double aHeat = std::string(calc) == "STANDARD" ? a2 : 1 + 30.0 / 15;
    ExpectStored(List(project, "Hall", "A-FACTOR-HEAT")[0], aHeat, "a heating");
  }
}

// The overheating pass reads and writes the -OH keywords, without the
// night-cooling term, and leaves the normal results as they were.
TEST_F(ZoneDemandTest, OverheatingPassWritesItsOwnKeywords) {
  Neutralise();
  PROJECT project;
  Build(project, kYear);
  RunBalance(project, kYear);
  const std::string normal[] = {
      Text(project, "Hall", "GAIN-LOSS-RATIO-C"), Text(project, "Hall", "R-B-COOL"),
      Text(project, "Hall", "Q-LOSS-COOL"), Text(project, "Hall", "Q-DEM-COOL-M-ROOM"),
      Text(project, "Hall", "Q-DEM-COOL-ROOM")};
  RUVO &ruvo = project.ruvo;
  double trOH[12], ventOH[12];
  for (std::size_t m = 0; m < 12; ++m) {
    trOH[m] = kYear[m].trCool / 2;
    ventOH[m] = kYear[m].ventCool;
  }
  ruvo.ModKey(zone, "Q-TR-COOL-OH", Twelve(trOH));
  ruvo.ModKey(zone, "Q-VENT-COOL-OH", Twelve(ventOH));
  ruvo.ModKey(project.generalIndex, "COOL-SET-POINT-MODE", "OVERHEATING");
  ZONE &record = Record(project);
  record.fR_B_COOL(defaults, tables, ruvo);
  record.fQ_LOSS_COOL(defaults, tables, ruvo);
  record.fQ_DEM_COOL_ROOM(defaults, tables, ruvo);
  EXPECT_EQ(Text(project, "Hall", "GAIN-LOSS-RATIO-C"), normal[0]);
  EXPECT_EQ(Text(project, "Hall", "R-B-COOL"), normal[1]);
  EXPECT_EQ(Text(project, "Hall", "Q-LOSS-COOL"), normal[2]);
  EXPECT_EQ(Text(project, "Hall", "Q-DEM-COOL-M-ROOM"), normal[3]);
  EXPECT_EQ(Text(project, "Hall", "Q-DEM-COOL-ROOM"), normal[4]);
  const auto eta = List(project, "Hall", "R-B-COOL-OH");
  const auto loss = List(project, "Hall", "Q-LOSS-COOL-OH");
  const auto demand = List(project, "Hall", "Q-DEM-COOL-M-ROOM-OH");
  double year = 0;
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m);
    const Month &k = kYear[m];
    const double gains = k.internal + k.glazing + k.opaque + k.collectorCool;
    const double losses = trOH[m] + ventOH[m];
    const double iso = IsoLossUtilisation(gains / losses, k.tauCool);
    ExpectStored(List(project, "Hall", "GAIN-LOSS-RATIO-C-OH")[m], losses / gains, "ratio");
    ExpectStored(eta[m], iso, "eta");
    ExpectWithin(loss[m], iso * losses, losses, "utilised losses");
    ExpectWithin(demand[m], std::fmax(0, gains - iso * losses), gains, "demand");
    year += std::fmax(0, gains - iso * losses);
  }
  ExpectWithin(Num(project, "Hall", "Q-DEM-COOL-ROOM-OH"), year, year, "annual");
}

// The gain/loss limit D013 and the outside temperature against the set point
// end a month's demand; D038 scales the monthly cooling demand once and the
// annual total once more.
TEST_F(ZoneDemandTest, DemandLimitsAndTheCoolingFactor) {
  tables.ValueMod("tRadiant_Prop", 1, kRadiators, 0);
  LoadFixtureDefaults("cooling_factor.lib");
  PROJECT project;
  Build(project, kYear);
  RUVO &ruvo = project.ruvo;
  const double limit = Default("D013");
  const double factor = Default("D038");
  ASSERT_EQ(factor, 0.8);
  // Ratios below, at and above the limit; set points below the outside temperature.
  const double ratio[12] = {0.5, limit, limit + 0.01, -1, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9};
  const double setPoint[12] = {21, 21, 21, 21, 21, 5, -9999, 21, 21, 21, 21, 21};
  ruvo.ModKey(zone, "GAIN-LOSS-RATIO-H", Twelve(ratio));
  ruvo.ModKey(zone, "HEAT-SET-POINT", Twelve(setPoint));
  ruvo.ModKey(zone, "Q-TR-HEAT", Same(9000));
  ruvo.ModKey(zone, "Q-VENT-HEAT", Same(1000));
  const double gains[12] = {4000, 4000, 4000, 4000, 12000, 4000, 4000, 4000, 4000, 4000, 4000, 0};
  ruvo.ModKey(zone, "Q-GAIN-HEAT", Twelve(gains));
  ruvo.ModKey(zone, "GAIN-LOSS-RATIO-C", Twelve(ratio));
  ruvo.ModKey(zone, "Q-GAIN-COOL", Same(7000));
  const double loss[12] = {2000, 2000, 2000, 2000, 8000, 2000, 2000, 2000, 2000, 2000, 2000, 0};
  ruvo.ModKey(zone, "Q-LOSS-COOL", Twelve(loss));
  Record(project).fQ_DEM_HEAT_ROOM(defaults, tables, ruvo);
  Record(project).fQ_DEM_COOL_ROOM(defaults, tables, ruvo);
  const double heat[12] = {6000, 6000, 0, 6000, 0, 0, 0, 6000, 6000, 6000, 6000, 10000};
  const double cool[12] = {4000, 4000, 0, 4000, 0, 4000, 4000, 4000, 4000, 4000, 4000, 5600};
  const auto heatStored = List(project, "Hall", "Q-DEM-HEAT-M-ROOM");
  const auto coolStored = List(project, "Hall", "Q-DEM-COOL-M-ROOM");
  for (std::size_t m = 0; m < 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(heatStored[m], heat[m]);
    ExpectStored(coolStored[m], cool[m], "cooling");
  }
  EXPECT_EQ(Num(project, "Hall", "Q-DEM-HEAT-ROOM"), 52000);
  ExpectStored(Num(project, "Hall", "Q-DEM-COOL-ROOM"), factor * 41600, "annual cooling");
}

// The divisor for radiant emission, L = 1 + X x n x HEIGHT x e with n = 3.6 /
// HEIGHT x the mean outdoor air rate: heating only for a system type whose
// tSYS_HEAT cell is 1, cooling for every type, neither in a generated building.
TEST_F(ZoneDemandTest, RadiantCorrectionOfTheDemands) {
  struct RadiantCase {
    const char *what;
    const char *system; // TYPE code word
    int type;
    const char *zoneKeywords;
    const char *generalKeywords;
    bool heatingCorrected;
  };
  const char *kPerHour = "   ACT-DBS-ACU = NO\n"; // rates per occupied hour
  const RadiantCase cases[] = {
      {"radiators", "Central heating using water: radiators", kRadiators, kPerHour, "", true},
      {"radiant heater", "Flued radiant heater", 8, kPerHour, "", true},
      {"rates per month", "Flued radiant heater", 8, "   ACT-DBS-ACU = YES\n", "", true},
      {"height 0", "Flued radiant heater", 8, kPerHour, "", true},
      {"generated building", "Flued radiant heater", 8, kPerHour, "   ACT-NOT = NOT\n", false},
  };
  const double rates[12] = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
  for (const RadiantCase &c : cases) {
    SCOPED_TRACE(c.what);
    PROJECT project;
    std::string input = Head(c.generalKeywords) + Zone("Hall", c.zoneKeywords);
    input.replace(input.find("Central heating using water: radiators"), 38, c.system);
    if (std::string(c.what) == "height 0")
      input.replace(input.find("HEIGHT = 3"), 10, "HEIGHT = 0");
    input.replace(input.find("HEAT-GEN-SEFF = 0.89"), 20, "HEAT-GEN-SEFF = 0.9");
    input.insert(input.find("   ..\n", input.find("HVAC-SYSTEM")), "   RADIANT-EFF = 0.8\n");
    Read(project, WriteInput(input));
    zone = Index(project, "Hall");
    RUVO &ruvo = project.ruvo;
    ruvo.ModKey(zone, "OA-FLOW-PERS", Twelve(rates));
    ruvo.ModKey(zone, "GAIN-LOSS-RATIO-H", Same(0.5));
    ruvo.ModKey(zone, "Q-TR-HEAT", Same(9000));
    ruvo.ModKey(zone, "Q-VENT-HEAT", Same(1000));
    ruvo.ModKey(zone, "Q-GAIN-HEAT", Same(4000));
    ruvo.ModKey(zone, "GAIN-LOSS-RATIO-C", Same(0.5));
    ruvo.ModKey(zone, "Q-GAIN-COOL", Same(7000));
    ruvo.ModKey(zone, "Q-LOSS-COOL", Same(2000));
    Record(project).fQ_DEM_HEAT_ROOM(defaults, tables, ruvo);
    Record(project).fQ_DEM_COOL_ROOM(defaults, tables, ruvo);

    const bool perMonth = Text(project, "Hall", "ACT-DBS-ACU") == "YES";
    double mean = 0;
    for (int m = 1; m <= 12; ++m)
      mean += rates[m - 1] / (perMonth ? Cell("NJ", 1, m) * 24 : 1) / 12;
    const double X = Default("dAbsorbCoeff") * Default("drad_factor1") *
                     Default("dSurfaceResistance") * Cell("tRadiant_Prop", 1, c.type) *
                     Default("drad_factor2");
    const double cell = Cell("tRad_Tot_Eff", 1, c.type);
    const double e = cell == -6666 ? 0.8 / 0.9 : cell;
    const double height = Num(project, "Hall", "HEIGHT");
    // HEIGHT cancels: 3.6 / HEIGHT x HEIGHT = 3.6, also for a height of 0.
    const double L = std::string(c.generalKeywords).empty() ? 1 + X * 3.6 * mean * e : 1;
    ASSERT_GT(X, 0);
    if (std::string(c.what) == "height 0") {
      EXPECT_EQ(height, 0);
    }
    const double heat = c.heatingCorrected ? 6000 / L : 6000;
    ExpectStored(List(project, "Hall", "Q-DEM-HEAT-M-ROOM")[0], heat, "heating");
    ExpectStored(List(project, "Hall", "Q-DEM-COOL-M-ROOM")[0], 5000 / L, "cooling");
    ExpectStored(Num(project, "Hall", "Q-DEM-HEAT-ROOM"), 12 * heat, "annual heating");
    if (std::string(c.what) == "radiant heater") {
      EXPECT_GT(L, 1.01); // the sample data give a correction worth testing
    }
  }
}

// A system whose radiant efficiency is its own stops the run when its
// HEAT-GEN-SEFF is 0, naming system and zone, instead of dividing by it.
TEST_F(ZoneDemandTest, RadiantEfficiencyOfAZeroSeasonalEfficiencyStops) {
  PROJECT project;
  std::string input = Head() + Zone("Hall");
  input.replace(input.find("Central heating using water: radiators"), 38,
                "Flued radiant heater\n   RADIANT-EFF = 0.8\n   HEAT-GEN-SEFF = 0");
  Read(project, WriteInput(input));
  zone = Index(project, "Hall");
  RUVO &ruvo = project.ruvo;
  ruvo.ModKey(zone, "OA-FLOW-PERS", Same(10));
  ruvo.ModKey(zone, "GAIN-LOSS-RATIO-C", Same(0.5));
  ruvo.ModKey(zone, "Q-GAIN-COOL", Same(7000));
  ruvo.ModKey(zone, "Q-LOSS-COOL", Same(2000));
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Record(project).fQ_DEM_COOL_ROOM(defaults, tables, ruvo);
      },
      testing::ExitedWithCode(1),
      project_test::Literal("HVAC-SYSTEM [System] has HEAT-GEN-SEFF 0: the radiant "
                            "efficiency of ZONE [Hall] cannot be formed"));
}

// A month whose cooling set point is -9999 has no cooling demand, in the
// normal calculation and in the overheating pass, with and without the
// intermittency step; the months with a set point keep what a zone cooled all
// year gives, and the annual totals are formed from the months that remain.
TEST_F(ZoneDemandTest, MonthsWithoutACoolingSetPointHaveNoCoolingDemand) {
  // October to March without cooling.
  const bool cooled[12] = {false, false, false, true,  true,  true,
                           true,  true,  true,  false, false, false};
  LoadFixtureDefaults("cooling_factor.lib");
  const double factor = Default("D038");
  ASSERT_EQ(factor, 0.8);
  for (const char *calc : {"STANDARD", "INTERMITTENT"}) {
    SCOPED_TRACE(calc);
    const bool intermittent = std::string(calc) == "INTERMITTENT";
    const std::string input =
        WriteInput(Head(std::string("   INTERMIT-CALC = ") + calc + "\n") + Zone("Hall"));
    PROJECT allYear, someMonths;
    Read(allYear, input);
    Read(someMonths, input);
    zone = Index(someMonths, "Hall");
    std::deque<double> setPoints = List(someMonths, "Hall", "COOL-SET-POINT");
    ASSERT_EQ(setPoints.size(), 12u);
    double withGaps[12];
    for (std::size_t m = 0; m < 12; ++m)
      withGaps[m] = cooled[m] ? setPoints[m] : -9999;
    someMonths.ruvo.ModKey(zone, "COOL-SET-POINT", Twelve(withGaps));
    for (PROJECT *project : {&allYear, &someMonths}) {
      Calc(*project);
      project->Calc_Overheating(defaults, tables, guide);
    }
    for (const char *ending : {"", "-OH"}) {
      SCOPED_TRACE(ending);
      const std::string monthly = std::string("Q-DEM-COOL-M-ROOM") + ending;
      const auto reference = List(allYear, "Hall", monthly);
      const auto demand = List(someMonths, "Hall", monthly);
      const auto gains = List(someMonths, "Hall", "Q-GAIN-COOL");
      double sum = 0;
      for (std::size_t m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        if (cooled[m]) {
          EXPECT_EQ(demand[m], reference[m]);
          sum += reference[m];
        } else {
          ASSERT_GT(gains[m], 0); // gains a month without cooling must not turn into demand
          EXPECT_EQ(demand[m], 0);
        }
      }
      ASSERT_GT(sum, 0);
      // D038 once more on the annual total, unless intermittency rewrote it.
      ExpectStored(Num(someMonths, "Hall", std::string("Q-DEM-COOL-ROOM") + ending),
                   intermittent ? sum : factor * sum, "annual cooling");
    }
  }
}

// Intermittent operation: r = 1 - (1 - f) x (3 tau0 / tau) x gamma, limited
// to f ... 1; the heating months of flag 1 only, hours chosen by tSYS_COOL;
// cooling by days, tau0 from tTCheat by the row of COOL-MODE.
TEST_F(ZoneDemandTest, IntermittentOperationReducesTheDemands) {
  struct IntermitCase {
    const char *what;
    double hours, flag, ratioH, tauH;
    double days, ratioC, tauC;
  };
  // January has 31 days: 744 hours.
  const IntermitCase cases[12] = {
      {"ordinary", 372, 1, 0.5, 60, 15.5, 2, 60},
      {"runs every hour", 672, 1, 0.5, 60, 28, 2, 60},
      {"never runs", 0, 1, 0.1, 30, 0, 10, 30},
      {"never runs, large ratio", 0, 1, 2, 10, 0, 0.25, 10},
      {"flag 0", 100, 0, 0.5, 60, 10, 2, 60},
      {"tau 0", 100, 1, 0.5, 0, 10, 2, 0},
      {"tau -1", 100, 1, 0.5, -1, 10, 2, -1},
      {"negative tau", 100, 1, 0.5, -20, 10, 2, -20},
      {"ratio 0 for cooling", 300, 1, 0.5, 60, 10, 0, 60},
      {"ratio -1", 300, 1, -1, 60, 10, -1, 60},
      {"ordinary", 360, 1, 0.8, 90, 15, 1.25, 90},
      {"ordinary", 186, 1, 0.25, 120, 20, 4, 120},
  };
  double hours[12], flag[12], ratioH[12], tauH[12], days[12], ratioC[12], tauC[12];
  for (std::size_t m = 0; m < 12; ++m) {
    hours[m] = cases[m].hours;
    flag[m] = cases[m].flag;
    ratioH[m] = cases[m].ratioH;
    tauH[m] = cases[m].tauH;
    days[m] = cases[m].days;
    ratioC[m] = cases[m].ratioC;
    tauC[m] = cases[m].tauC;
  }
  const auto reduction = [](double f, double tau0, double tau, double g) {
    const double r = 1 - (1 - f) * (3 * tau0 / tau) * g;
    return f > r ? f : (r > 1 ? 1 : r);
  };
  // Radiators (tSYS_COOL 0) heat for SYS-HEAT-T-HOURS, an air system (4) for SYS-T-HOURS.
  for (const char *system :
       {"Central heating using water: radiators", "Central heating with air distribution"}) {
    SCOPED_TRACE(system);
    PROJECT project;
    std::string input = Head("   INTERMIT-CALC = INTERMITTENT\n") + Zone("Hall");
    input.replace(input.find("Central heating using water: radiators"), 38, system);
    Read(project, WriteInput(input));
    zone = Index(project, "Hall");
    RUVO &ruvo = project.ruvo;
    const bool systemHours =
        Cell("tSYS_COOL", 1, ruvo.Vcodid(project.hvacs.at(0).ObjectIndex(), "TYPE")) == 1;
    ruvo.ModKey(zone, systemHours ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS", Twelve(hours));
    ruvo.ModKey(zone, systemHours ? "SYS-HEAT-T-HOURS" : "SYS-T-HOURS", Same(0));
    ruvo.ModKey(zone, "HEAT-INTERMIT-FLAG", Twelve(flag));
    ruvo.ModKey(zone, "GAIN-LOSS-RATIO-H", Twelve(ratioH));
    ruvo.ModKey(zone, "TAU-HEAT", Twelve(tauH));
    ruvo.ModKey(zone, "SYS-COOL-DAYS", Twelve(days));
    ruvo.ModKey(zone, "GAIN-LOSS-RATIO-C", Twelve(ratioC));
    ruvo.ModKey(zone, "TAU-COOL", Twelve(tauC));
    const double modes[12] = {2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    ruvo.ModKey(zone, "COOL-MODE", Twelve(modes));
    ruvo.ModKey(zone, "Q-DEM-HEAT-M-ROOM", Same(1000));
    ruvo.ModKey(zone, "Q-DEM-COOL-M-ROOM", Same(2000));
    Record(project).fHEAT_INTERMITTANCE(defaults, tables, ruvo);
    Record(project).fCOOL_INTERMITTANCE(defaults, tables, ruvo);
    const auto heatRed = List(project, "Hall", "HEAT-INTERMIT-RED");
    const auto coolRed = List(project, "Hall", "COOL-INTERMIT-RED");
    const auto heat = List(project, "Hall", "Q-DEM-HEAT-M-ROOM");
    const auto cool = List(project, "Hall", "Q-DEM-COOL-M-ROOM");
    double heatYear = 0, coolYear = 0;
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(cases[m].what);
      const IntermitCase &c = cases[m];
      const int column = static_cast<int>(m) + 1;
      double rh = 1;
      if (c.flag == 1 && c.tauH != 0 && c.tauH != -1)
        rh = reduction(c.hours / (Cell("NJ", 1, column) * 24), Cell("tTCheat", 1, 2), c.tauH,
                       c.ratioH);
      double rc = 1;
      if (c.tauC != 0 && c.ratioC != 0 && c.tauC != -1)
        rc = reduction(c.days / Cell("NJ", 1, column),
                       Cell("tTCheat", static_cast<int>(modes[m]), 2), c.tauC, 1 / c.ratioC);
      ExpectStored(heatRed[m], rh, "heating factor");
      ExpectStored(coolRed[m], rc, "cooling factor");
      ExpectStored(heat[m], 1000 * rh, "heating demand");
      ExpectStored(cool[m], 2000 * rc, "cooling demand");
      heatYear += 1000 * rh;
      coolYear += 2000 * rc;
    }
    // Full operation, no operation and the flag as the rules name them.
    EXPECT_EQ(heatRed[1], 1);
    EXPECT_EQ(coolRed[1], 1);
    EXPECT_EQ(heatRed[3], 0);
    EXPECT_EQ(heatRed[4], 1);
    EXPECT_EQ(heatRed[7], 1);
    // The annual totals are the sums of the reduced months, without D038 again.
    ExpectStored(Num(project, "Hall", "Q-DEM-HEAT-ROOM"), heatYear, "annual heating");
    ExpectStored(Num(project, "Hall", "Q-DEM-COOL-ROOM"), coolYear, "annual cooling");
  }
}

// ZONE::Calc runs the whole sequence: the factors and demands follow from the
// losses, gains and time constants the same calculation wrote; the
// intermittency steps run only with INTERMIT-CALC code id 2; the pump and
// hot-water steps run in every zone.
TEST_F(ZoneDemandTest, ZoneCalculationRunsTheStepsInOrder) {
  double standardHeat[12] = {};
  for (const char *calc : {"STANDARD", "INTERMITTENT"}) {
    SCOPED_TRACE(calc);
    PROJECT project;
    Build(project, kYear, "", std::string("   INTERMIT-CALC = ") + calc + "\n");
    Calc(project);
    const auto trHeat = List(project, "Hall", "Q-TR-HEAT");
    const auto ventHeat = List(project, "Hall", "Q-VENT-HEAT");
    const auto tauHeat = List(project, "Hall", "TAU-HEAT");
    const auto etaH = List(project, "Hall", "R-B-HEAT");
    const auto gains = GainsForHeating(project, "Hall");
    for (std::size_t m = 0; m < 12; ++m) {
      const double losses = trHeat[m] + ventHeat[m];
      if (losses > 0 && tauHeat[m] > 0)
        ExpectStored(etaH[m], IsoGainUtilisation(gains[m] / losses, tauHeat[m]), "R-B-HEAT");
    }
    // The cooling factors take the time constants written in this calculation.
    const auto tauCool = List(project, "Hall", "TAU-COOL");
    const auto aCool = List(project, "Hall", "A-FACTOR-COOL");
    for (std::size_t m = 0; m < 12; ++m)
      ExpectStored(aCool[m], tauCool[m] == -1 ? -1 : 1 + tauCool[m] / 15, "A-FACTOR-COOL");
    const auto heat = List(project, "Hall", "Q-DEM-HEAT-M-ROOM");
    if (std::string(calc) == "STANDARD") {
      EXPECT_EQ(Text(project, "Hall", "HEAT-INTERMIT-RED"), " ");
      for (std::size_t m = 0; m < 12; ++m)
        standardHeat[m] = heat[m];
    } else {
      for (std::size_t m = 0; m < 12; ++m)
        EXPECT_LE(heat[m], standardHeat[m] + 1e-9) << m;
      EXPECT_EQ(List(project, "Hall", "HEAT-INTERMIT-RED").size(), 12u);
      EXPECT_EQ(List(project, "Hall", "COOL-INTERMIT-RED").size(), 12u);
    }
    // Radiators: constant-speed heating pumps over the heating hours, W x h
    // to kWh per m2; hot water heated by 50 K at 4.18 kJ/(kg K), no long pipe run.
    const auto hours = List(project, "Hall", "SYS-HEAT-T-HOURS");
    const auto use = List(project, "Hall", "DHW");
    const auto pump = List(project, "Hall", "KWH-PUMP-AUX-M");
    const auto dhw = List(project, "Hall", "Q-DHW");
    for (std::size_t m = 0; m < 12; ++m) {
      ExpectStored(pump[m], Cell("tVRP_Type", 4, 2) * hours[m] / 1000, "KWH-PUMP-AUX-M");
      ExpectStored(dhw[m], use[m] * 100 * 4.18e-3 * 50, "Q-DHW");
    }
    EXPECT_EQ(Text(project, "Hall", "Q-DHW-CORR"), Text(project, "Hall", "Q-DHW"));
    EXPECT_EQ(Text(project, "Hall", "DHW-DIST-LOSS"), Same(0));
  }
}

// Both zones of the example building: ratios, factors and demands against the
// standard's formulas from the losses, gains and time constants the zone
// calculation wrote.
TEST_F(ZoneDemandTest, ExampleZonesAgainstTheFormulas) {
  PROJECT project;
  Read(project, WriteInput(project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp")));
  Calc(project);
  const char *const zones[] = {"Ground floor office", "First floor office"};
  const double X = Default("dAbsorbCoeff") * Default("drad_factor1") *
                   Default("dSurfaceResistance") * Cell("tRadiant_Prop", 1, kRadiators) *
                   Default("drad_factor2");
  const double limit = Default("D013");
  for (const char *name : zones) {
    SCOPED_TRACE(name);
    // Radiators heat: both demands are corrected, by the mean outdoor air rate.
    const auto air = List(project, name, "OA-FLOW-PERS");
    const bool totals = Text(project, name, "ACT-DBS-ACU") == "YES";
    double airSum = 0;
    for (std::size_t m = 0; m < 12; ++m)
      airSum += totals ? air[m] / (Cell("NJ", 1, static_cast<int>(m) + 1) * 24) : air[m];
    const double L = 1 + X * 3.6 * (airSum / 12) * Cell("tRad_Tot_Eff", 1, 1);
    const auto trHeat = List(project, name, "Q-TR-HEAT");
    const auto trCool = List(project, name, "Q-TR-COOL");
    const auto ventHeat = List(project, name, "Q-VENT-HEAT");
    const auto ventCool = List(project, name, "Q-VENT-COOL");
    const auto night = List(project, name, "Q-VENT-COOL-NC");
    const auto tauHeat = List(project, name, "TAU-HEAT");
    const auto tauCool = List(project, name, "TAU-COOL");
    const auto setPoint = List(project, name, "HEAT-SET-POINT");
    const auto gainHeat = List(project, name, "Q-GAIN-HEAT");
    const auto gainsC = List(project, name, "Q-GAIN-COOL");
    const auto gainsH = GainsForHeating(project, name);
    const auto etaC = List(project, name, "R-B-COOL");
    const auto heat = List(project, name, "Q-DEM-HEAT-M-ROOM");
    const auto cool = List(project, name, "Q-DEM-COOL-M-ROOM");
    for (std::size_t m = 0; m < 12; ++m) {
      SCOPED_TRACE(m);
      const double lossesH = trHeat[m] + ventHeat[m];
      const double lossesC = trCool[m] + ventCool[m] + night[m];
      const double gammaH = gainsH[m] / lossesH;
      ASSERT_GT(lossesH, 0);
      ASSERT_GT(tauCool[m], 0);
      ExpectStored(List(project, name, "R-B-HEAT")[m], IsoGainUtilisation(gammaH, tauHeat[m]),
                   "eta_H,gn");
      ExpectStored(etaC[m], IsoLossUtilisation(gainsC[m] / lossesC, tauCool[m]), "eta_C,ls");
      const bool heatingMonth =
          gammaH <= limit && Cell("T003_DUB", 1, static_cast<int>(m) + 1) <= setPoint[m];
      const double needH = heatingMonth ? std::fmax(0, lossesH - gainHeat[m]) : 0;
      ExpectWithin(heat[m], needH / L, lossesH, "Q_H,nd");
      const double needC =
          lossesC / gainsC[m] > limit ? 0 : std::fmax(0, gainsC[m] - etaC[m] * lossesC) / L;
      ExpectWithin(cool[m], needC, gainsC[m], "Q_C,nd");
    }
  }
}

// The sample data: each table and default the steps read, of the shape they
// index, and each keyword they write declared with limits -6666.
TEST_F(ZoneDemandTest, SampleDataHoldWhatTheStepsRead) {
  struct Shape {
    const char *name;
    int rows, columns;
  };
  for (const Shape &s :
       {Shape{"tTCheat", 2, 2}, Shape{"tTCcool", 2, 2}, Shape{"tSYS_HEAT", 1, 29},
        Shape{"tRadiant_Prop", 1, 29}, Shape{"tRad_Tot_Eff", 1, 29}, Shape{"tSYS_COOL", 1, 29}}) {
    SCOPED_TRACE(s.name);
    EXPECT_NE(Cell(s.name, s.rows, s.columns), -5555);
    EXPECT_EQ(Cell(s.name, s.rows, s.columns + 1), -5555);
  }
  // EN ISO 13790's monthly method in row 1.
  EXPECT_EQ(Cell("tTCheat", 1, 1), 1);
  EXPECT_EQ(Cell("tTCheat", 1, 2), 15);
  EXPECT_EQ(Cell("tTCcool", 1, 1), 1);
  EXPECT_EQ(Cell("tTCcool", 1, 2), 15);
  for (const char *name :
       {"D013", "D038", "dAbsorbCoeff", "dSurfaceResistance", "drad_factor1", "drad_factor2"})
    EXPECT_NE(Default(name), -5555) << name;

  PROJECT project;
  Read(project, WriteInput(Head() + Zone("Hall")));
  const BObject &zoneObject = project.ruvo.ObjectAt(Index(project, "Hall"));
  const Objeto *zoneClass = project.ruvo.ClassOf(zoneObject);
  ASSERT_NE(zoneClass, nullptr);
  for (const char *keyword : {"GAIN-LOSS-RATIO-H",    "R-B-HEAT",
                              "A-FACTOR-HEAT",        "GAIN-LOSS-RATIO-C",
                              "GAIN-LOSS-RATIO-C-OH", "R-B-COOL",
                              "R-B-COOL-OH",          "A-FACTOR-COOL",
                              "A-FACTOR-COOL-OH",     "Q-LOSS-COOL",
                              "Q-LOSS-COOL-OH",       "Q-DEM-HEAT-M-ROOM",
                              "Q-DEM-HEAT-ROOM",      "Q-DEM-COOL-M-ROOM",
                              "Q-DEM-COOL-ROOM",      "Q-DEM-COOL-M-ROOM-OH",
                              "Q-DEM-COOL-ROOM-OH",   "HEAT-INTERMIT-RED",
                              "COOL-INTERMIT-RED",    "COOL-INTERMIT-RED-OH",
                              "KWH-PUMP-AUX-M",       "Q-DHW",
                              "Q-DHW-CORR",           "DHW-DIST-LOSS"}) {
    SCOPED_TRACE(keyword);
    const auto &rows = project.ruvo.KeywordRows(zoneObject, keyword);
    ASSERT_EQ(rows.size(), 1u);
    const Propiedad &p = zoneClass->props[static_cast<std::size_t>(rows[0])];
    EXPECT_EQ(p.defval, "NC");
    for (const double limit : {p.emin, p.emax, p.wmin, p.wmax, p.cmin, p.cmax})
      EXPECT_EQ(limit, -6666);
  }
}

} // namespace
