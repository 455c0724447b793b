// Criterion 1: the coefficients against their maximum permitted values and the
// renewable energy ratio against the target the coefficients select.
#include "criteria_test_support.h"

namespace {

using Criterion1Test = CriteriaTest;

// The limits of the regulation: 1.15 and 1.0, targets 0.10 within 1.04 and
// 0.9, 0.20 otherwise.
const std::vector<std::pair<std::string, double>> kLimits = {
    {"dMPCPC", 1.15},    {"dMPEPC", 1.0},       {"dMPCPC_RER", 1.04},
    {"dMPEPC_RER", 0.9}, {"dTARGET_RER1", 0.1}, {"dTARGET_RER2", 0.2},
};

// Builds the text of one CHECK1 object, to be appended to Head(). The coefficients and the ratio
// come in as text, so a case such as 1.1501 reaches the loader digit for digit.
std::string Check1(const std::string &cpc, const std::string &epc, const std::string &rer) {
  return "\"CHECK1\" = CHECK1\n  KG-CO2-ACT/M2 = 1\n  KWH-PRIM-ACT/M2 = 2\n  CPC = " + cpc +
         "\n  EPC = " + epc + "\n  RER = " + rer + "\n  ..\n";
}

TEST_F(Criterion1Test, VerdictsAndTargetFromTheCoefficients) {
  const struct {
    const char *what, *cpc, *epc, *rer;
    const char *co2, *energy, *target, *renewable, *overall;
  } cases[] = {
      {"both coefficients at their maximum, ratio at the upper target", "1.15", "1", "0.2", "PASS",
       "PASS", "0.2", "PASS", "PASS"},
      {"carbon coefficient above its maximum", "1.1501", "1", "0.2", "FAIL", "PASS", "0.2", "PASS",
       "FAIL"},
      {"energy coefficient above its maximum", "1.0", "1.0001", "0.3", "PASS", "FAIL", "0.2",
       "PASS", "FAIL"},
      {"both at the tighter bounds: the lower target, met with equality", "1.04", "0.9", "0.1",
       "PASS", "PASS", "0.1", "PASS", "PASS"},
      {"carbon within, energy past its bound: the upper target", "1.04", "0.91", "0.1", "PASS",
       "PASS", "0.2", "FAIL", "FAIL"},
      {"carbon past its bound, energy within: the upper target", "1.05", "0.5", "0.15", "PASS",
       "PASS", "0.2", "FAIL", "FAIL"},
      {"0.95 and 1.02 with a passing ratio", "0.95", "1.02", "0.25", "PASS", "FAIL", "0.2", "PASS",
       "FAIL"},
  };
  // Loading once is enough, because Reload replaces the records and the store but keeps the
  // libraries.
  LoadDefaults(kLimits);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Reload(Head() + Check1(c.cpc, c.epc, c.rer));
    // Calc writes its limits and verdicts into the store, so Text can read them only after this
    // call.
    project.check1s.front().Calc(project.defaults, project.tables, project.store);
    EXPECT_EQ(Text("CHECK1", "MPCPC"), "1.15");
    EXPECT_EQ(Text("CHECK1", "MPEPC"), "1");
    EXPECT_EQ(Text("CHECK1", "PASS-FAIL-CO2"), c.co2);
    EXPECT_EQ(Text("CHECK1", "PASS-FAIL-ENERGY"), c.energy);
    EXPECT_EQ(Text("CHECK1", "TARGET-RER"), c.target);
    EXPECT_EQ(Text("CHECK1", "PASS-FAIL-RER"), c.renewable);
    EXPECT_EQ(Text("CHECK1", "PASS-FAIL"), c.overall);
    ExpectNoFinding();
  }
}

// A default missing from the library reads -5555 and is written and compared
// as it is; a limit is written with six significant digits.
TEST_F(Criterion1Test, MissingAndLongLibraryValues) {
  // Without dMPCPC and both targets, a carbon coefficient of 1 lies above -5555 and fails. A ratio
  // of 0 lies above a target of -5555 and passes.
  LoadDefaults({{"dMPEPC", 1.0234567}, {"dMPCPC_RER", 1.04}, {"dMPEPC_RER", 0.9}});
  Load(Head() + Check1("1", "1.02", "0"));
  project.check1s.front().Calc(project.defaults, project.tables, project.store);
  EXPECT_EQ(Text("CHECK1", "MPCPC"), "-5555");
  EXPECT_EQ(Text("CHECK1", "PASS-FAIL-CO2"), "FAIL");
  EXPECT_EQ(Text("CHECK1", "MPEPC"), "1.02346");
  EXPECT_EQ(Text("CHECK1", "PASS-FAIL-ENERGY"), "PASS"); // 1.02 against the unrounded 1.0234567
  // The energy coefficient 1.02 is past 0.9, which selects the upper target, and that one is
  // missing here.
  EXPECT_EQ(Text("CHECK1", "TARGET-RER"), "-5555");
  EXPECT_EQ(Text("CHECK1", "PASS-FAIL-RER"), "PASS");
  EXPECT_EQ(Text("CHECK1", "PASS-FAIL"), "FAIL");
}

} // namespace
