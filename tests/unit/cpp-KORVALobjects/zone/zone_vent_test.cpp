// The zone's ventilation rates, ventilation and infiltration coefficients and
// monthly ventilation and infiltration heat transfer, against values worked
// out here from the method's formulas, the stored inputs and the sample
// libraries, and against worked cases of hand-computed numbers.
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "envelope_test_support.h"
#include "store/valuetext.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;
using Months = std::array<double, 12>;

const char *const kFixture = KORVAL_SOURCE_DIR "/tests/fixtures/zone_vent/one_zone.inp";
const char *const kWalls[] = {"South wall", "North wall", "Party wall", "Roof", "Floor"};
const char *const kExternal[] = {"South wall", "North wall", "Roof"};

// Outdoor air (monthly totals, l/(s m2) x hours), occupied hours with a month
// without any, and set points with months without heating or cooling.
const Months kOutdoorAir = {220, 200, 210, 0, 220, 200, 220, 110, 200, 220, 220, 190};
const Months kOccupied = {220, 200, 0, 200, 220, 200, 220, 220, 200, 220, 220, 190};
const Months kHeatSetPoints = {21, 21, 21, 21, 20, -9999, -9999, -9999, 20, 21, 21, 21};
const Months kCoolSetPoints = {-9999, -9999, 25, 25, 25, 24, 24, 24, 25, 25, -9999, -9999};

// The object named `name` with the keyword lines of `keywords`: a keyword the
// object holds takes the new line in place, any other is added at its end.
std::string WithKeywords(std::string input, const std::string &name, const std::string &keywords) {
  const std::size_t object = input.find("\"" + name + "\" = ");
  EXPECT_NE(object, std::string::npos) << name;
  for (std::size_t at = 0; at < keywords.size();) {
    const std::size_t end = keywords.find('\n', at) + 1;
    const std::string line = keywords.substr(at, end - at);
    at = end;
    const std::size_t close = input.find("   ..\n", object);
    const std::size_t held = input.find(line.substr(0, line.find('=') + 1), object);
    if (held < close)
      input.replace(held, input.find('\n', held) + 1 - held, line);
    else
      input.insert(close, line);
  }
  return input;
}

class ZoneVentTest : public EnvelopeTest {
protected:
  // The fixture with keywords added to its GENERAL object, zone and system,
  // and the objects of `more` after it.
  void BuildFixture(const std::string &general = std::string(), const std::string &zone = {},
                    const std::string &system = {}, const std::string &more = {}) {
    std::string input = project_test::ReadFile(kFixture) + more;
    input = WithKeywords(input, "Project", general);
    input = WithKeywords(input, "Hall", zone);
    input = WithKeywords(input, "System", system);
    Build(project(), input);
    hall = Index(project(), "Hall");
  }
  ZONE &Record() { return project().hvacs.at(0).zones.at(0); }
  void Set(const std::string &object, const std::string &keyword, const Months &values) {
    project().ruvo.ModKey(Index(project(), object), keyword, NumberListText(values));
  }
  Months Stored(const std::string &object, const std::string &keyword) const {
    const auto list = List(project(), object, keyword);
    EXPECT_EQ(list.size(), 12u) << object << " " << keyword;
    Months values{};
    for (std::size_t m = 0; m < 12 && m < list.size(); ++m)
      values[m] = list[m];
    return values;
  }
  void ExpectMonths(const std::string &object, const std::string &keyword,
                    const Months &expected) const {
    const Months stored = Stored(object, keyword);
    for (std::size_t m = 0; m < 12; ++m) {
      EXPECT_TRUE(std::isfinite(stored[m])) << keyword << " [" << m << "]";
      ExpectStored(stored[m], expected[m], keyword + " [" + std::to_string(m) + "]");
    }
  }
  void ExpectMonths(const std::string &keyword, const Months &expected) const {
    ExpectMonths("Hall", keyword, expected);
  }
  // The monthly cells of a one-row table.
  Months Row(const std::string &table) const {
    Months values{};
    for (std::size_t m = 0; m < 12; ++m)
      values[m] = Cell(table, 1, static_cast<int>(m) + 1);
    return values;
  }
  // Sum over every wall of the zone of its monthly list x MULTIPLIER x AREA /
  // exposed area.
  Months Weighted(const ZONE &record, const std::string &keyword, const double exposed) const {
    Months sum{};
    for (const WALL &wall : record.walls) {
      const std::string name = project().ruvo.ObjectAt(wall.ObjectIndex()).name;
      const Months u = Stored(name, keyword);
      for (std::size_t m = 0; m < 12; ++m)
        sum[m] +=
            u[m] * Num(project(), name, "MULTIPLIER") * Num(project(), name, "AREA") / exposed;
    }
    return sum;
  }

  // What a zone's ventilation steps must have written, worked out from the
  // formulas, the zone's stored inputs, its walls' infiltration and the
  // libraries.
  struct Balance {
    bool mechanical;            // outdoor air supplied mechanically
    bool perHour;               // outdoor air given as monthly totals
    double eHeat, eCool;        // heat-recovery efficiency of each balance
    const char *ventilationAir; // temperature table of the cooling ventilation
    double coolSetPoint;        // cooling set point of the pass, 0: the zone's
    bool overheating;           // the overheating pass
  };
  void CheckVentilation(const ZONE &record, const Balance &b) const {
    const std::string zone = project().ruvo.ObjectAt(record.ObjectIndex()).name;
    SCOPED_TRACE(zone);
    const double A = Num(project(), zone, "AREA");
    const Months outdoorAir = Stored(zone, "OA-FLOW-PERS");
    const Months occupied = Stored(zone, "OCC-T-HOURS");
    const Months heatSetPoints = Stored(zone, "HEAT-SET-POINT");
    const Months coolSetPoints = Stored(zone, "COOL-SET-POINT");

    // Outdoor air l/(s m2): totals over the occupied hours, 0 in a month without any.
    Months VM{}, VN{};
    for (std::size_t m = 0; m < 12; ++m) {
      double r = outdoorAir[m];
      if (b.perHour)
        r = occupied[m] == 0 ? 0 : r / occupied[m];
      (b.mechanical ? VM : VN)[m] = r;
    }

    // Infiltration m3/(h m2): wind and stack over the exposed area, combined
    // as max + dU_INF7 x w x s / n per floor area; n = tn50Q4 x Q50-INF.
    double exposed = 0;
    for (const WALL &wall : record.walls) {
      const std::string name = project().ruvo.ObjectAt(wall.ObjectIndex()).name;
      if (Word(project(), name, "TYPE") == "EXTERNAL")
        exposed += Num(project(), name, "AREA") * Num(project(), name, "MULTIPLIER");
    }
    const Months w = Weighted(record, "U-INF-WIND-WALL", exposed);
    const Months s = Weighted(record, "U-INF-STACK-WALL", exposed);
    const double cell =
        Cell("tn50Q4", 1, static_cast<int>(List(project(), zone, "BR-LIGHT-CHECK")[7]));
    const double q50 = Num(project(), zone, "Q50-INF");
    const double n = cell * (q50 == 0 ? 0.01 : q50);
    const double D014 = Default("D014");
    Months t{}, HVh{}, HIh{}, HVc{}, HIc{};
    for (std::size_t m = 0; m < 12; ++m) {
      t[m] = exposed / A * (std::max(w[m], s[m]) + Default("dU_INF7") * w[m] * s[m] / n);
      HVh[m] = D014 * A * ((1 - b.eHeat) * VM[m] + VN[m]);
      HIh[m] = D014 * A * t[m] / 3.6;
      HVc[m] = D014 * A * ((1 - b.eCool) * VM[m] + VN[m]);
      HIc[m] = D014 * A * (w[m] * exposed / A) / 3.6;
    }

    // Heat transfer MJ: ventilation in the occupied share of the month, infiltration all month.
    const Months days = Row("NJ");
    const Months outdoor = Row("T003_DUB");
    const Months supply = Row(b.ventilationAir);
    Months QVh{}, QIh{}, QVc{}, QIc{};
    for (std::size_t m = 0; m < 12; ++m) {
      const double perKelvin = Default("D008") * days[m];
      const double occupiedShare = occupied[m] / (days[m] * 24);
      if (heatSetPoints[m] != -9999) {
        QIh[m] = (heatSetPoints[m] - outdoor[m]) * perKelvin * HIh[m];
        QVh[m] = (heatSetPoints[m] - outdoor[m]) * perKelvin * occupiedShare * HVh[m] + QIh[m];
      }
      if (coolSetPoints[m] != -9999) {
        const double C = b.coolSetPoint != 0 ? b.coolSetPoint : coolSetPoints[m];
        QIc[m] = (C - outdoor[m]) * perKelvin * HIc[m];
        QVc[m] = (C - supply[m]) * perKelvin * occupiedShare * HVc[m] + QIc[m];
      }
    }
    const std::string suffix = b.overheating ? "-OH" : "";
    // The pair of the other pass is not written.
    EXPECT_EQ(Text(project(), zone, b.overheating ? "Q-VENT-COOL" : "Q-VENT-COOL-OH"), " ");

    // Time constants h: the second capacity over 3.6 x (H-TR + ventilation + infiltration).
    const double C2 = List(project(), zone, "CM")[1];
    const double H_tr = Num(project(), zone, "H-TR");
    Months tauHeat{}, tauCool{};
    for (std::size_t m = 0; m < 12; ++m) {
      tauHeat[m] = C2 / 3.6 / (H_tr + HVh[m] + HIh[m]);
      tauCool[m] = C2 / 3.6 / (H_tr + HVc[m] + HIc[m]);
    }
    const std::pair<std::string, Months> expected[] = {
        {"U-V-M-HEAT", VM},           {"U-V-M-COOL", VM},
        {"U-V-N-HEAT", VN},           {"U-V-N-COOL", VN},
        {"U-INF-WIND-ZONE-H", w},     {"U-INF-STACK-ZONE-H", s},
        {"U-INF-TOT-ZONE-H", t},      {"H-VENT-HEAT", HVh},
        {"H-INF-HEAT", HIh},          {"H-VENT-COOL", HVc},
        {"H-INF-COOL", HIc},          {"Q-VENT-HEAT", QVh},
        {"Q-INF-HEAT", QIh},          {"Q-VENT-COOL" + suffix, QVc},
        {"Q-INF-COOL" + suffix, QIc}, {"Q-VENT-COOL-NC", Months{}},
        {"H-VENT-COOL-NC", Months{}}, {"TAU-HEAT", tauHeat},
        {"TAU-COOL", tauCool},
    };
    for (const auto &[keyword, values] : expected)
      ExpectMonths(zone, keyword, values);
  }

  // A fresh project for the next case of a table.
  void Restart() { current = std::make_unique<PROJECT>(); }
  PROJECT &project() { return *current; }
  const PROJECT &project() const { return *current; }

  std::unique_ptr<PROJECT> current = std::make_unique<PROJECT>();
  int hall = 0;
};

// ------------------------------------------------------------ the one-zone table

struct Case {
  const char *name;
  const char *general;        // keywords of the GENERAL object
  const char *zone;           // keywords of the zone
  const char *system;         // keywords of the HVAC system
  const char *mode;           // COOL-SET-POINT-MODE of the pass
  bool mechanical;            // outdoor air supplied mechanically
  bool perHour;               // outdoor air given as monthly totals
  double eHeat, eCool;        // heat-recovery efficiency of each balance
  const char *ventilationAir; // temperature table of the cooling ventilation
  double coolSetPoint;        // cooling set point of the pass, 0: the zone's
};

// Outdoor-air rates, infiltration, coefficients and monthly heat transfer of
// the one-zone fixture, each from the formulas with the case's inputs; the
// time constants show the coefficients are in place when they run.
TEST_F(ZoneVentTest, OneZoneCoefficientsAndMonthlyHeatTransfer) {
  const double mixed = Default("DMMTemp");
  const double overheating = Default("DOHTemp");
  const Case cases[] = {
      {"natural supply, heat recovery of id 1", "", "   HEAT-REC-SYSTEM = No Heat Recovery\n", "",
       "NORMAL", false, true, 0, 0, "T025", 0},
      {"ventilated by the system, fixed-efficiency recovery", "",
       "   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n", "", "NORMAL", true, true, 0.654322,
       0.654322, "T025", 0},
      {"zone's variable recovery, free cooling", "", "   Q-V-TYPE = Mechanical\n",
       "   FREE-COOLING = YES\n", "NORMAL", true, true, 0.5, 0, "T025fc_DUB", 0},
      {"mixed-mode system, rates as given", "", "   ACT-DBS-ACU = NO\n   Q-V-TYPE = Mechanical\n",
       "   MIXED-MODE = YES\n", "NORMAL", true, false, 0.5, 0, "T025", mixed},
      {"mixed-mode pass", "", "", "", "MIXED-MODE", false, true, 0.5, 0, "T025", mixed},
      {"overheating pass over a mixed-mode system", "", "", "   MIXED-MODE = YES\n", "OVERHEATING",
       false, true, 0.5, 0, "T025", overheating},
      {"generated building keeps the zone's recovery", "   ACT-NOT = NOT\n   NOT-CASE = 5\n",
       "   NOT-CASE = 5\n   VENT-ZONE-HVAC = HVAC\n   Q-V-TYPE = Mechanical\n", "", "NORMAL", true,
       true, 0.5, 0, "T025", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    BuildFixture(c.general, c.zone, c.system);
    Set("Hall", "OA-FLOW-PERS", kOutdoorAir);
    Set("Hall", "OCC-T-HOURS", kOccupied);
    Set("Hall", "HEAT-SET-POINT", kHeatSetPoints);
    Set("Hall", "COOL-SET-POINT", kCoolSetPoints);
    // A run calculates the zone in the normal mode before an overheating pass,
    // so the system's cooling step finds a room cooling demand in every mode.
    Set("Hall", "Q-DEM-COOL-M-ROOM", Months{});
    project().ruvo.ModKey(Index(project(), "Project"), "COOL-SET-POINT-MODE", c.mode);
    Calc(project());

    CheckVentilation(Record(), {c.mechanical, c.perHour, c.eHeat, c.eCool, c.ventilationAir,
                                c.coolSetPoint, std::string(c.mode) == "OVERHEATING"});
    EXPECT_EQ(Text(project(), "Hall", "COOL-SET-POINT"), NumberListText(kCoolSetPoints));
  }
}

// The example buildings' zones: the activities' outdoor air as monthly
// totals, the normal pass; natural supply without heat recovery, but the
// meeting rooms supplied by their system with its plate heat exchanger of 0.65.
TEST_F(ZoneVentTest, ExampleBuildingsCoefficientsAndMonthlyHeatTransfer) {
  for (const char *example : {"building1.inp", "building2.inp"}) {
    SCOPED_TRACE(example);
    Restart();
    Build(project(), project_test::ReadFile(std::string(KORVAL_SOURCE_DIR "/examples/") + example));
    Calc(project());
    for (const HVAC &system : project().hvacs)
      for (const ZONE &record : system.zones) {
        const std::string name = project().ruvo.ObjectAt(record.ObjectIndex()).name;
        const bool mechanical = name == "Meeting room";
        EXPECT_EQ(Word(project(), name, "Q-V-TYPE"), mechanical ? "Mechanical" : "Natural Supply");
        const double e = mechanical ? 0.65 : 0;
        CheckVentilation(record, {mechanical, true, e, e, "T025", 0, false});
      }
  }
}

// The system's heat recovery reaches a zone it ventilates in the actual
// building only, its efficiency in six significant digits.
TEST_F(ZoneVentTest, SystemHeatRecoveryReachesOnlyTheZonesItVentilates) {
  struct Recovery {
    const char *general;
    const char *ventilation;
    const char *system, *efficiency, *variable;
  };
  const Recovery cases[] = {
      {"", "HVAC", "Run around coil", "0.654322", "NO"},
      {"", "ZONE", "Plate heat exchanger", "0.5", "YES"},
      {"", "NONE", "Plate heat exchanger", "0.5", "YES"},
      {"   ACT-NOT = NOT\n", "HVAC", "Plate heat exchanger", "0.5", "YES"},
  };
  for (const Recovery &c : cases) {
    SCOPED_TRACE(std::string(c.general) + c.ventilation);
    Restart();
    BuildFixture(c.general, std::string("   VENT-ZONE-HVAC = ") + c.ventilation + "\n");
    Record().fVENT_ZONE_HVAC(defaults, tables, project().ruvo);
    EXPECT_EQ(Word(project(), "Hall", "HEAT-REC-SYSTEM"), c.system);
    EXPECT_EQ(Text(project(), "Hall", "HEAT-REC-SEFF"), c.efficiency);
    EXPECT_EQ(Word(project(), "Hall", "HEAT-REC-VAR-EFF"), c.variable);
  }
}

// Outdoor air split into mechanical and natural rates: totals spread over the
// occupied hours only with ACT-DBS-ACU "YES", 0 for a month without any.
TEST_F(ZoneVentTest, OutdoorAirSplitsIntoMechanicalAndNaturalRates) {
  struct Split {
    const char *perHour;
    const char *supply;
    double january, february; // rates of the two months
    bool mechanical;
  };
  const Split cases[] = {
      {"YES", "Mechanical", 0, 3, true},
      {"YES", "Natural Supply", 0, 3, false},
      {"NO", "Natural Exhaust", 150, 300, false},
      {"NO", "Mechanical", 150, 300, true},
  };
  for (const Split &c : cases) {
    SCOPED_TRACE(std::string(c.perHour) + " " + c.supply);
    Restart();
    BuildFixture("", std::string("   ACT-DBS-ACU = ") + c.perHour + "\n   Q-V-TYPE = " + c.supply +
                         "\n");
    Set("Hall", "OA-FLOW-PERS", {150, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300});
    Set("Hall", "OCC-T-HOURS", {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
    Record().fU_V_M(defaults, tables, project().ruvo);
    Months rates{};
    rates.fill(c.february);
    rates[0] = c.january;
    for (const char *balance : {"HEAT", "COOL"}) {
      ExpectMonths(std::string("U-V-M-") + balance, c.mechanical ? rates : Months{});
      ExpectMonths(std::string("U-V-N-") + balance, c.mechanical ? Months{} : rates);
    }
  }
}

// ------------------------------------------------------------ worked cases

// Wind 2 and stack 1 (January), wind 1 and stack 3 (February) on every
// external surface; ventilation 1 mechanical and 0.5 natural l/(s m2) with the
// zone's variable recovery of 0.5: v = 1 for heating and 1.5 for cooling.
// Values worked by hand with D014 1.2, dU_INF7 0.14 and tn50Q4(1, 2) 0.1855.
TEST_F(ZoneVentTest, WorkedInfiltrationAndCoefficientCases) {
  ASSERT_EQ(Default("D014"), 1.2);
  ASSERT_EQ(Default("dU_INF7"), 0.14);
  ASSERT_EQ(Cell("tn50Q4", 1, 2), 0.1855);
  struct Worked {
    const char *name;
    double q50;        // Q50-INF
    double area;       // zone AREA
    double partyWind;  // the wall to a conditioned space: its wind list
    bool exposed;      // the external surfaces keep their TYPE
    double w[2], t[2]; // January and February wind and combined infiltration
    double hInfHeat[2], hVentHeat, hInfCool[2], hVentCool;
  };
  const Worked cases[] = {
      {"wind over stack, then stack over wind",
       5,
       120,
       0,
       true,
       {2, 1},
       {4.41194968553, 6.61792452830},
       {176.477987421, 264.716981132},
       144,
       {153.333333333, 76.6666666667},
       216},
      {"Q50-INF 0: one hundredth of the table cell",
       0,
       120,
       0,
       true,
       {2, 1},
       {293.141509434, 439.712264151},
       {11725.6603774, 17588.4905660},
       144,
       {153.333333333, 76.6666666667},
       216},
      {"a wall of another TYPE still adds its terms",
       5,
       120,
       1,
       true,
       {2.08695652174, 1.08695652174},
       {4.60377358491, 6.69339622642},
       {184.150943396, 267.735849057},
       144,
       {160, 83.3333333333},
       216},
      {"no exposed surface", 5, 120, 1, false, {0, 0}, {0, 0}, {0, 0}, 144, {0, 0}, 216},
      {"no floor area", 5, 0, 0, true, {2, 1}, {0, 0}, {0, 0}, 0, {0, 0}, 0},
  };
  for (const Worked &c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    BuildFixture();
    RUVO &ruvo = project().ruvo;
    ruvo.ModKey(hall, "AREA", NumberText(c.area));
    ruvo.ModKey(hall, "Q50-INF", NumberText(c.q50));
    ruvo.ModKey(hall, "BR-LIGHT-CHECK", "{ 1, 0, 1, 0, 1, 0, 0, 2 }"); // tn50Q4 column 2
    Set("Hall", "U-V-M-HEAT", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    Set("Hall", "U-V-M-COOL", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    const Months half = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    Set("Hall", "U-V-N-HEAT", half);
    Set("Hall", "U-V-N-COOL", half);
    for (const char *wall : kWalls) {
      Set(wall, "U-INF-WIND-WALL", Months{});
      Set(wall, "U-INF-STACK-WALL", Months{});
    }
    for (const char *wall : kExternal) {
      Set(wall, "U-INF-WIND-WALL", {2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
      Set(wall, "U-INF-STACK-WALL", {1, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
      if (!c.exposed)
        ruvo.ModKey(Index(project(), wall), "TYPE", "CONDITIONED-ADJOINING");
    }
    Months party{};
    party.fill(c.partyWind);
    Set("Party wall", "U-INF-WIND-WALL", party);
    Record().fH_VENT_HEAT(defaults, tables, ruvo);
    Record().fH_VENT_COOL(defaults, tables, ruvo);

    const auto months = [](const double(&pair)[2]) {
      Months values{};
      values.fill(pair[0]);
      values[1] = pair[1];
      return values;
    };
    const auto flat = [](const double value) {
      Months values{};
      values.fill(value);
      return values;
    };
    ExpectMonths("U-INF-WIND-ZONE-H", c.exposed ? months(c.w) : Months{});
    ExpectMonths("U-INF-TOT-ZONE-H", months(c.t));
    ExpectMonths("H-INF-HEAT", months(c.hInfHeat));
    ExpectMonths("H-VENT-HEAT", flat(c.hVentHeat));
    ExpectMonths("H-INF-COOL", months(c.hInfCool));
    ExpectMonths("H-VENT-COOL", flat(c.hVentCool));
  }
}

// A month without a set point gives 0 in both lists whatever the coefficients;
// a month without occupied hours gives ventilation equal to infiltration.
// Coefficients 100 and 50 W/K, set point 20 C, 240 occupied hours.
TEST_F(ZoneVentTest, MonthsWithoutSetPointOrOccupancy) {
  BuildFixture();
  Set("Hall", "H-VENT-HEAT", {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100});
  Set("Hall", "H-INF-HEAT", {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50});
  Set("Hall", "HEAT-SET-POINT", {20, -9999, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
  Set("Hall", "OCC-T-HOURS", {240, 240, 0, 240, 240, 240, 240, 240, 240, 240, 240, 240});
  Record().fQ_VENT_HEAT(defaults, tables, project().ruvo);
  const Months ventilation = Stored("Hall", "Q-VENT-HEAT");
  const Months infiltration = Stored("Hall", "Q-INF-HEAT");
  EXPECT_EQ(ventilation[1], 0);
  EXPECT_EQ(infiltration[1], 0);
  ExpectStored(ventilation[2], infiltration[2], "March, unoccupied");
  // January: 14.7 K x 31 d x 0.0864 x (50 + 240 / 744 x 100).
  ASSERT_EQ(Cell("T003_DUB", 1, 1), 5.3);
  ExpectStored(infiltration[0], 14.7 * 31 * 0.0864 * 50, "January infiltration");
  ExpectStored(ventilation[0], 14.7 * 31 * 0.0864 * (50 + 240.0 / 744 * 100),
               "January ventilation");
}

// The ventilation fraction of each month from the system hours of a cooling
// system and the heating hours of the others.
TEST_F(ZoneVentTest, VentilationFractionFollowsTheSystemHours) {
  for (const char *type : {"Single-duct VAV", "Central heating using water: radiators"}) {
    SCOPED_TRACE(type);
    Restart();
    BuildFixture();
    project().ruvo.ModKey(Index(project(), "System"), "TYPE", type);
    Set("Hall", "SYS-T-HOURS", {248, 224, 248, 240, 248, 240, 248, 248, 240, 248, 240, 248});
    Set("Hall", "SYS-HEAT-T-HOURS", {124, 112, 124, 120, 124, 120, 124, 124, 120, 124, 120, 124});
    Record().fF_VENT_M(defaults, tables, project().ruvo);
    const bool cools = std::string(type) == "Single-duct VAV";
    EXPECT_EQ(Cell("tSYS_COOL", 1, cools ? 12 : 1), cools ? 1 : 0);
    Months expected{};
    expected.fill(Default("dF_Vent") * (cools ? 1.0 / 3 : 1.0 / 6));
    ExpectMonths("F-VENT-M", expected);
  }
}

// ------------------------------------------------------------ bad input

// No step writes inf or NaN for a zone without floor area or exposed surface,
// or for a month without occupied hours: the one-zone calculation as a whole.
TEST_F(ZoneVentTest, ZoneWithoutFloorAreaWritesNoInfiniteValues) {
  // A second zone gives the building the floor area it needs to be calculated.
  BuildFixture({}, {}, {}, envelope_test::Zone("Annex"));
  project().ruvo.ModKey(hall, "AREA", "0");
  Set("Hall", "OA-FLOW-PERS", kOutdoorAir);
  Set("Hall", "OCC-T-HOURS", kOccupied);
  Calc(project());
  for (const char *keyword : {"U-V-M-HEAT", "U-V-N-HEAT", "U-INF-WIND-ZONE-H", "U-INF-STACK-ZONE-H",
                              "U-INF-TOT-ZONE-H", "H-VENT-HEAT", "H-INF-HEAT", "H-VENT-COOL",
                              "Q-VENT-HEAT", "Q-INF-HEAT", "Q-VENT-COOL", "Q-INF-COOL"}) {
    SCOPED_TRACE(keyword);
    for (const double value : Stored("Hall", keyword)) {
      EXPECT_TRUE(std::isfinite(value));
      if (std::string(keyword).rfind("U-", 0) != 0) {
        EXPECT_EQ(value, 0);
      }
    }
  }
  // Infiltration 0 x -1 / 3.6 of a zone without floor area.
  for (const double value : Stored("Hall", "H-INF-COOL"))
    EXPECT_EQ(value, 0);
}

// An activity check list too short for its permeability column stops with the
// store's list message; a permeability cell of 0 leaves nothing to combine
// wind and stack against and stops naming the zone; a zone record without a
// GENERAL object cannot take the cooling mode.
TEST_F(ZoneVentTest, BadInputStopsWithAMessage) {
  BuildFixture();
  RUVO &ruvo = project().ruvo;
  for (const char *keyword : {"U-V-M-HEAT", "U-V-N-HEAT"})
    Set("Hall", keyword, Months{});
  ruvo.ModKey(hall, "BR-LIGHT-CHECK", "{ 1, 0, 0, 0, 1, 0, 0 }");
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Record().fH_VENT_HEAT(defaults, tables, ruvo);
      },
      ::testing::ExitedWithCode(1), "BR-LIGHT-CHECK");

  ruvo.ModKey(hall, "BR-LIGHT-CHECK", "{ 1, 0, 0, 0, 1, 0, 0, 2 }");
  PROJECTTables zeroCell = tables;
  zeroCell.ValueMod("tn50Q4", 1, 2, 0);
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        Record().fH_VENT_HEAT(defaults, zeroCell, ruvo);
      },
      ::testing::ExitedWithCode(1),
      project_test::Literal("ZONE [Hall] has no infiltration at 4 Pa"));

  ZONE alone = Record();
  alone.pos[kGeneral] = -1;
  EXPECT_EXIT(
      {
        project_test::ConsoleOnStderr();
        alone.fQ_VENT_COOL(defaults, tables, ruvo);
      },
      ::testing::ExitedWithCode(1), "ZONE \\[Hall\\] comes before any GENERAL object");
}

// ------------------------------------------------------------ sample data

// The defaults and tables the steps read, with the shapes they index, and the
// keywords they write declared without limits.
TEST_F(ZoneVentTest, SampleDataHoldsWhatTheStepsRead) {
  for (const char *name : {"D014", "dU_INF7", "dF_Vent", "D008", "DMMTemp", "DOHTemp"})
    EXPECT_NE(Default(name), -5555) << name;
  for (const char *table : {"NJ", "T003_DUB", "T025", "T025fc_DUB"}) {
    EXPECT_NE(Cell(table, 1, 12), -5555) << table;
    EXPECT_EQ(Cell(table, 2, 1), -5555) << table; // one row of months
  }
  EXPECT_NE(Cell("tSYS_COOL", 1, 29), -5555);
  EXPECT_EQ(Cell("tSYS_COOL", 2, 1), -5555);

  BuildFixture();
  const BObject &zone = project().ruvo.ObjectAt(hall);
  for (const char *keyword :
       {"OA-FLOW-PERS", "U-V-M-HEAT", "U-V-M-COOL", "U-V-N-HEAT", "U-V-N-COOL", "F-VENT-M",
        "U-INF-WIND-ZONE-H", "U-INF-STACK-ZONE-H", "U-INF-TOT-ZONE-H", "Q-VENT-HEAT", "Q-INF-HEAT",
        "Q-VENT-COOL", "Q-INF-COOL", "Q-VENT-COOL-OH", "Q-INF-COOL-OH", "Q-VENT-COOL-NC"}) {
    SCOPED_TRACE(keyword);
    const std::vector<int> &rows = project().ruvo.KeywordRows(zone, keyword);
    ASSERT_EQ(rows.size(), 1u);
    const Propiedad &declared =
        project().ruvo.ClassOf(zone)->props[static_cast<std::size_t>(rows[0])];
    EXPECT_EQ(declared.type, 5);
    for (const double limit : {declared.emin, declared.emax, declared.wmin, declared.wmax})
      EXPECT_EQ(limit, -6666);
  }
  // The set-up's outdoor air of the sample office: its design list.
  EXPECT_EQ(Text(project(), "Hall", "OA-FLOW-PERS"), Text(project(), "Hall", "OA-FLOW-PERS-DES"));
}

} // namespace
