// The engine's compliance file of the example building, on the sample
// libraries: every limit and verdict, worked out from its figures.
#include "criteria_test_support.h"

#include <algorithm>
#include <sstream>

namespace {

std::string LfText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string lf = text.str();
  lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
  return lf;
}

class ExampleCriteriaTest : public CriteriaTest {
protected:
  void SetUp() override {
    CriteriaTest::SetUp();
    project.defaults.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/TOLVEKlibraryDef.lib", 1);
    project.tables.Init(TOLVEK_BINARY_DIR "/install/LUMBALib/TOLVEKlibraryTab.lib", 1);
  }
};

TEST_F(ExampleCriteriaTest, EveryLimitAndVerdictOfTheExample) {
  Load(LfText(TOLVEK_SOURCE_DIR "/tests/e2e/golden/building1_tolvek.inp"));
  ExpectNoFinding();
  project.Calc();
  ExpectNoFinding();

  // CPC 1.12, EPC 1.11, RER 0.07 against 1.15 and 1.0; CPC above 1.04, so
  // the target is 0.20.
  // Fabric: walls 0.21 against 0.21 and 0.6, windows 1.4 against 1.6 and
  // 3.0, no other elements; air permeability 5 against 5.
  // Systems (the radiator system, of the type the file leaves out, has no
  // CHECK2-HVAC object): boiler 1.13004 against row 1 (0.91); cooling 3.6
  // against row 87 (4.1); fan power 1.6 against row 32 (1.8); heat recovery
  // 0.65 against row 41 (0.5). Hot water 0.85 against row 21 (0.91).
  // Lighting: luminaire efficacies 55, 55 and 103.663 against row 46 (60).
  const struct {
    const char *object, *keyword, *expected;
  } cases[] = {
      {"CHECK1", "MPCPC", "1.15"},
      {"CHECK1", "MPEPC", "1"},
      {"CHECK1", "PASS-FAIL-CO2", "PASS"},
      {"CHECK1", "PASS-FAIL-ENERGY", "FAIL"},
      {"CHECK1", "TARGET-RER", "0.2"},
      {"CHECK1", "PASS-FAIL-RER", "FAIL"},
      {"CHECK1", "PASS-FAIL", "FAIL"},
      {"CHECK2", "C-WALL-U-AVE", "PASS"},
      {"CHECK2", "C-WALL-U-MAX", "PASS"},
      {"CHECK2", "C-WINROOF-U-AVE", "PASS"},
      {"CHECK2", "C-WINROOF-U-MAX", "PASS"},
      {"CHECK2", "C-FLOOR-U-AVE", "PASS"},
      {"CHECK2", "C-H-DOOR-U-MAX", "PASS"},
      {"CHECK2", "C-Q50-INF", "PASS"},
      {"CHECK2", "FABRIC-PASS-FAIL", "PASS"},
      {"CHECK2", "ZONE-SFP-ID", "{ -6666 }"},
      {"Meeting room system", "HEAT-MIN-EFF", "0.91"},
      {"Meeting room system", "HEAT-PASS-FAIL", "PASS"},
      {"Meeting room system", "COOL-MIN-EFF", "4.1"},
      {"Meeting room system", "COOL-PASS-FAIL", "FAIL"},
      {"Meeting room system", "SFP-MAX", "1.8"},
      {"Meeting room system", "SFP-PASS-FAIL", "PASS"},
      {"Meeting room system", "HEAT-REC-MIN-EFF", "0.5"},
      {"Meeting room system", "HEAT-REC-PASS-FAIL", "PASS"},
      {"Boiler hot water", "DHW-MIN-EFF", "0.91"},
      {"Boiler hot water", "DHW-PASS-FAIL", "FAIL"},
      {"Ground floor office", "LIGHT-EFF-MIN", "60"},
      {"Ground floor office", "LIGHT-PASS-FAIL", "FAIL"},
      {"First floor office", "LIGHT-EFF-MIN", "60"},
      {"First floor office", "LIGHT-PASS-FAIL", "FAIL"},
      {"Meeting room", "LIGHT-EFF-MIN", "60"},
      {"Meeting room", "LIGHT-PASS-FAIL", "PASS"},
      {"Meeting room", "DISP-LIGHT-EFF-MIN", "-6666"},
      {"Meeting room", "SFP-MAX", "{ -6666 }"},
  };
  for (const auto &c : cases) {
    // Objects named twice (a zone's CHECK2-ZONE and CHECK3) are found by class.
    int object = -1;
    for (std::size_t i = 0; i < project.store.objects.size() && object < 0; ++i)
      if (project.store.objects[i].name == c.object &&
          project.store.objects[i].classname.rfind("CHECK", 0) == 0)
        object = static_cast<int>(i);
    ASSERT_GE(object, 0) << c.object;
    EXPECT_EQ(project.store.Vtext(object, c.keyword), c.expected) << c.object << " " << c.keyword;
  }
}

} // namespace
