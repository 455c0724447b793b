// Regulation results of the user's building: the CO2 and energy performance
// coefficients against the 2017 reference building with their pass codes and
// the renewable target, the rating reference figures and the zone factors,
// against values worked out by hand from the sample limits.
#include <string>

#include "common/regulation_figure.h"
#include "energy_test_support.h"
#include "project/PROJECT.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

using envelope_test::ExpectStored;
using project_test::Object;

// Sample limits (TGD Part L 2017): dMPCPC 1.15, dMPEPC 1.0, renewable target
// 0.10 when CPC <= 1.04 and EPC <= 0.90, else 0.20.
struct CoefficientCase {
  const char *what;
  // The second reference value is the displaced part, which is taken off the first before the
  // division. The user's building has no such part in the table.
  double actualCo2, referenceCo2, referenceCo2Disp;
  double actualPe, referencePe, referencePeDisp;
  double rer;
  double cpc, epc;
  // A pass code is 1 for a pass and 0 for a failure.
  int passCo2, passEnergy;
  double target;
  int passRer;
};

class RegulationTest : public energy_test::EnergyTest {
protected:
  // Both buildings come from the same text, so a difference between them can only come from the
  // values a test sets afterwards.
  void BuildBoth(PROJECT &actual, PROJECT &reference) {
    Build(actual, energy_test::Head());
    Build(reference, energy_test::Head());
  }
};

TEST_F(RegulationTest, CoefficientsPassCodesAndRenewableTarget) {
  // In the third row 82 / (120 - 20) gives 0.82 and 45 / (60 - 10) gives 0.9. When the displaced
  // part uses up the whole reference, the coefficient becomes 100, which fails the limit. An EPC
  // of 0.91 still passes its own limit of 1.0 but misses the threshold of 0.90, so the target
  // rises to 0.20 and a renewable ratio of 0.1 no longer passes.
  const CoefficientCase cases[] = {
      {"82 / 100; RER equal to the target", 82, 100, 0, 82, 100, 0, 0.1, 0.82, 0.82, 1, 1, 0.1, 1},
      {"7 / 8 and 1 / 8: halves go up", 7, 8, 0, 1, 8, 0, 0.09, 0.88, 0.13, 1, 1, 0.1, 0},
      {"the displaced parts come off the reference", 82, 120, 20, 45, 60, 10, 0.1, 0.82, 0.9, 1, 1,
       0.1, 1},
      {"zero CO2 denominator", 50, 30, 30, 50, 100, 0, 0.3, 100, 0.5, 0, 1, 0.2, 1},
      {"zero energy denominator", 50, 100, 0, 50, 40, 40, 0.3, 0.5, 100, 1, 0, 0.2, 1},
      {"coefficients equal to their limits pass", 115, 100, 0, 100, 100, 0, 0.2, 1.15, 1, 1, 1, 0.2,
       1},
      {"just above the limits", 116, 100, 0, 101, 100, 0, 0.19, 1.16, 1.01, 0, 0, 0.2, 0},
      {"both at their thresholds", 104, 100, 0, 90, 100, 0, 0.05, 1.04, 0.9, 1, 1, 0.1, 0},
      {"EPC above its threshold", 100, 100, 0, 91, 100, 0, 0.1, 1, 0.91, 1, 1, 0.2, 0},
      {"CPC above its threshold", 105, 100, 0, 50, 100, 0, 0.25, 1.05, 0.5, 1, 1, 0.2, 1},
  };
  for (const CoefficientCase &c : cases) {
    // New projects for every row, so no result of an earlier check can remain in the store.
    PROJECT actual, reference;
    BuildBoth(actual, reference);
    Set(actual, "Project", "KG-CO2", NumberText(c.actualCo2));
    Set(actual, "Project", "KWH-PRIM-IR", NumberText(c.actualPe));
    Set(actual, "Checks", "RER-IR", NumberText(c.rer));
    Set(reference, "Project", "KG-CO2", NumberText(c.referenceCo2));
    Set(reference, "Project", "KWH-PRIM-IR", NumberText(c.referencePe));
    Set(reference, "Checks", "KG-CO2-DISP-RER", NumberText(c.referenceCo2Disp));
    Set(reference, "Checks", "KWH-DISP-RER", NumberText(c.referencePeDisp));
    // The values set above stand in the place of calculated yearly results, so they must be in
    // both stores before this call. The results go to the COMPLIANCE object of the user's
    // building.
    actual.fIF_RB_CHECK(defaults, tables, reference);

    EXPECT_EQ(Num(actual, "Checks", "KG-CO2-NOT"), c.referenceCo2 - c.referenceCo2Disp) << c.what;
    EXPECT_EQ(Num(actual, "Checks", "KWH-PRIM-IR-NOT"), c.referencePe - c.referencePeDisp)
        << c.what;
    // The stored text is compared, which also shows that the coefficient is kept rounded to two
    // decimals and not as the full quotient.
    EXPECT_EQ(Text(actual, "Checks", "CPC-IR"), NumberText(c.cpc)) << c.what;
    EXPECT_EQ(Text(actual, "Checks", "EPC-IR"), NumberText(c.epc)) << c.what;
    EXPECT_EQ(Text(actual, "Checks", "PASS-CODE-CO2-IR"), std::to_string(c.passCo2)) << c.what;
    EXPECT_EQ(Text(actual, "Checks", "PASS-CODE-ENERGY-IR"), std::to_string(c.passEnergy))
        << c.what;
    EXPECT_EQ(Num(actual, "Checks", "TARGET-RER-IR"), c.target) << c.what;
    EXPECT_EQ(Text(actual, "Checks", "PASS-CODE-RER-IR"), std::to_string(c.passRer)) << c.what;
    // The comparison building is only read.
    EXPECT_EQ(Text(reference, "Checks", "CPC-IR"), " ") << c.what;
  }
}

TEST(RegulationFigure, QuotientTimesHundredRoundedHalvesAwayFromZero) {
  // 7/8 and 1/8 are exact in binary, so 87.5 and 12.5 are true halves and go to 88 and 13. The
  // negative row goes to -0.13, away from zero. 0.0049 stays below half a hundredth and gives 0.
  const struct {
    double quotient, figure;
  } cases[] = {{82.0 / 100, 0.82}, {7.0 / 8, 0.88},    {1.0 / 8, 0.13}, {-1.0 / 8, -0.13},
               {0.125, 0.13},      {0.0049, 0},        {0.005, 0.01},   {2, 2},
               {1.15, 1.15},       {115.0 / 100, 1.15}};
  for (const auto &c : cases)
    EXPECT_EQ(TwoDecimalFigure(c.quotient), c.figure) << c.quotient;
}

TEST(RegulationFigure, FourDecimalText) {
  // The text has four decimals whatever the size of the number: whole numbers are filled up with
  // zeros, 0.00004 rounds to 0.0000, and a value above a million is written without an exponent.
  const struct {
    double value;
    const char *text;
  } cases[] = {{2, "2.0000"},        {8, "8.0000"},       {0.125, "0.1250"},
               {-3.5, "-3.5000"},    {0.00004, "0.0000"}, {1234567.891, "1234567.8910"},
               {12.34567, "12.3457"}};
  for (const auto &c : cases)
    EXPECT_EQ(FourDecimalText(c.value), c.text) << c.value;
}

TEST_F(RegulationTest, ReferenceFiguresAreCopied) {
  PROJECT actual, reference;
  BuildBoth(actual, reference);
  Set(reference, "Project", "KG-CO2", "1234.5");
  Set(reference, "Project", "KWH-PRIM-IR", "67890");
  // The figures are taken over as they are, from the reference's GENERAL object to the COMPLIANCE
  // object of the user's building, under keywords ending in REF.
  actual.fREF_CO2(defaults, tables, reference);
  EXPECT_EQ(Num(actual, "Checks", "KG-CO2-REF"), 1234.5);
  EXPECT_EQ(Num(actual, "Checks", "KWH-PRIM-IR-REF"), 67890);
}

// tIF rows 1 and 2 hold 0.15 and 0.2, tRB 0.1 in both (sample tables), in
// every NOT-CASE column.
TEST_F(RegulationTest, ZoneFactorsWeighedByCo2AndMultipliers) {
  const struct {
    const char *what;
    double co2A, co2B;
    // Expected averages over the building. The system's multiplier of 2 applies to both zones and
    // the 3 to zone B, so B weighs six times its own CO2 and A twice.
    double IF, RB;
  } cases[] = {
      // SK = 100 x 2 + 50 x 2 x 3 = 500; SI = 15 x 2 + 10 x 6 = 90; SR = 10 x 2 + 5 x 6 = 50.
      {"weighted averages", 100, 50, 90.0 / 500, 50.0 / 500},
      // Without CO2 the plain sums, 0.
      {"no CO2", 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    PROJECT project;
    Build(project,
          energy_test::Head() +
              Object("System", "HVAC-SYSTEM",
                     "   TYPE = Central heating using water: radiators\n"
                     "   HEAT-SSEFF = 0.89\n   HEAT-GEN-SEFF = 0.89\n   MULTIPLIER = 2\n") +
              envelope_test::Zone("A") + envelope_test::Zone("B", "   MULTIPLIER = 3\n"));
    Set(project, "A", "KG-CO2", NumberText(c.co2A));
    Set(project, "B", "KG-CO2", NumberText(c.co2B));
    // The service strategy picks the table row: zone A uses 0.15 from row 1 and zone B 0.2 from
    // row 2. Different rows make a mix-up of the zones show in the result.
    Set(project, "A", "SERVICE-STRATEGY", "1");
    Set(project, "B", "SERVICE-STRATEGY", "2");
    for (const char *zone : {"A", "B"})
      Set(project, zone, "NOT-CASE", "3");
    project.fIFRBCO2(defaults, tables);
    // The zone values carry no multiplier: 0.15 x 100 = 15 for A and 0.1 x 50 = 5 for B. The
    // multipliers come in with the building averages.
    ExpectStored(Num(project, "A", "IFCO2"), 0.15 * c.co2A, c.what);
    ExpectStored(Num(project, "B", "RBCO2"), 0.1 * c.co2B, c.what);
    ExpectStored(Num(project, "Checks", "IF"), c.IF, c.what);
    ExpectStored(Num(project, "Checks", "RB"), c.RB, c.what);
  }
}

// Every named value the regulation, renewable-ratio and hot-water
// recommendation steps read is in the sample library, the six limits at their
// TGD Part L 2017 values.
TEST_F(RegulationTest, SampleLibraryHoldsTheValuesTheStepsRead) {
  const struct {
    const char *name;
    double value;
  } limits[] = {{"dMPCPC", 1.15},     {"dMPEPC", 1.0},        {"dMPCPC_RER", 1.04},
                {"dMPEPC_RER", 0.90}, {"dTARGET_RER1", 0.10}, {"dTARGET_RER2", 0.20}};
  // The check is exact because the expected coefficients and targets in the tests above rest on
  // these limits. For the names in the next list it is enough that a value is present.
  for (const auto &limit : limits)
    EXPECT_EQ(Default(limit.name), limit.value) << limit.name;
  for (const char *name : {"dRER_PRIM_IR_NONREN",
                           "dRER_PRIM_IR_SES",
                           "dRER_PRIM_IR_BIOMASS",
                           "dRER_PRIM_IR_BIOGAS",
                           "dRER_PRIM_IR_CHP",
                           "dRER_PRIM_IR_HEATPUMP",
                           "dRER_IR_CHP",
                           "dRER_IR_HP",
                           "dNOT_RER",
                           "REC_DEF1",
                           "REC_DEF1a",
                           "REC_DEF2",
                           "REC_DEF2a",
                           "REC_DEF8",
                           "REC_DEF9",
                           "REC_DEF12",
                           "REC_DEF13",
                           "REC_DEF14",
                           "dEPC_W1",
                           "dEPC_W2",
                           "dEPC_W3",
                           "dEPC_W4",
                           "dCO2Save_Good_Fair",
                           "dCO2Save_Fair_Poor"})
    EXPECT_NE(Default(name), kMissingValue) << name;
  // Fuel tables of thirteen fuel-type ids, the power factor of each ELEC-POWER-FACTOR word.
  for (const char *table :
       {"tKWH_PRIM_IR_2022", "tKGCO2_IR_2022", "tFuel_Price_Weighting", "tFuel_Payback"}) {
    // Column 13 has a value and column 14 gives the missing marker, so the first row ends at the
    // thirteenth fuel type. A table cut short or widened would fail one of the two checks.
    EXPECT_NE(Cell(table, 1, 13), kMissingValue) << table;
    EXPECT_EQ(Cell(table, 1, 14), kMissingValue) << table;
  }
  EXPECT_NE(Cell("tPOWER_FACTOR", 1, 3), kMissingValue);
}

} // namespace
