// Certificate and compliance runs of the example building through the whole
// driver: the actual building's COMPLIANCE object carries the regulation
// results, every one a finite number.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The project headers first: they declare TEST members that the test
// framework's macro would otherwise take.
#include "common/runlog.h"
#include "driver/korval.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

// A directory of the running test's own, emptied first.
std::string RunDirectory() {
  const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string dir = std::string(KORVAL_BINARY_DIR) + "/regulation_runs/" + info->name() + "/";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The example with its run codes replaced.
std::string Example(const std::string &epcType, const std::string &brType) {
  std::string text = test_files::ReadFile(KORVAL_SOURCE_DIR "/examples/building1.inp");
  const auto replace = [&text](const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("EPC-TYPE = CERTIFICATE", "EPC-TYPE = " + epcType);
  replace("BR-TYPE = NONE", "BR-TYPE = " + brType);
  return text;
}

struct RunCase {
  const char *epcType;
  const char *brType;
  bool certificate;
};

TEST(RegulationRun, CertificateAndComplianceRunsCarryTheRegulationResults) {
  const RunCase cases[] = {{"CERTIFICATE", "NONE", true}, {"NONE", "NEW-BUILDING", false}};
  for (const RunCase &c : cases) {
    const std::string dir = RunDirectory() + c.brType + "/";
    std::filesystem::create_directories(dir);
    const std::string input = dir + "building1.inp";
    std::ofstream(input, std::ios::binary) << Example(c.epcType, c.brType);
    const std::string ini = dir + "run.ini";
    std::ofstream(ini, std::ios::binary)
        << KORVAL_BINARY_DIR "/install/\r\n" + input + "\r\n" + dir + "\r\n";
    std::vector<std::string> args = {"KORVALIE", "/I", ini};
    std::vector<char *> argv;
    for (std::string &arg : args)
      argv.push_back(arg.data());

    runlog::os.str("");
    const auto driver = std::make_unique<KORVAL>();
    ASSERT_EQ(driver->Run(static_cast<int>(argv.size()), argv.data()), 0) << c.brType;
    EXPECT_NE(runlog::os.str().find("Done!"), std::string::npos) << c.brType;

    PROJECT &actual = driver->Project(KORVAL::kActual);
    std::vector<const char *> keywords = {
        "CPC-IR",        "EPC-IR", "PASS-CODE-CO2-IR", "PASS-CODE-ENERGY-IR", "PASS-CODE-RER-IR",
        "TARGET-RER-IR", "RER-IR", "KG-CO2-NOT",       "KWH-PRIM-IR-NOT"};
    if (c.certificate) {
      keywords.push_back("KG-CO2-REF");
      keywords.push_back("KWH-PRIM-IR-REF");
    }
    for (const char *keyword : keywords) {
      const std::string text = actual.ruvo.Vtext(actual.complianceIndex, keyword);
      EXPECT_NE(text, " ") << c.brType << " " << keyword;
      EXPECT_TRUE(std::isfinite(actual.ruvo.Vnum(actual.complianceIndex, keyword)))
          << c.brType << " " << keyword << " " << text;
    }
    for (const char *code : {"PASS-CODE-CO2-IR", "PASS-CODE-ENERGY-IR", "PASS-CODE-RER-IR"}) {
      const double pass = actual.ruvo.Vnum(actual.complianceIndex, code);
      EXPECT_TRUE(pass == 0 || pass == 1) << c.brType << " " << code;
    }
    // The target is one of the two library targets.
    const double target = actual.ruvo.Vnum(actual.complianceIndex, "TARGET-RER-IR");
    EXPECT_TRUE(target == 0.1 || target == 0.2) << c.brType << " " << target;
    // Both passes of the ratio, and the reference building's notional share.
    EXPECT_EQ(actual.ruvo.Vlnum(actual.complianceIndex, "RER-KWH-DENOMIN").size(), 2u);
    EXPECT_EQ(actual.ruvo.Vlnum(actual.complianceIndex, "RER-ITEMS-KWH-IR").size(), 10u);
    PROJECT &reference = driver->Project(KORVAL::kReference2017);
    EXPECT_TRUE(std::isfinite(reference.ruvo.Vnum(reference.complianceIndex, "KWH-DISP-RER")));
    EXPECT_NE(reference.ruvo.Vtext(reference.complianceIndex, "KG-CO2-DISP-RER"), " ");
  }
}

} // namespace
