// Which program's input a file is, from the class words of its object headers:
// the first header of a class that only one program reads decides; comments,
// keyword lines and the shared classes decide nothing.
#include <sys/stat.h>

#include <string>

#include "cpp/store/ruvo_test_support.h"

#include "textformat/inputowner.h"

namespace {

using store_test::WorkPath;
using store_test::WriteFile;

TEST(InputOwner, TheFirstHeaderOfOneProgramsClassDecides) {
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
  for (const auto &c : cases) {
    const std::string path = WorkPath("case.inp");
    WriteFile(path, c.text);
    EXPECT_EQ(FirstObjectsOwner(path), c.owner) << c.text;
  }
  EXPECT_EQ(FirstObjectsOwner(WorkPath("none.inp")), InputOwner::kUnknown);
}

// A pipe is left whole for the reader: it is never read ahead.
TEST(InputOwner, APipeIsNotReadAhead) {
  const std::string path = WorkPath("pipe.inp");
  std::remove(path.c_str());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_EQ(FirstObjectsOwner(path), InputOwner::kUnknown);
  std::remove(path.c_str());
}

} // namespace
