// The example building's zones and systems after a whole calculation: pump
// energy, hot water, heating and every auxiliary value worked out here from
// the store's inputs of each step, and the system sums from the zones.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>

#include "envelope_test_support.h"

namespace {

using envelope_test::EnvelopeTest;
using envelope_test::ExpectStored;

using ZoneEnergyExampleTest = EnvelopeTest;

// Holds what the rules worked here need to know about a zone beyond the store: its system's name,
// for reading system values such as HEAT-SSEFF, and the traits that decide which hours, cooling
// load and fan power apply.
struct ExampleZone {
  const char *zone, *system;
  int pumpColumn;    // tVRP_Type column of the system type's pumps (pump type + 1)
  bool cools;        // the system type cools: pumps run the system hours
  int fanCandidate;  // tFPStype of the system type: 0 none, 3 variable air volume
  bool systemVented; // ventilated mechanically by the system
};

// SystemsSumTheirZones adds up these rows by system name, so each zone on either system must have
// a row here; one left out would make the expected sums too small. Both names must match the
// objects in building1.inp, since the store is read by them.
const ExampleZone kZones[] = {
    {"Ground floor office", "Radiator system", 2, false, 0, false},
    {"First floor office", "Radiator system", 2, false, 0, false},
    {"Meeting room", "Meeting room system", 3, true, 3, true},
};

TEST_F(ZoneEnergyExampleTest, ZonesAgainstAnIndependentCalculation) {
  PROJECT project;
  Read(project, WriteInput(project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp")));
  Calc(project);
  for (const ExampleZone &z : kZones) {
    SCOPED_TRACE(z.zone);
    const auto num = [&](const char *keyword) { return Num(project, z.zone, keyword); };
    const auto list = [&](const char *keyword) { return List(project, z.zone, keyword); };
    // The auxiliary rules take one representative month. Index 1 of a twelve-month list is
    // February, and at() throws if the list is shorter than two entries.
    const auto feb = [&](const char *keyword) { return list(keyword).at(1); };
    const double area = num("AREA");

    // Pumps at constant speed, W/m2 x h / 1000.
    const std::deque<double> hours = list(z.cools ? "SYS-T-HOURS" : "SYS-HEAT-T-HOURS");
    // Per square metre, not per zone: 2 W/m2 over 200 hours would be 0.4 kWh/m2. The same list is
    // read again further down as the pump part of KWH-AUX-M, where the area comes in.
    const std::deque<double> pump = list("KWH-PUMP-AUX-M");
    for (std::size_t m = 0; m < 12; ++m)
      ExpectStored(pump[m], Cell("tVRP_Type", 4, z.pumpColumn) * hours[m] / 1000, "pump");

    // Hot water: litres/m2 x m2 x 4.18 kJ/(kg K) x 50 K; the example's pipes are short.
    const std::deque<double> use = list("DHW");
    // The 0.00418 is 4.18 kJ turned into MJ, with a litre taken as one kilogram. One litre
    // therefore needs 0.00418 x 50 = 0.209 MJ, and 1000 litres 209 MJ.
    const std::deque<double> dhw = list("Q-DHW");
    for (std::size_t m = 0; m < 12; ++m)
      ExpectStored(dhw[m], use[m] * area * 0.00418 * 50, "Q-DHW");
    for (const double loss : list("DHW-DIST-LOSS"))
      EXPECT_EQ(loss, 0);

    // Heating: no CHP, the system's (bivalent mean) efficiency.
    const double efficiency = Num(project, z.system, "HEAT-SSEFF");
    // The room demand is read from the store as a given; what is worked out here is its division
    // by the efficiency. The two demand lists are compared as stored text, so not even a rounding
    // difference between them passes.
    const std::deque<double> room = list("Q-DEM-HEAT-M-ROOM");
    const std::deque<double> delivered = list("Q-PRIM-HEAT-M");
    EXPECT_EQ(Text(project, z.zone, "Q-DEM-HEAT-M"), Text(project, z.zone, "Q-DEM-HEAT-M-ROOM"));
    double year = 0;
    for (std::size_t m = 0; m < 12; ++m) {
      ExpectStored(delivered[m], room[m] / efficiency, "Q-PRIM-HEAT-M");
      ExpectStored(list("KWH-HEAT-M")[m], room[m] / efficiency / 3.6, "KWH-HEAT-M");
      year += room[m] / efficiency;
    }
    // The year is summed from unrounded quotients rather than from the stored months, so it does
    // not pick up the months' rounding.
    ExpectStored(num("Q-PRIM-HEAT"), year, "Q-PRIM-HEAT");

    // Auxiliary energy of the user's building.
    const double psc = num("AE-PIG") + num("AE-PLG") + num("AE-PSG");
    const double dT = feb("HEAT-SET-POINT") - Default("dAux_Min_Heat_Temp");
    const double pfl = dT * num("H-TR") / area;
    const double pvl = dT * feb("H-VENT-HEAT") / area;
    const double pil = dT * feb("H-INF-HEAT") / area;
    const double hoursPerDay = feb("SYS-HEAT-T-END") - feb("SYS-HEAT-T-START");
    // With no heating hours in the day the quotient would divide by zero, so 0 goes into the clamp
    // and comes out as dAux_PRF_Min.
    const double prf = std::clamp(hoursPerDay > 0 ? feb("TAU-HEAT") / hoursPerDay : 0,
                                  Default("dAux_PRF_Min"), Default("dAux_PRF_Max"));
    const double psh = (pfl + pvl + pil) * prf;
    // The solar and internal gains in psc count only for a system that cools, and only when they
    // exceed the heating side. With psc 60 and psh 40 a cooled zone takes 60 and the radiator
    // zones still take 40.
    const double scr = (z.cools && psc > psh ? psc : psh) / 9.7728;
    const double occupied = feb("OCC-T-HOURS");
    const double far = occupied > 0 ? feb("OA-FLOW-PERS") / occupied : 0;
    const double sfp = Num(project, z.system, "SFP");
    // The store holds AE-FPS3 for radiator zones too, so it is worked out for all three zones, and
    // only AE-FPS depends on the fan candidate. A system with no SFP gives 0 in both.
    const double fps3 = sfp > 0 ? sfp * std::max(scr / 5, far) : 0;
    const double fps = z.fanCandidate == 3 ? fps3 : 0;
    const struct {
      const char *keyword;
      double expected;
    } values[] = {{"AE-PSC", psc},   {"AE-PFL", pfl}, {"AE-PVL", pvl}, {"AE-PIL", pil},
                  {"AE-PRF", prf},   {"AE-PSH", psh}, {"AE-SCR", scr}, {"AE-FAR", far},
                  {"AE-FPS3", fps3}, {"AE-FPS", fps}};
    for (const auto &v : values)
      ExpectStored(num(v.keyword), v.expected, v.keyword);
    EXPECT_EQ(Word(project, z.zone, "Q-V-TYPE") == "Mechanical", z.systemVented);

    const std::deque<double> systemHours = list("SYS-T-HOURS");
    const std::deque<double> fan = list("AE-FAN");
    const std::deque<double> total = list("KWH-AUX-M");
    const std::deque<double> totalMJ = list("Q-AUX-M");
    double sum = 0;
    for (std::size_t m = 0; m < 12; ++m) {
      ExpectStored(fan[m], fps * systemHours[m] / 1000, "AE-FAN");
      // The pump share comes from the stored list, already checked above, so a mismatch here
      // points to the fan share, the area or the addition.
      const double perArea = pump[m] + fps * systemHours[m] / 1000;
      ExpectStored(total[m], perArea * area, "KWH-AUX-M");
      ExpectStored(totalMJ[m], 3.6 * perArea * area, "Q-AUX-M");
      sum += perArea;
    }
    ExpectStored(num("KWH-AUX"), sum * area, "KWH-AUX");
    ExpectStored(num("Q-AUX"), 3.6 * sum * area, "Q-AUX");
  }
}

// Each system: its zones' values times their MULTIPLIER, every value finite.
TEST_F(ZoneEnergyExampleTest, SystemsSumTheirZones) {
  PROJECT project;
  Read(project, WriteInput(project_test::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp")));
  Calc(project);
  for (const char *system : {"Radiator system", "Meeting room system"}) {
    SCOPED_TRACE(system);
    const struct {
      const char *systemKeyword, *zoneKeyword;
    } sums[] = {{"Q-DEM-HEAT-M", "Q-DEM-HEAT-M"},
                {"Q-PRIM-HEAT-M", "Q-PRIM-HEAT-M"},
                {"Q-AUX-M", "Q-AUX-M"}};
    for (const auto &s : sums) {
      double expected[12] = {};
      for (const ExampleZone &z : kZones)
        if (std::string(z.system) == system)
          for (std::size_t m = 0; m < 12; ++m)
            expected[m] +=
                Num(project, z.zone, "MULTIPLIER") * List(project, z.zone, s.zoneKeyword)[m];
      const std::deque<double> stored = List(project, system, s.systemKeyword);
      for (std::size_t m = 0; m < 12; ++m)
        ExpectStored(stored[m], expected[m], s.systemKeyword);
    }
    const double kwh = Num(project, system, "KWH-AUX");
    // Auxiliary energy is charged as grid electricity, column 10 of the CO2 table, whatever fuel
    // heats the system. The first column of tPOWER_FACTOR is the reduction in force for this
    // example.
    ExpectStored(Num(project, system, "KG-CO2-AUX"),
                 kwh * Cell("tKGCO2_IR_2022", 1, 10) * (1 - Cell("tPOWER_FACTOR", 1, 1)),
                 "KG-CO2-AUX");
    for (const char *keyword : {"Q-DEM-HEAT", "Q-PRIM-HEAT", "KWH-HEAT", "Q-PRIM-HEAT-CHP",
                                "KWH-HEAT-CHP", "Q-AUX", "KWH-AUX", "KG-CO2-AUX"}) {
      // EXPECT_GE alone would let an infinite value through, hence the separate check for
      // finiteness.
      EXPECT_TRUE(std::isfinite(Num(project, system, keyword))) << keyword;
      EXPECT_GE(Num(project, system, keyword), 0) << keyword;
    }
  }
  // Zeros throughout would satisfy the sums and the range checks above, so these two lines prove
  // that the example really produces energy.
  EXPECT_GT(Num(project, "Radiator system", "Q-PRIM-HEAT"), 0);
  EXPECT_GT(Num(project, "Meeting room system", "Q-AUX"), 0);
}

} // namespace
