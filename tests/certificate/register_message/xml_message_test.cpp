/*
 * Checks the register message from its single sections up to the file on disk. Header, technical
 * and audit sections are compared with golden texts, and the full message with a golden outline
 * into which the later sections are inserted. XML_Report_IR builds the message, picks a free name
 * in the directory of the input and closes the file with a keyed digest line. Progress is read
 * from the shared log buffer, and runs that have to stop are made in child processes. The full
 * check also needs md5sum and xmllint in the shell.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "common/buildingtype.h"
#include "common/runlog.h"
#include "message_fixture.h"
#include "platform/clock.h"
#include "register_message/xml_name.h"
#include "textformat/filetext.h"
#include "gtest/gtest.h"

namespace {

using namespace qorgen_test;

std::string LogSoFar() { return runlog::os.str(); }

// 5 March 2026, 10:00 local time: tm_year counts from 1900 and tm_mon from 0. With tm_isdst at -1,
// mktime works out by itself whether summer time applies.
std::time_t FixtureClock() {
  std::tm at{};
  at.tm_year = 2026 - 1900;
  at.tm_mon = 2;
  at.tm_mday = 5;
  at.tm_hour = 10;
  at.tm_isdst = -1;
  return std::mktime(&at);
}

int Shell(const std::string &command) { return std::system(command.c_str()); }

const std::string kHashLead = "<!-- Removing this line, QOR message secure hash: ";

} // namespace

TEST(XmlHeader, GoldenTexts) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  const std::string header = Golden("message_header1.txt");
  EXPECT_EQ(project.XML_Report_Header(true), header);
  // Deriving the second text from the first shows that the argument changes the Report-Type value
  // and nothing else.
  EXPECT_EQ(project.XML_Report_Header(false),
            Replaced(header, "<Report-Type>1</Report-Type>", "<Report-Type>2</Report-Type>"));
  const std::string technical = Golden("message_technical.txt");
  EXPECT_EQ(project.XML_Report_Technical_Info(true), technical);
  // With false the section leaves out the main heating fuel line and is otherwise the same.
  EXPECT_EQ(project.XML_Report_Technical_Info(false),
            Replaced(technical, "\t\t\t<Main-Heating-Fuel>Natural Gas</Main-Heating-Fuel>\n", ""));
}

TEST(XmlHeader, PlainFieldsAreWrittenAsStored) {
  Fixture f = MessageFixture();
  f.generalMore = Replaced(f.generalMore, "\"109876543210\"", "\"10987&\"");
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir(), f);
  project.store.ModKey(project.general_index, "XML-CONS-YEAR", "<1998&");
  // The construction year and the MPRN reach the header as stored, while the project name has its
  // ampersand and apostrophe escaped.
  const std::string header = project.XML_Report_Header(true);
  EXPECT_NE(header.find("<Construction-Year><1998&</Construction-Year>"), std::string::npos);
  EXPECT_NE(header.find("<MPRN>10987&</MPRN>"), std::string::npos);
  EXPECT_NE(header.find("<Project-Name>Smith &amp; Sons&apos; Shop</Project-Name>"),
            std::string::npos);
}

TEST(XmlHeader, MeterPointsAndBuildingType) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  const int g = project.general_index;
  // the store holds no empty list: one element is the least
  project.store.ModKey(g, "MPRN", "{ \"012345678901\" }");
  EXPECT_NE(project.XML_Report_Header(true).find("           <MPRNs>\n\t\t\t   <MPRN>012345678901"
                                                 "</MPRN>\n           </MPRNs>\n"),
            std::string::npos);

  project.store.ModKey(g, "B-TYPE", "RESIDENTIAL-POST-PRIMARY-SCHOOLS");
  EXPECT_NE(project.XML_Report_Header(true).find(
                "\t\t\t<Property-Type>Residential Institutions: Residential Post-primary "
                "schools</Property-Type>\n"),
            std::string::npos);

  // Entry i holds the text for id i + 1, so the code ids fix the order of this array. The ids just
  // outside 1 to 24 give an empty text.
  const char *texts[] = {"Retail/Financial and Professional services",
                         "Restaurants and Cafes/Drinking Establishments/Takeaways",
                         "Offices and Workshop businesses",
                         "General Industrial and Special Industrial Groups",
                         "Storage or Distribution",
                         "Hotels",
                         "Residential Institutions: Hospitals and Care Homes",
                         "Residential Institutions: Residential Primary schools",
                         "Residential Institutions: Universities and colleges",
                         "Secure Residential Institutions",
                         "Residential spaces",
                         "Non-residential Institutions: Community/Day Centre",
                         "Non-residential Institutions: Libraries, Museums, and Galleries",
                         "Non-residential Institutions: Primary Education",
                         "Non-residential Institutions: Primary Health Care Building",
                         "Non-residential Institutions: Law Courts",
                         "General Assembly and Leisure, Night Clubs, and Theatres",
                         "Others: Passenger terminals",
                         "Others: Emergency services",
                         "Others: Miscellaneous 24hr activities",
                         "Others: Car Parks 24 hrs",
                         "Others: Stand alone utility block",
                         "Non-residential Institutions: Post-primary Education",
                         "Residential Institutions: Residential Post-primary schools"};
  for (int id = 1; id <= 24; ++id)
    EXPECT_EQ(BuildingTypeText(id), texts[id - 1]) << id;
  EXPECT_EQ(BuildingTypeText(0), "");
  EXPECT_EQ(BuildingTypeText(25), "");
}

TEST(XmlHeader, FloorAreaAndLevel) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  const int g = project.general_index;
  const int q = project.qors.front().object_index;
  // Halves round away from zero: 1234.5 gives 1235 and -2.5 gives -3. 999999.5 rounds to a million
  // first, which no longer fits six digits and so takes the exponent form, with three exponent
  // digits.
  const std::pair<const char *, const char *> areas[] = {{"1234.5", "1235"},
                                                         {"1234.49", "1234"},
                                                         {"999999.5", "1e+006"},
                                                         {"2500000", "2.5e+006"},
                                                         {"-2.5", "-3"}};
  for (const auto &a : areas) {
    project.store.ModKey(g, "BUILDING-AREA", a.first);
    EXPECT_NE(project.XML_Report_Technical_Info(false).find(std::string("<Floor-Area>") + a.second +
                                                            "</Floor-Area>"),
              std::string::npos)
        << a.first;
  }
  // Only the number after the word Level is written. Undefined passes unchanged, and a bare 3
  // gives an empty element.
  const std::pair<const char *, const char *> levels[] = {
      {"Undefined", "Undefined"}, {"Level 5", "5"}, {"3", ""}};
  for (const auto &l : levels) {
    project.store.ModKey(q, "NOS-LEVEL", l.first);
    EXPECT_NE(project.XML_Report_Technical_Info(true).find(std::string("<Building-Level>") +
                                                           l.second + "</Building-Level>"),
              std::string::npos)
        << l.first;
  }
}

TEST(XmlAudit, GoldenTextAndProgressMarks) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  ASSERT_EQ(project.building_data.size(), 4u);
  const std::string before = LogSoFar();
  EXPECT_EQ(project.XML_Report_AUDIT(), Golden("message_audit.txt"));
  // three buildings written (one skipped) with two, two and no systems
  EXPECT_EQ(LogSoFar().substr(before.size()), std::string(3 + 2 + 2, '.'));
}

TEST(XmlAudit, NoBuildingData) {
  Fixture f = MessageFixture();
  qorgen::PROJECT project;
  Load(project, WriteFixture(WorkDir(), FixtureText(f)));
  EXPECT_EQ(project.XML_Report_AUDIT(),
            "\t<Summary-Of-Performance>\n\t</Summary-Of-Performance>\n");
}

TEST(XmlAuditDeath, ShortUValueListStops) {
  qorgen::PROJECT project;
  LoadMessage(project, WorkDir());
  project.store.ModKey(project.building_data.front().object_index, "U-VALUE-AVE",
                       "{ 1, 2, 3, 4, 5, 6, 7 }");
  const std::string log = WorkDir() + "run.log";
  // The child process writes its reason to this log, which the parent reads once the exit has been
  // checked.
  const auto audit = [&] {
    SetFileLog(log);
    project.XML_Report_AUDIT();
  };
  EXPECT_EXIT(audit(), ::testing::ExitedWithCode(1), "");
  EXPECT_NE(ReadFileText(log).find("[BD-A] U-VALUE-AVE has not 7 values in the list"),
            std::string::npos);
}

TEST(XmlMessage, FileEqualsGoldenAndPassesTheSchema) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  // The clock is held only while the message is written, so that the result can match a fixed
  // golden text. It is released straight after, or later tests would see the fixed time too.
  SetFixedClock(FixtureClock());
  const std::string before = LogSoFar();
  project.XML_Report_IR(dir + "case_qor.inp");
  ClearFixedClock();
  // Seven of the marks are those of the audit section, as counted in its own test; the rest of the
  // message adds six.
  EXPECT_EQ(LogSoFar().substr(before.size()),
            "  Producing xml message ..." + std::string(6 + 7, '.') + " OK\n");

  const std::string file = dir + "012345.Smith & Sons' Shop.xml";
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string bytes = ReadFileText(file);
  // The digest line has no newline of its own, so the last newline in the file ends the body that
  // the digest covers.
  const std::size_t last = bytes.rfind('\n') + 1;
  const std::string body = bytes.substr(0, last);
  // the outline and the first sections from the golden file, the later
  // sections as their own tests check them
  std::string outline = Golden("message_document.txt");
  // The QOR and blob sections go before the first closing Report line, the ADV section before the
  // last one. The last is searched for after the first insertion, which moves it.
  const std::size_t first = outline.find("</Report>\n");
  outline.insert(first, project.XML_Report_QOR() + project.XML_Report_QOR_BLOB());
  outline.insert(outline.rfind("</Report>\n"), project.XML_Report_ADV());
  EXPECT_EQ(body, InsertCR(outline));
  const std::string hashLine = bytes.substr(last);
  // The lead takes 50 characters, the digest 32 hex digits and the comment's end 4; the offsets 50
  // and 82 follow from this.
  ASSERT_EQ(hashLine.size(), 50u + 32u + 4u);
  EXPECT_EQ(hashLine.substr(0, 50), kHashLead);
  EXPECT_EQ(hashLine.substr(82), " -->");

  // the digest: md5sum of the message key followed by the bytes before the last line
  WriteFileText(dir + "digested", project.keys.keysQORgen[1] + body);
  ASSERT_EQ(Shell("md5sum '" + dir + "digested' | cut -c1-32 > '" + dir + "md5'"), 0);
  EXPECT_EQ(hashLine.substr(50, 32) + "\n", ReadFileText(dir + "md5"));

  // The file name contains an apostrophe, which would end the single-quoted argument in the shell,
  // so xmllint gets a copy with a plain name.
  std::filesystem::copy_file(file, dir + "message.xml");
  EXPECT_EQ(Shell("xmllint --noout '" + dir + "message.xml'"), 0);
  EXPECT_EQ(Shell("xmllint --noout --schema '" + std::string(KORVAL_SOURCE_DIR) +
                  "/tests/certificate/golden/lodge_report.xsd' '" + dir + "message.xml'"),
            0);
}

TEST(XmlMessage, ControlBytesKeepTheMessageWellFormed) {
  Fixture f = MessageFixture();
  // XML 1.0 does not allow these two control characters, not even as references, so each has to
  // come out as a question mark. The first escape ends before Q, which is not a hex digit.
  f.generalMore = Replaced(f.generalMore, "\"3 Quay\"", "\"3\x01Quay\x1F\"");
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir, f);
  project.XML_Report_IR(dir + "case_qor.inp");
  const std::string file = dir + "012345.Smith & Sons' Shop.xml";
  EXPECT_NE(ReadFileText(file).find("<Address>3?Quay?</Address>"), std::string::npos);
  std::filesystem::copy_file(file, dir + "message.xml");
  EXPECT_EQ(Shell("xmllint --noout '" + dir + "message.xml'"), 0);
}

TEST(XmlMessage, UndefinedEnvironmentWritesNothing) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  project.store.ModKey(project.qors.front().object_index, "BUILDING-ENVIRONMENT", "Undefined");
  const std::string before = LogSoFar();
  project.XML_Report_IR(dir + "case_qor.inp");
  // An undefined environment ends the call with this explanation after the start line. There is no
  // OK, no file is made, and the program goes on.
  EXPECT_EQ(LogSoFar().substr(before.size()),
            "  Producing xml message ...\n\n  Building environment is undefined. XML message "
            "cannot be generated without a valid argument for Building Environment.\n");
  EXPECT_FALSE(std::filesystem::exists(dir + "012345.Smith & Sons' Shop.xml"));
}

TEST(XmlMessage, NameCleaning) {
  // Each of the nine characters in the second case becomes one underscore, so the length stays the
  // same; spaces and dots are kept.
  const std::pair<const char *, const char *> cases[] = {{"A/B: C?", "A_B_ C_"},
                                                         {"\\/:*?\"<>|", "_________"},
                                                         {"Plain name. v2", "Plain name. v2"},
                                                         {"", ""}};
  for (const auto &c : cases)
    EXPECT_EQ(qorgen::name_clean(c.first), c.second) << c.first;

  Fixture f = MessageFixture();
  f.generalMore = Replaced(f.generalMore, "\"Smith & Sons' Shop\"", "\"A/B: C?\"");
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir, f);
  project.XML_Report_IR(dir + "case_qor.inp");
  EXPECT_TRUE(std::filesystem::exists(dir + "012345.A_B_ C_.xml"));
}

TEST(XmlMessage, DirectoryOfTheInput) {
  // The path is kept up to the last separator of either kind, which becomes a backslash even where
  // the input has a slash: C:/work/house.inp gives C:/work and a backslash. Earlier separators
  // stay as they are, and a bare name gives an empty directory.
  const std::pair<const char *, const char *> cases[] = {{"C:\\work\\house.inp", "C:\\work\\"},
                                                         {"C:/work/house.inp", "C:/work\\"},
                                                         {"/a\\b/house.inp", "/a\\b\\"},
                                                         {"house.inp", ""}};
  for (const auto &c : cases)
    EXPECT_EQ(qorgen::message_directory(c.first), c.second) << c.first;
}

TEST(XmlMessage, VersionedNames) {
  const std::string dir = WorkDir();
  const std::string base = dir + "123456.House";
  EXPECT_EQ(qorgen::file_name_version(base, ".xml"), base + ".xml");
  WriteFileText(base + "_v1.xml", "");
  // The plain name comes first, so an existing _v1 file does not matter while the plain one is
  // free.
  EXPECT_EQ(qorgen::file_name_version(base, ".xml"), base + ".xml");
  WriteFileText(base + ".xml", "");
  EXPECT_EQ(qorgen::file_name_version(base, ".xml"), base + "_v2.xml");
  for (int n = 2; n <= 9; ++n)
    WriteFileText(base + "_v" + std::to_string(n) + ".xml", "");
  EXPECT_EQ(qorgen::file_name_version(base, ".xml"), base + "_v10.xml");
  // the program's "\\" join, made native where the name is probed
  std::filesystem::create_directory(dir + "123456");
  // The returned name keeps its backslashes. The directory made above has to exist, or the step
  // through it and back would not resolve when the name is probed.
  EXPECT_EQ(qorgen::file_name_version(dir + "123456\\..\\123456.House", ".xml"),
            dir + "123456\\..\\123456.House_v10.xml");
}

TEST(XmlMessage, UnreadableMessageIsNeverReplaced) {
  const std::string dir = WorkDir();
  const std::string base = dir + "123456.House";
  WriteFileText(base + ".xml", "lodged");
  // Without any rights an ordinary user cannot open the file to find out that it exists, and the
  // next name is held by a directory. Both must count as taken, so the search goes on to _v2.
  std::filesystem::permissions(base + ".xml", std::filesystem::perms::none);
  std::filesystem::create_directory(base + "_v1.xml");
  EXPECT_EQ(qorgen::file_name_version(base, ".xml"), base + "_v2.xml");
  std::filesystem::permissions(base + ".xml", std::filesystem::perms::owner_all);
  EXPECT_EQ(ReadFileText(base + ".xml"), "lodged");
}

TEST(XmlMessage, SecondMessageTakesTheNextName) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  project.XML_Report_IR(dir + "case_qor.inp");
  // The first file now exists, so the same project and input lead to the name with _v1 and not to
  // an overwrite.
  project.XML_Report_IR(dir + "case_qor.inp");
  EXPECT_TRUE(std::filesystem::exists(dir + "012345.Smith & Sons' Shop.xml"));
  EXPECT_TRUE(std::filesystem::exists(dir + "012345.Smith & Sons' Shop_v1.xml"));
}

// A bare input name lies in the current directory: the message goes beside it.
TEST(XmlMessage, BareInputNameWritesBesideIt) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  // The current directory belongs to the whole process, so it is put back before the check and
  // before later tests run.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  project.XML_Report_IR("case_qor.inp");
  std::filesystem::current_path(before);
  EXPECT_TRUE(std::filesystem::exists(dir + "012345.Smith & Sons' Shop.xml"));
}

TEST(XmlMessageDeath, UncreatableFileStops) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  // The native path, with the system's cause.
  const std::string message = dir + "missing/012345.Smith & Sons' Shop.xml";
  // The pattern ends in $, so nothing may follow the two error lines. The test never makes the
  // directory named missing, and the program must not make it either but stop.
  EXPECT_EXIT(project.XML_Report_IR(dir + "missing/case_qor.inp"), ::testing::ExitedWithCode(1),
              "ERROR: " + message + ": No such file or directory\nCould not open file " + message +
                  "\n$");
}

TEST(XmlMessageDeath, WriteErrorIsNotOk) {
  const std::string dir = WorkDir();
  qorgen::PROJECT project;
  LoadMessage(project, dir);
  // This runs in a child process, so the limit and the signal setting do not reach later tests.
  // Writing past the limit raises SIGXFSZ, which by default ends the process; when it is ignored,
  // the write fails with an error instead, and the program can report it and exit with code 1.
  const auto writeWithSmallFileLimit = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{2000, 2000}; // the message is larger, the error text not
    setrlimit(RLIMIT_FSIZE, &limit);
    project.XML_Report_IR(dir + "case_qor.inp");
  };
  EXPECT_EXIT(writeWithSmallFileLimit(), ::testing::ExitedWithCode(1),
              "Could not write file .*012345.Smith & Sons' Shop.xml");
}
