// Each check stage of the reading ends the run with exit code 1 after the
// listing and the error file, with the input error notice in the run log.
#include <string>

#include "ruvo_test_support.h"

#include "platform/textfile.h"

namespace {

using store_test::CopyToWork;
using store_test::FixturePath;
using store_test::ReadFile;
using store_test::SourcePath;
using store_test::WorkPath;

struct Stage {
  const char *fixture;
  const char *logBeforeNotice; // what the reading logs up to its stop
};

// The log text shared by the three stages; a stage's own text and then the notice are appended to
// it, so this must end where the processing of the input begins.
const char *const kUpToProcessing =
    "\n  Initializing Matrix... OK\n  Reading Input file... OK\n  Processing Input file...\n";

class StoreStage : public store_test::StoreTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(StoreStage, StopsWithListingErrorFileAndNotice) {
  const std::string name = GetParam().fixture;
  const std::string input = CopyToWork(FixturePath(name + ".inp"), name + ".inp");
  // A listing left by an earlier run could otherwise satisfy the golden comparison below.
  std::remove(WorkPath(name + ".bdl").c_str());
  // Init ends the process, so it runs in the death test's child; the comparisons after it run in
  // the parent, on the files the child left.
  EXPECT_EXIT(
      {
        RUVO store;
        store.Init(input, SourcePath("examples/sample.csv"));
      },
      testing::ExitedWithCode(1), "");
  const std::string notice = "\n\n\nRUVO_b02. 2001\n" + input + " has got errors.\nPlease, see " +
                             WorkPath(name + ".bdl") + " or " + WorkPath(name + ".err") +
                             " to check and correct them...\n\n";
  EXPECT_EQ(Log(), InsertCR(std::string(kUpToProcessing) + GetParam().logBeforeNotice + notice));
  EXPECT_EQ(ReadFile(WorkPath(name + ".bdl")), ReadFile(FixturePath("golden/" + name + ".bdl")));
  EXPECT_EQ(ReadFile(WorkPath(name + ".err")), ReadFile(FixturePath("golden/" + name + ".err")));
}

// The syntax stage stops before the "Adding Objects" line is logged, the other two after it.
INSTANTIATE_TEST_SUITE_P(EachCheckStage, StoreStage,
                         ::testing::Values(Stage{"stage_syntax", ""},
                                           Stage{"stage_object", "    Adding Objects... OK\n"},
                                           Stage{"stage_require", "    Adding Objects... OK\n"}),
                         [](const ::testing::TestParamInfo<Stage> &info) {
                           // The fixture name becomes the test's suffix, so it must be unique and
                           // hold letters, digits and underscores alone, as GoogleTest requires.
                           return std::string(info.param.fixture);
                         });

} // namespace
