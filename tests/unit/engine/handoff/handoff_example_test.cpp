// The example building's certificate and compliance runs, in process with the
// clock fixed: their hand-off files and key files against golden files.
//
// After a change of the values these files carry, refresh the golden files
// with tools/regenerate-handoff-golden.sh (the tests then write them).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/runlog.h"
#include "driver/korval.h"
#include "platform/clock.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

constexpr std::time_t kFixedClock = 1767319435; // Fri Jan 02 02:03:55 2026 in UTC

std::string Golden(const std::string &name) {
  return std::string(KORVAL_SOURCE_DIR) + "/tests/e2e/golden/" + name;
}

bool Regenerating() {
  const char *flag = std::getenv("KORVAL_REGENERATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

// Runs the engine on building1 with the run-type codes given, in a fresh
// directory of the test's own that is the current directory during the run.
class HandoffExample : public ::testing::Test {
protected:
  int RunExample(const std::string &epcType, const std::string &brType) {
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::string(KORVAL_BINARY_DIR) + "/handoff_example/" + info->name() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string input =
        test_files::ReadFile(std::string(KORVAL_SOURCE_DIR) + "/examples/building1.inp");
    Replace(input, "   EPC-TYPE = CERTIFICATE\n", "   EPC-TYPE = " + epcType + "\n");
    Replace(input, "   BR-TYPE = NONE\n", "   BR-TYPE = " + brType + "\n");
    test_files::WriteFile(dir + "building1.inp", input);
    test_files::WriteFile(dir + "run.ini",
                          std::string(KORVAL_BINARY_DIR) + "/install/\r\nbuilding1.inp\r\n./\r\n");
    char previous[4096];
    if (getcwd(previous, sizeof previous) == nullptr || chdir(dir.c_str()) != 0) {
      ADD_FAILURE() << "cannot enter " << dir;
      return -1;
    }
    unsetenv("KORVALIE_SETTINGS");
    runlog::os.str("");
    SetFixedClock(kFixedClock);
    std::vector<std::string> args = {"KORVALIE", "/I", "run.ini"};
    std::vector<char *> argv;
    for (std::string &arg : args)
      argv.push_back(arg.data());
    KORVAL driver;
    const int code = driver.Run(static_cast<int>(argv.size()), argv.data());
    ClearFixedClock();
    EXPECT_EQ(chdir(previous), 0);
    return code;
  }

  static void Replace(std::string &text, const std::string &from, const std::string &to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }

  // The file written by the run equals its golden file byte for byte.
  void ExpectGolden(const std::string &name) const {
    const std::string written = test_files::ReadFile(dir + name);
    ASSERT_FALSE(written.empty()) << name << " was not written";
    if (Regenerating())
      test_files::WriteFile(Golden(name), written);
    EXPECT_EQ(written, test_files::ReadFile(Golden(name))) << name;
  }

  std::string dir;
};

TEST_F(HandoffExample, CertificateRunWritesItsInputAndKeyFile) {
  EXPECT_EQ(RunExample("CERTIFICATE", "NONE"), 0);
  EXPECT_NE(runlog::os.str().find("Creating inputs for QOR generator... OK\n"), std::string::npos);
  EXPECT_NE(runlog::os.str().find("Done!\n"), std::string::npos);
  ExpectGolden("building1_qor.inp");
  ExpectGolden("building1_qor_inpkey.txt");
  EXPECT_FALSE(std::filesystem::exists(dir + "building1_tolvek.inp"));
}

TEST_F(HandoffExample, ComplianceRunWritesItsInputAndKeyFile) {
  EXPECT_EQ(RunExample("NONE", "NEW-BUILDING"), 0);
  EXPECT_NE(runlog::os.str().find("compliance check... OK\n"), std::string::npos);
  EXPECT_NE(runlog::os.str().find("Done!\n"), std::string::npos);
  ExpectGolden("building1_tolvek.inp");
  ExpectGolden("building1_tolvek_inpkey.txt");
  EXPECT_FALSE(std::filesystem::exists(dir + "building1_qor.inp"));
}

} // namespace
