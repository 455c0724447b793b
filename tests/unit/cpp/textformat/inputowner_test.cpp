// Which program's input a file is, from the class words of its object headers:
// the first header of a class that only one program reads decides; comments,
// keyword lines and the shared classes decide nothing.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "cpp/store/ruvo_test_support.h"

#include "common/runlog.h"
#include "textformat/inputowner.h"

namespace {

using store_test::WorkPath;
using store_test::WriteFile;

TEST(InputOwnerDeathTest, TheFirstHeaderOfOneProgramsClassDecides) {
  const struct {
    const char *text;
    InputOwner owner;
  } cases[] = {
      {"\"P\" = GENERAL\n   A = 1\n   ..\n\"C\" = COMPLIANCE\n   ..\n", InputOwner::kUnknown},
      {"\"P\" = GENERAL\n   ..\n\"Office\" = ZONE\n   AREA = 1\n   ..\n", InputOwner::kEngine},
      {"$ \"Office\" = ZONE\n\"R\" = QOR\r\n   ..\r\n\"Z\" = ZONE\r\n", InputOwner::kCertificate},
      {"\"P\" = GENERAL\n   \"x\" = ZONE\n\"C1\" = CHECK1 $ energy\n", InputOwner::kCompliance},
      {"\"Name with = sign\" = WALL\n", InputOwner::kEngine},
      {"\"P\" = ZONES\n\"Q\" = QORX\n", InputOwner::kUnknown},
      {"", InputOwner::kUnknown},
  };
  const InputOwner programs[] = {InputOwner::kEngine, InputOwner::kCertificate,
                                 InputOwner::kCompliance};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = WorkPath("case.inp");
    WriteFile(path, c.text);
    for (const InputOwner self : programs) {
      if (c.owner == InputOwner::kUnknown || c.owner == self)
        StopForOtherProgramsInput(path, self); // goes on
      else
        EXPECT_EXIT(
            {
              ::dup2(STDERR_FILENO, STDOUT_FILENO); // the console's message
              SetFileLog(WorkPath("owner.log"));    // the receivers rewrite their log
              StopForOtherProgramsInput(path, self);
            },
            testing::ExitedWithCode(1), "is not a .* input file: its object");
    }
  }
  StopForOtherProgramsInput(WorkPath("none.inp"), InputOwner::kEngine);
}

// A pipe at the name is refused by the opening, never read: it decides nothing.
TEST(InputOwner, APipeDecidesNothing) {
  const std::string path = WorkPath("pipe.inp");
  std::remove(path.c_str());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  StopForOtherProgramsInput(path, InputOwner::kEngine);
  std::remove(path.c_str());
}

} // namespace
