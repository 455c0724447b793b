// Each check stage of the reading ends the run with exit code 1 after the
// listing and the error file, with the input error notice in the run log
// followed by the number of errors and the first five as the error file gives
// them, each with what its keyword takes.
#include <string>

#include "ruvo_test_support.h"

#include "files/textfile.h"

namespace {

using store_test::CopyToWork;
using store_test::FixturePath;
using store_test::ReadFile;
using store_test::SourcePath;
using store_test::WorkPath;

struct Stage {
  const char *fixture;
  const char *logBeforeNotice; // what the reading logs up to its stop
  const char *findings;        // what follows the notice; "%ERR%" the error file's name
};

// The stage_object findings: the limits and code words as the fixture sample.csv
// declares them.
const char *const kObjectFindings =
    "Number of errors: 6\n"
    "The first 5 as %ERR% gives them:\n"
    " * [ 5]  *** ERROR 1 *** : (Code unknown):    BUILDING-TYPE = office\n"
    "           \"office\" is not a code word of BUILDING-TYPE of class GENERAL; allowed: "
    "OFFICE, SCHOOL, RETAIL\n"
    " * [ 8]  *** ERROR 2 *** : (Keyword out of range):    U-VALUE = 12\n"
    "           U-VALUE of class CONSTRUCTION must be from 0 to 10\n"
    " * [ 9]  *** ERROR 3 *** : (Keyword unknown):    COLOUR = RED\n"
    "           COLOUR is not a keyword of class CONSTRUCTION\n"
    " * [11]  *** ERROR 4 *** : (Object unknown): \"Pool\" = POOL\n"
    "           POOL is not an object class of the definitions file\n"
    " * [16]  *** ERROR 5 *** : (Bad reference):    CONSTRUCTIONS = ( \"Brick wall\", \"Later "
    "wall\" )\n"
    "           CONSTRUCTIONS of class ZONE must name objects of class CONSTRUCTION that stand "
    "above it in the input\n";

const char *const kSyntaxFindings =
    "Number of errors: 2\n"
    "As %ERR% gives them:\n"
    " * [3]  *** ERROR 1 *** : (Bad syntax):    INTERFACE-VERSION = \"1.0\n"
    " * [4]  *** ERROR 2 *** : (Bad syntax):    BUILDING-TYPE= OFFICE\n";

const char *const kRequireFindings =
    "Number of errors: 4\n"
    "As %ERR% gives them:\n"
    "       *** ERROR *** Number of GENERAL = 2. Maximum admisible = 1\n"
    "       *** ERROR *** At least 1 ZONE needed\n"
    "           Add ZONE objects: a line \"its name\" = ZONE, its keywords one a line (AREA "
    "required) and a line \"..\"\n"
    "       *** ERROR *** Keyword U-VALUE in Object [CONSTRUCTION] \"Brick wall\" is required.\n"
    "       *** ERROR *** Keyword U-VALUE in Object [CONSTRUCTION] \"Glass\" is required.\n";

std::string WithErrName(std::string text, const std::string &errfile) {
  const std::string marker = "%ERR%";
  text.replace(text.find(marker), marker.size(), errfile);
  return text;
}

const char *const kUpToProcessing =
    "\n  Initializing Matrix... OK\n  Reading Input file... OK\n  Processing Input file...\n";

class StoreStage : public store_test::StoreTest, public ::testing::WithParamInterface<Stage> {};

TEST_P(StoreStage, StopsWithListingErrorFileAndNotice) {
  const std::string name = GetParam().fixture;
  const std::string input = CopyToWork(FixturePath(name + ".inp"), name + ".inp");
  std::remove(WorkPath(name + ".bdl").c_str());
  EXPECT_EXIT(
      {
        RUVO store;
        store.Init(input, FixturePath("sample.csv"));
      },
      testing::ExitedWithCode(1), "");
  const std::string notice = "\n\n\nRUVO_b02. 2001\n" + input + " has got errors.\nPlease, see " +
                             WorkPath(name + ".bdl") + " or " + WorkPath(name + ".err") +
                             " to check and correct them...\n\n" +
                             WithErrName(GetParam().findings, WorkPath(name + ".err"));
  EXPECT_EQ(Log(), InsertCR(std::string(kUpToProcessing) + GetParam().logBeforeNotice + notice));
  EXPECT_EQ(ReadFile(WorkPath(name + ".bdl")), ReadFile(FixturePath("golden/" + name + ".bdl")));
  EXPECT_EQ(ReadFile(WorkPath(name + ".err")), ReadFile(FixturePath("golden/" + name + ".err")));
}

INSTANTIATE_TEST_SUITE_P(
    EachCheckStage, StoreStage,
    ::testing::Values(Stage{"stage_syntax", "", kSyntaxFindings},
                      Stage{"stage_object", "    Adding Objects... OK\n", kObjectFindings},
                      Stage{"stage_require", "    Adding Objects... OK\n", kRequireFindings}),
    [](const ::testing::TestParamInfo<Stage> &info) { return std::string(info.param.fixture); });

} // namespace
