// The engine's result text files: file names, head lines, the writer's
// failures, the frame's numbers, rule R, and a fixture building whose files
// match golden files worked from its values by hand.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The engine's headers come before gtest's, whose TEST macro would take their
// TEST members.
#include "result_files/result_banner.h"
#include "result_files/result_file.h"
#include "result_files/result_frame.h"
#include "result_files/weighted_u.h"
#include "result_files_support.h"

#include <gtest/gtest.h>

namespace {

using namespace result_files_test;

// ---------------------------------------------------------------- the writer

TEST(ResultFiles, NamesLoseTheLastFourCharacters) {
  // Four characters go whatever they are, so a three-letter extension is cut clean while
  // "office.in" also loses its e. A path shorter than four is kept whole, and one of exactly four
  // leaves the suffix alone.
  const struct {
    const char *path, *suffix, *name;
  } cases[] = {
      {"office.inp", ".sim", "office.sim"},
      {"office.in", ".sim", "offic.sim"},
      {"abc", ".sim", "abc.sim"},
      {"abcd", "_sim.csv", "_sim.csv"},
      {"C:\\work\\office_ref.inp", "_sim.csv", "C:\\work\\office_ref_sim.csv"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ResultFileName(c.path, c.suffix), c.name) << c.path;
}

TEST(ResultFiles, SectionsReachTheFileWithCrLf) {
  const std::string name = WorkDir() + TestName() + ".sim";
  ResultFile out(name);
  // The last line is left open here and ended by the next Write, so a line feed that arrives on
  // its own must become CR LF too.
  out.Write("a,b\n\nc");
  out.Write("\n");
  out.Close();
  EXPECT_EQ(ReadFile(name), "a,b\r\n\r\nc\r\n");
}

TEST(ResultFilesDeathTest, AFileThatCannotBeCreatedEndsTheRun) {
  const std::string name = WorkDir() + "no such directory/office.sim";
  // EXPECT_EXIT runs the block in a child process and matches its stderr. The ^ and $ hold the
  // output to these two lines, the system's reason first, with nothing before or after.
  EXPECT_EXIT(
      { ResultFile out(name); }, ::testing::ExitedWithCode(1),
      "^ERROR: " + std::string(WorkDir()) +
          "no such directory/office\\.sim: No such file or directory\nCould not open file " +
          std::string(WorkDir()) + "no such directory/office\\.sim\n$");
}

TEST(ResultFilesDeathTest, AFailedWriteEndsTheRun) {
  // On Linux /dev/full opens normally and fails with "no space" once data is flushed to it.
  // Buffering decides whether Write or Close meets the error, so both are inside the block;
  // reaching exit(0) means neither ended the run and fails the test.
  EXPECT_EXIT(
      {
        ResultFile out("/dev/full");
        out.Write(std::string(1 << 16, 'x'));
        out.Close();
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "Could not write file /dev/full");
}

TEST(ResultFiles, ASkippedFileThatCannotBeCreatedWritesNothing) {
  // With kSkip the failed open returns to the caller instead of ending the run, and Write and
  // Close must then do nothing on the unopened file.
  ResultFile out(WorkDir() + "no such directory/office_dr.csv", ResultFile::OnOpenFailure::kSkip);
  EXPECT_FALSE(out.IsOpen());
  out.Write("text\n");
  out.Close();
}

// ---------------------------------------------------------------- the head

TEST(ResultFiles, BannerIsFourteenLinesOfSeventy) {
  const std::string banner = ResultBanner();
  // 14 lines of 70 characters and a line feed are 994 characters. The size is asserted first
  // because the loop indexes up to the last of them.
  ASSERT_EQ(banner.size(), 14u * 71u);
  for (std::size_t line = 0; line < 14; ++line)
    EXPECT_EQ(banner[line * 71 + 70], '\n') << "line " << line + 1;
  EXPECT_EQ(banner.find('\n'), 70u);
  EXPECT_EQ(banner.substr(0, 71), std::string(70, ' ') + "\n");
}

// A library with the given lines after its placeholder seal line.
std::string Library(const std::string &name, const std::string &lines) {
  test_files::LoadDevelopmentSettings();
  // The test name keeps the libraries of different tests apart; within one test the same path is
  // written again for each case.
  const std::string path = WorkDir() + TestName() + name;
  WriteFile(path, "$,zulprotected placeholder, never checked here\n" + lines);
  return path;
}

TEST(ResultFiles, VersionLineNamesInvestigativeEditions) {
  // Without the wording the line is padded with 19 blanks, so the released form has trailing
  // spaces that count in the comparison.
  const std::string released = std::string(19, ' ');
  const std::string investigative = " (using investigative editions of Default values/tables)";
  const struct {
    // The tail text is not part of the expected line; it only labels a failing case.
    const char *defaults, *tables, *tail;
    bool investigativeWording;
  } cases[] = {
      {"1 0 dVERSION 2\n", "1 0 tVERSION 1 1 3\n", "released", false},
      {"1 0 dVERSION -1\n", "1 0 tVERSION 1 1 3\n", "defaults below 0", true},
      {"1 0 dVERSION 0\n", "1 0 tVERSION 1 1 -2\n", "tables below 0", true},
      {"1 0 dOTHER 1\n", "1 0 tVERSION 1 1 3\n", "no dVERSION", true},
  };
  for (const auto &c : cases) {
    PROJECTDefaults defaults;
    defaults.Init(Library(".def", c.defaults), 1);
    PROJECTTables tables;
    tables.Init(Library(".tab", c.tables), 1);
    EXPECT_EQ(VersionLine(defaults, tables),
              std::string("          Version: v5.6.a.0") +
                  (c.investigativeWording ? investigative : released) + "\n")
        << c.tail;
  }
}

// ---------------------------------------------------------------- the frame

TEST(ResultFiles, FrameNumbers) {
  EXPECT_EQ(ReportNumber(std::nan("")), "nan");
  // The C library may print a NaN with its sign bit set as "-nan"; the sign must not reach the
  // report.
  EXPECT_EQ(ReportNumber(-std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(ReportNumber(0.5576923076923077), "0.557692");
  // Six significant digits, with an exponent of at least three digits where glibc's printf would
  // give e+06.
  EXPECT_EQ(ReportNumber(1234567), "1.23457e+006");
  EXPECT_EQ(FixedNumber(0, 4), "0.0000");
  EXPECT_EQ(FixedNumber(2500.25, 4), "2500.2500");
  EXPECT_EQ(FixedNumber(-1.23456, 4), "-1.2346");
  EXPECT_EQ(RuleLine(kShortRule), std::string(70, '-') + "\n");
  EXPECT_EQ(RuleLine(kLongRule), std::string(109, '-') + "\n");
  EXPECT_STREQ(kMonthLabels[0], "JAN");
  EXPECT_STREQ(kMonthLabels[11], "DEC");
  // Label and stem are spelled differently in this column. Both spellings are pinned, so neither
  // can be aligned with the other unnoticed.
  EXPECT_STREQ(kFuelColumns[7].label, "DualFuel");
  EXPECT_STREQ(kFuelColumns[7].fuel.stem, "DUELFUEL");
  EXPECT_STREQ(kFuelColumns[11].label, "DH");
  EXPECT_STREQ(kFuelColumns[11].fuel.stem, "DISTRICT-HEATING");
}

TEST(ResultFiles, RuleRWeighsByAreaAndKeepsTheAverageAtNoArea) {
  // The area is summed even when the average is left alone. In the last case it runs 10, -5, 0
  // while u stays at 1 from the first add.
  const struct {
    std::vector<std::pair<double, double>> adds;
    double area, u;
  } cases[] = {
      {{}, 0, 0},
      {{{10, 0.3}}, 10, 0.3},
      {{{10, 0.3}, {30, 0.7}}, 40, 0.6},   // (3 + 21) / 40
      {{{10, 0.3}, {0, 5}}, 10, 0.3},      // no area: the average stays
      {{{0, 5}}, 0, 0},                    // nothing to weigh yet
      {{{10, 1}, {-10, 2}}, 0, 1},         // a sum of 0 leaves the average
      {{{10, 1}, {-15, 2}, {5, 4}}, 0, 1}, // below 0 as well
  };
  for (const auto &c : cases) {
    WeightedU w;
    for (const auto &[a, u] : c.adds)
      w.Add(a, u);
    EXPECT_DOUBLE_EQ(w.area, c.area);
    EXPECT_DOUBLE_EQ(w.u, c.u);
  }
}

// ------------------------------------------------------- the fixture building

TEST_F(ResultFilesFixture, ActualBuildingFilesMatchTheirGoldenFiles) {
  // Results1 writes the .sim file and Results the _sim.csv, here with the project as its own
  // comparison; the other three write _sim.ovh, _sim.rer and _sim.hws. The files are compared
  // after all five have run on the one project.
  project.Results1(input, defaults, tables);
  project.Results(input, defaults, tables, project);
  project.Results_ovh(input, defaults, tables);
  project.Results_rer(input, defaults, tables);
  project.Results_dhw(input, defaults, tables);
  ExpectGolden(Beside(".sim"), "fabric.sim");
  ExpectGolden(Beside("_sim.csv"), "fabric_sim.csv");
  ExpectGolden(Beside("_sim.ovh"), "fabric_sim.ovh");
  ExpectGolden(Beside("_sim.rer"), "fabric_sim.rer");
  ExpectGolden(Beside("_sim.hws"), "fabric_sim.hws");
}

TEST_F(ResultFilesFixture, GeneratedCasesTakeTheNoteAndTheirBridgeForm) {
  // ACT-NOT marks the building as generated and SetNotCase says which one it is; the form of the
  // bridge section depends on both.
  project.ruvo.ModKey(project.generalIndex, "ACT-NOT", "NOT");
  project.SetNotCase(4);
  ::testing::internal::CaptureStdout();
  project.Results1(Beside("_not.inp"), defaults, tables);
  // The report text goes to the file; the console gets a single line feed.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n");
  ExpectGolden(Beside("_not.sim"), "fabric_not.sim");
  // Same project, still marked NOT: only the case changes. Case 5 keeps the full bridge section
  // with its zones, which case 4 shortens.
  project.SetNotCase(5);
  project.Results1(Beside("_ref.inp"), defaults, tables);
  ExpectGolden(Beside("_ref.sim"), "fabric_ref.sim");
  project.Results(Beside("_ref.inp"), defaults, tables, project);
  ExpectGolden(Beside("_ref_sim.csv"), "fabric_ref_sim.csv");
  // The single-section files of a generated building hold only their head.
  project.Results_rer(Beside("_ref.inp"), defaults, tables);
  ExpectGolden(Beside("_ref_sim.rer"), "fabric_ref_sim.rer");
}

TEST_F(ResultFilesFixture, ExteriorSurfacesStoreTheFourBuildingKeywords) {
  // Called for its side effect: the section's text is dropped, and the four keywords it leaves in
  // the store are read back below, two from the general object and two from the compliance object.
  project.Report_lv_d(defaults, tables);
  const RUVO &ruvo = project.ruvo;
  // D = SH - ST = (150 x 6 + 20 x 2 + 12) - (30 x 6 + 5 x 2 + 2) = 952 - 192; Atot = 624 + 100.
  EXPECT_EQ(ruvo.Vtext(project.generalIndex, "BUILDING-W/K"), "760");
  // ST / D, kept as text of six significant digits. When D is 0 or below, alpha and W/K are stored
  // as 0, while W/M2K keeps the sign of D.
  EXPECT_EQ(ruvo.Vtext(project.generalIndex, "BUILDING-ALPHA"), "0.252632");   // 192 / 760
  EXPECT_EQ(ruvo.Vtext(project.complianceIndex, "BUILDING-W/M2K"), "1.04972"); // 760 / 724
  EXPECT_EQ(ruvo.Vtext(project.complianceIndex, "BUILDING-EXT-AREA"), "724");
}

} // namespace
