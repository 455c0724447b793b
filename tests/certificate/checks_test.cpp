// Administrative data checks of the GENERAL object.
#include "qorgen_fixture.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "common/runlog.h"
#include "known_error_pause.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;

namespace {

const char *kWarning = "WARNING: at least one MPRN has been modified to have 0 as the first digit";
const char *kMprnError = "ERROR: at least one MPRN is not valid";
const char *kMprnMissing = "ERROR: MPRN is missing";
const char *kOneMprnMissing = "ERROR: at least one MPRN is missing";
const char *kAssessorError = "ERROR: Energy Assessor Number is not valid";
const char *kCompanyError = "ERROR: Assessor Company Number is not valid";

int pauses = 0;
void CountPause() { ++pauses; }
void NamePause() { std::cerr << "PAUSED" << std::flush; }

struct Admin {
  std::string mprn = "{ \"012345678901\" }";
  std::string assessor = "\"012345\"";
  std::string company = "\"000000\"";
  std::string date; // B-CONS-DATE, left out when empty
  std::string pause = "NO";
};

Admin WithMprn(const char *mprn) {
  Admin a;
  a.mprn = mprn;
  return a;
}
Admin WithAssessor(const char *assessor, const char *mprn = "{ \"012345678901\" }") {
  Admin a;
  a.mprn = mprn;
  a.assessor = assessor;
  return a;
}
Admin WithCompany(const char *company, const char *assessor = "\"012345\"") {
  Admin a;
  a.assessor = assessor;
  a.company = company;
  return a;
}
Admin WithDate(const char *date, const char *assessor = "\"012345\"",
               const char *company = "\"000000\"") {
  Admin a;
  a.assessor = assessor;
  a.company = company;
  a.date = date;
  return a;
}

Fixture WithAdmin(const Admin &a) {
  Fixture f;
  f.generalMore = "  MPRN = " + a.mprn + "\n  C-REG-NUMBER = " + a.assessor +
                  "\n  C-EMP-TRAD-NUMBER = " + a.company + "\n  PAUSE-KNOWN-ERRORS = " + a.pause +
                  "\n";
  if (!a.date.empty())
    f.generalMore += "  B-CONS-DATE = " + a.date + "\n";
  return f;
}

void LoadAdmin(PROJECT &project, const Admin &a, const std::string &dir) {
  SetFileLog(dir + "QORgen.log");
  Load(project, WriteFixture(dir, FixtureText(WithAdmin(a))));
}

void RunChecks(PROJECT &project, const std::string &issueDate = "2024-05-31") {
  project.generals.front().Checks(project.defaults, project.tables, project.store, issueDate,
                                  "240531");
}

// A message as the log file holds it: on its own line between empty lines,
// an error with its second line.
std::string Logged(const char *message) { return std::string("\r\n") + message + "\r\n\r\n"; }
std::string Logged(const char *message, const std::string &detail) {
  return std::string("\r\n") + message + "\r\n" + detail + "\r\n\r\n";
}

// What an MPRN is, and the register numbers' form, as the second lines say them.
const std::string kMprnForm =
    "an MPRN is a text of 12 characters, digits after the first (for example \"012345678901\"), "
    "one for each meter point: MPRN = { \"012345678901\", \"012345678902\" }";
// The line that says where the value is typed: the engine's input keyword,
// and the engine run again (the fixture names no engine input).
std::string Fix(const char *keyword) {
  return std::string("\r\nGive ") + keyword +
         " in the GENERAL object of the engine's input and run KORVALIE on it again: it writes "
         "the certificate input anew.";
}
const std::string kNoMprnLine =
    "MPRN of GENERAL holds no meter point number: " + kMprnForm + Fix("MPRN");
const std::string kEmptyMprnLine =
    "MPRN of GENERAL holds an empty element: " + kMprnForm + Fix("MPRN");
std::string Element(const int n, const char *given) {
  return "Element " + std::to_string(n) + " of MPRN of GENERAL, \"" + given +
         "\", is not one: " + kMprnForm + Fix("MPRN");
}
// The assessor types C-REG-NUMBER-IR; the engine hands it on as C-REG-NUMBER.
std::string Assessor(const char *given) {
  return std::string("C-REG-NUMBER-IR of GENERAL is \"") + given +
         "\": the energy assessor's registration number is a text of exactly 6 digits, for "
         "example \"012345\"" +
         Fix("C-REG-NUMBER-IR");
}
std::string Company(const char *given) {
  return std::string("C-EMP-TRAD-NUMBER of GENERAL is \"") + given +
         "\": the assessor's company number is a text of exactly 6 digits, for example "
         "\"012345\"" +
         Fix("C-EMP-TRAD-NUMBER");
}

} // namespace

// Inputs that pass: what is written back and whether the warning was logged.
TEST(QorgenChecks, PassingInputs) {
  const struct Case {
    const char *name;
    Admin admin;
    const char *mprnAfter; // whole value text after the checks
    bool warned;
    const char *yearAfter;
  } cases[] = {
      {"first digit made 0", WithMprn("{ \"123456789012\" }"), "{ \"023456789012\" }", true,
       "2024"},
      {"first letter made 0", WithMprn("{ \"A12345678901\" }"), "{ \"012345678901\" }", true,
       "2024"},
      {"two correct numbers", WithMprn("{ \"012345678901\", \"098765432109\" }"),
       "{ \"012345678901\", \"098765432109\" }", false, "2024"},
      {"unquoted assessor number", WithDate("{ 1998, 5, 1 }", "012345", "000000"),
       "{ \"012345678901\" }", false, "1998"},
      {"year truncated", WithDate("{ 1998.7, 5, 1 }"), "{ \"012345678901\" }", false, "1998"},
      {"one date number", WithDate("{ 1998 }"), "{ \"012345678901\" }", false, "2024"},
      {"two date numbers", WithDate("{ 1998, 5 }"), "{ \"012345678901\" }", false, "2024"},
      {"four date numbers", WithDate("{ 1998, 5, 1, 1 }"), "{ \"012345678901\" }", false, "2024"},
  };
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    PROJECT project;
    LoadAdmin(project, c.admin, dir);
    const std::size_t start = runlog::os.str().size();
    RunChecks(project);
    const RUVO &store = project.store;
    const int g = project.general_index;
    EXPECT_EQ(store.Vtext(g, "MPRN"), c.mprnAfter) << c.name;
    EXPECT_EQ(store.Vtext(g, "C-REG-NUMBER"), "012345") << c.name;
    EXPECT_EQ(store.Vtext(g, "C-EMP-TRAD-NUMBER"), c.admin.company) << c.name;
    EXPECT_EQ(store.Vtext(g, "XML-CONS-YEAR"), c.yearAfter) << c.name;
    const std::string log = runlog::os.str().substr(start);
    EXPECT_EQ(log, c.warned ? std::string("\n") + kWarning + "\n\n" : "") << c.name;
    EXPECT_TRUE(store.errors.errors.empty()) << c.name;
  }
}

// Inputs that stop: the messages in the log file in their order, exit code 1.
TEST(QorgenChecksDeathTest, FailingInputs) {
  const struct Case {
    const char *name;
    Admin admin;
    std::vector<const char *> messages; // in order; every other message absent
    std::string detail; // the line after the error: which element or keyword, and its form
  } cases[] = {
      {"letter after the first",
       WithMprn("{ \"012345678A01\" }"),
       {kMprnError},
       Element(1, "012345678A01")},
      {"five characters from 1",
       WithMprn("{ \"12345\" }"),
       {kWarning, kMprnError},
       Element(1, "12345")},
      {"five characters from 0", WithMprn("{ \"01234\" }"), {kMprnError}, Element(1, "01234")},
      {"faulty second number",
       WithMprn("{ \"012345678901\", \"0123\" }"),
       {kMprnError},
       Element(2, "0123")},
      {"first of two faults named",
       WithMprn("{ \"0123\", \"01234567890A\" }"),
       {kMprnError},
       Element(1, "0123")},
      // A number not given is said to be missing, with no warning about its
      // first digit. The store never holds an empty list: the engine's "" for
      // a number not given, and an empty pair of braces, are one empty or
      // blank number.
      {"empty number", WithMprn("{ \"\" }"), {kMprnMissing}, kNoMprnLine},
      {"engine's empty text", WithMprn("\"\""), {kMprnMissing}, kNoMprnLine},
      {"empty braces", WithMprn("{ }"), {kMprnMissing}, kNoMprnLine},
      {"one blank", WithMprn("{ \" \" }"), {kMprnMissing}, kNoMprnLine},
      {"blank after a correct one",
       WithMprn("{ \"012345678901\", \" \" }"),
       {kOneMprnMissing},
       kEmptyMprnLine},
      {"blank after one to correct",
       WithMprn("{ \"112345678901\", \"\" }"),
       {kWarning, kOneMprnMissing},
       kEmptyMprnLine},
      {"assessor 5 digits", WithAssessor("\"12345\""), {kAssessorError}, Assessor("12345")},
      {"assessor 7 digits", WithAssessor("\"1234567\""), {kAssessorError}, Assessor("1234567")},
      {"assessor letter", WithAssessor("\"12345A\""), {kAssessorError}, Assessor("12345A")},
      {"assessor blank first", WithAssessor("\" 12345\""), {kAssessorError}, Assessor(" 12345")},
      {"assessor left out", WithAssessor("\" \""), {kAssessorError}, Assessor(" ")},
      {"company sign", WithCompany("\"-12345\""), {kCompanyError}, Company("-12345")},
      {"both numbers faulty", WithCompany("\"2\"", "\"1\""), {kAssessorError}, Assessor("1")},
      {"warning then assessor",
       WithAssessor("\"1\"", "{ \"112345678901\" }"),
       {kWarning, kAssessorError},
       Assessor("1")},
  };
  const char *all[] = {kWarning,        kMprnError,     kMprnMissing,
                       kOneMprnMissing, kAssessorError, kCompanyError};
  for (const Case &c : cases) {
    const std::string dir = WorkDir();
    PROJECT project;
    LoadAdmin(project, c.admin, dir);
    EXPECT_EXIT(RunChecks(project), ::testing::ExitedWithCode(1), "") << c.name;
    const std::string log = ReadFileText(dir + "QORgen.log");
    std::size_t at = 0;
    for (const char *message : c.messages) {
      const bool last = message == c.messages.back();
      const std::size_t found = log.find(last ? Logged(message, c.detail) : Logged(message), at);
      EXPECT_NE(found, std::string::npos) << c.name << ": " << message;
      at = found == std::string::npos ? at : found + 1;
    }
    for (const char *message : all)
      if (std::find(c.messages.begin(), c.messages.end(), message) == c.messages.end()) {
        EXPECT_EQ(log.find(message), std::string::npos) << c.name << ": " << message;
      }
  }
}

// The console pause after the warning only with YES; the run goes on.
TEST(QorgenChecks, PauseAfterWarning) {
  for (const char *pause : {"YES", "NO"}) {
    const std::string dir = WorkDir();
    PROJECT project;
    Admin admin = WithMprn("{ \"123456789012\" }");
    admin.pause = pause;
    LoadAdmin(project, admin, dir);
    pauses = 0;
    SetKnownErrorPause(CountPause);
    RunChecks(project);
    SetKnownErrorPause(nullptr);
    EXPECT_EQ(pauses, std::string(pause) == "YES" ? 1 : 0) << pause;
    EXPECT_EQ(project.store.Vtext(project.general_index, "XML-CONS-YEAR"), "2024");
  }
}

// With YES the pause comes after the error message, before the stop.
TEST(QorgenChecksDeathTest, PauseBeforeStop) {
  const std::string dir = WorkDir();
  PROJECT project;
  Admin admin;
  admin.assessor = "\"1\"";
  admin.pause = "YES";
  LoadAdmin(project, admin, dir);
  SetKnownErrorPause(NamePause);
  EXPECT_EXIT(RunChecks(project), ::testing::ExitedWithCode(1), "PAUSED");
  SetKnownErrorPause(nullptr);
}
