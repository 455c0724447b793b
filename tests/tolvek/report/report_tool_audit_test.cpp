// The technical data sheet: landscape pages after the report's portrait
// ones, read in PDF points (origin at the lower left).
#include "report_reader.h"

#include "report/report_tool_audit.h"

namespace {

// Inputs are built as text: the head, a CHECK2 object, the actual building followed by its
// systems, then the reference building followed by its own. Report writes the PDF and fills pages,
// which the tests query by exact point. ExpectPoint takes PDF points directly, unlike ExpectCell
// of the base class, which converts virtual coordinates first.
class ToolAuditTest : public ReportReaderTest {
protected:
  // The base set-up comes first. The empty arguments leave both libraries with only their version
  // line, at version 1; a test needing another edition replaces it before calling Report.
  void SetUp() override {
    ReportReaderTest::SetUp();
    LoadLibraries("", "");
    // Sample activity types: 1 and 2 offices, 3 type 71, 5 hotels, 9
    // retail; 4 has none.
    project.activity = PROJECTDefaults();
    project.activity.Init(
        WriteFile("activity.lib", "1 0 dA1 53\n1 1 dA2 53\n1 2 dA3 71\n1 3 dA5 56\n1 4 dA9 51\n"),
        1);
  }
  static std::string Building(const std::string &name, const std::string &analysis,
                              const std::map<std::string, std::string> &changes) {
    // Lines merges the changes into a map, so a changed keyword replaces its default instead of
    // appearing twice.
    return Object(name, "BUILDING-DATA",
                  Lines({{"ANALYSIS", analysis},
                         {"AREA", "100"},
                         {"AREA-EXT", "250.4"},
                         {"WEATHER", "DUB"},
                         {"Q50-INF", "2.96"},
                         {"BUILDING-W/K", "2.96"},
                         {"BUILDING-W/M2K", "0.414"},
                         {"BUILDING-ALPHA", "12.5"},
                         {"ACT-AREA", "{ 1, 100 }"}},
                        changes));
  }
  static std::string System(const std::string &name,
                            const std::map<std::string, std::string> &changes = {}) {
    return Object(name, "HVAC-SYSTEM-DATA",
                  Lines({{"TYPE", "Split system"},
                         {"HEAT-SOURCE", "LTHW boiler"},
                         {"FUEL-TYPE", "Natural Gas"},
                         {"FUEL-TYPE-COOL", "Grid Supplied Electricity"},
                         {"MJ/M2-HEAT-DEM", "12.34"},
                         {"MJ/M2-COOL-DEM", "0"},
                         {"KWH/M2-HEAT", "1"},
                         {"KWH/M2-COOL", "2"},
                         {"KWH/M2-AUX", "3"},
                         {"HEAT-SSEFF", "0.876"},
                         {"COOL-SSEER", "2.5"},
                         {"HEAT-GEN-SEFF", "0.9"},
                         {"COOL-GEN-SEER", "3"}},
                        changes));
  }
  // Names restart at H1 on each call, so the actual and the reference building get systems of the
  // same names.
  static std::string Systems(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i)
      text += System("H" + std::to_string(i));
    return text;
  }
  // Page sizes of pdfinfo, "portrait" or "landscape", from page 1.
  std::vector<std::string> Orientations() const {
    // With a page range pdfinfo prints one size line for each page; without it there would be a
    // single size for the document.
    const std::string info = pdf_tools::RunTool("pdfinfo -f 1 -l " + std::to_string(pageCount) +
                                                " " + pdf_tools::Quoted(pdf))
                                 .output;
    std::vector<std::string> out;
    std::istringstream lines(info);
    // The "size:" test drops the "Pages:" count, which also begins with "Page". A line of neither
    // expected size is returned whole, so a failed comparison shows the real dimensions.
    for (std::string line; std::getline(lines, line);)
      if (line.rfind("Page", 0) == 0 && line.find("size:") != std::string::npos)
        out.push_back(line.find("841.89 x 595.276") != std::string::npos   ? "landscape"
                      : line.find("595.276 x 841.89") != std::string::npos ? "portrait"
                                                                           : line);
    return out;
  }
};

// Key placement and pages for numbers of systems.
TEST_F(ToolAuditTest, KeyAndContinuationPages) {
  // Blocks start at 483 and are 45 deep with a one-line description, and the key begins 42 below
  // the last one: six systems give 483 - 270 - 42 = 171. Seven would give 126, putting the key's
  // row 155 below its top at -29, off the page, so the key moves to a new page at 550. Ten blocks
  // fill a page; the eleventh starts again at 483, giving 483 - 45 - 42 = 396.
  const struct {
    int systems;
    int sheetPages;
    int keyPage; // among the sheet's pages, from 1
    double keyTop;
  } cases[] = {{0, 1, 1, 441},  {6, 1, 1, 171},  {7, 2, 2, 550},
               {10, 2, 2, 550}, {11, 2, 2, 396}, {20, 3, 3, 550}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.systems);
    // ReadBack appends to pages, so without clearing them page 1 would still be that of the
    // previous case.
    pages.clear();
    project.Reset();
    project.store = RUVO();
    Report(Head() + Check2() + Building("Actual", "ACTUAL", {}) + Systems(c.systems) +
           Building("Reference", "REFERENCE", {}) + Systems(c.systems));
    const std::vector<std::string> sizes = Orientations();
    // This must stop the test on a mismatch, because the loop below indexes sizes by page number.
    ASSERT_EQ(static_cast<int>(sizes.size()), pageCount);
    // The sheet ends the report, so its pages are counted back from the last: of 4 pages with 2
    // for the sheet, the first is 3.
    const int first = pageCount - c.sheetPages + 1; // first sheet page
    for (int n = 1; n <= pageCount; ++n) {
      EXPECT_EQ(sizes[static_cast<std::size_t>(n - 1)], n < first ? "portrait" : "landscape") << n;
    }
    const int key = first + c.keyPage - 1;
    ExpectPoint(key, 305, c.keyTop - 10, "Key to terms");
    ExpectPoint(key, 395, c.keyTop - 15 - 140, "= Cooling fuel type");
    if (c.systems >= 10) { // the tenth system's block at 78 on the first page
      ExpectPoint(first, 323, 78 - 27, "Actual");
      EXPECT_EQ(AtPoint(first, 323, 33 - 27), nullptr);
    }
    // The eleventh system alone is carried over, under a repeated title and column headings. Count
    // compares whole texts, so the title's own "Reference" does not add to the one row label.
    if (c.systems == 11) {
      ExpectPoint(first + 1, 36, 548,
                  "Technical Data Sheet (Actual vs. Reference Building)   (cont.)", {1, 1, 1});
      ExpectPoint(first + 1, 475, 497, "Heat", kBlack);
      ExpectPoint(first + 1, 323, 483 - 27, "Actual");
      EXPECT_EQ(Count(first + 1, "Reference"), 1);
    }
    if (c.systems == 7) {
      EXPECT_EQ(pages.back().texts.size(), 1u + 28u) << "the key page holds the key only";
    }
  }
}

// Global values, building-use shares and system descriptions.
TEST_F(ToolAuditTest, ValuesSharesAndDescriptions) {
  Report(
      Head() + Check2() +
      Building("Actual", "ACTUAL",
               {{"AREA", "1234567"},
                {"ACT-AREA", "{ 1, 370000, 2, 370370.1, 5, 6000, 3, 241975.8, 4, 246913, 9 }"}}) +
      System("H1", {{"TYPE", "No Heating or Cooling"}}) +
      System("H2", {{"FUEL-TYPE", "Grid Supplied Electricity"}, {"FUEL-TYPE-COOL", "Oil"}}) +
      System("H3") + Building("Reference", "REFERENCE", {}) + Systems(3));
  const int sheet = pageCount;
  // Large values are shown with six significant digits and a three-digit exponent. The actual
  // building is in the column at 165, the reference at 225.
  ExpectPoint(sheet, 165, 482, "1.23457e+006");
  ExpectPoint(sheet, 225, 482, "100");
  ExpectPoint(sheet, 165, 468, "250");
  ExpectPoint(sheet, 165, 454, "DUB");
  ExpectPoint(sheet, 165, 440, "3"); // 2.96 whole
  ExpectPoint(sheet, 165, 426, "2.96");
  ExpectPoint(sheet, 165, 412, "0.41");
  ExpectPoint(sheet, 165, 398, "12.5");
  // Offices: (370000 + 370370.1) / 1234567 = 59.97 % -> 60; type 71 as 70
  // (entry 20): 19.6 % -> 20; hotels 0.49 % -> 0; code 4 has no type and
  // the last code 9 no area.
  ExpectPoint(sheet, 36, 338 - 33, "60");
  // Entry n of the building types has its row at 338 - 11n, so offices, type 53 and entry 3, are
  // at 305. ACT-AREA holds pairs of activity code and area, and codes 1 and 2 add up in this one
  // row.
  ExpectPoint(sheet, 80, 338 - 33, "Offices and Workshop businesses");
  ExpectPoint(sheet, 36, 338 - 220, "20");
  ExpectPoint(sheet, 80, 338 - 220, "Others: Miscellaneous 24hr activities");
  // An entry whose share rounds to 0 keeps its label in grey and shows no figure.
  ExpectPoint(sheet, 80, 338 - 66, "Hotels", {0.5, 0.5, 0.5});
  EXPECT_EQ(AtPoint(sheet, 36, 338 - 66), nullptr);
  ExpectPoint(sheet, 80, 327, "Retail/Financial and Professional services", {0.5, 0.5, 0.5});
  EXPECT_EQ(AtPoint(sheet, 36, 327), nullptr);
  // Systems at 483, 438 and 393.
  ExpectPoint(sheet, 305, 472, "[ST] No Heating or Cooling"); // TYPE id 1: the type alone
  // Grid electricity is heating fuel 10 and cooling fuel 5 of the definitions.
  ExpectPoint(sheet, 305, 427, "[ST] Split system, [HS] LTHW boiler, [HFT] Electricity, [CFT] Oil");
  ExpectPoint(sheet, 305, 382,
              "[ST] Split system, [HS] LTHW boiler, [HFT] Natural Gas, [CFT] Electricity");
  // A block's actual row is 27 below its top and its reference row 42 below, here 456 and 441. The
  // demand 12.34 is cut to one decimal, the efficiency 0.876 to two.
  ExpectPoint(sheet, 375, 456, "12.3");
  ExpectPoint(sheet, 625, 456, "0.88");
  ExpectPoint(sheet, 725, 456, "0.9");
  // The reference input does give generator efficiencies, 0.9 and 3, yet its row shows dashes for
  // them; only the seasonal system values are printed.
  ExpectPoint(sheet, 725, 441, "----");
  ExpectPoint(sheet, 775, 441, "----");
  ExpectPoint(sheet, 625, 441, "0.88");
}

// A description wider than its band is wrapped inside it, never cut: the
// band grows 11 points a line and the rows and later blocks move down.
TEST_F(ToolAuditTest, LongDescriptionWrapsInsideItsBand) {
  const std::string type = "Chilled ceilings or passive chilled beams and displacement ventilation";
  const std::string source = "Heat pump (electric): ground or water source";
  const std::string fuel = "Dual Fuel Appliances (Mineral + Wood)";
  Report(Head() + Check2() + Building("Actual", "ACTUAL", {}) +
         System("H1", {{"TYPE", type}, {"HEAT-SOURCE", source}, {"FUEL-TYPE", fuel}}) +
         System("H2") + Building("Reference", "REFERENCE", {}) + Systems(2));
  const int sheet = pageCount;
  const std::string description =
      "[ST] " + type + ", [HS] " + source + ", [HFT] " + fuel + ", [CFT] Electricity";
  // The description's lines at x 305 from baseline 472 down, 11 apart.
  std::string joined;
  int lines = 0;
  // The lower limit of 430 keeps out the next block's description at 416. The pieces are joined
  // without a separator, so the space at the line break must remain in one of them for the
  // comparison to hold.
  for (const Shown &text : pages[static_cast<std::size_t>(sheet - 1)].texts)
    if (std::fabs(text.x - 305) < 0.01 && text.y < 472.01 && text.y > 430) {
      EXPECT_NEAR(text.y, 472 - 11 * lines, 0.01) << text.text;
      joined += text.text;
      ++lines;
    }
  EXPECT_EQ(joined, description);
  // Two lines are what the positions below rest on: the band grows from 15 to 26 and the block
  // from 45 to 56.
  ASSERT_EQ(lines, 2);
  // No word of the sheet reaches past the panel's right edge (821).
  for (const Word &word : Words(sheet))
    EXPECT_LE(word.xMax, 821) << word.text;
  // The band 26 deep: the rows at 457, the next block at 483 - 56 = 427.
  ExpectPoint(sheet, 323, 457 - 12, "Actual");
  ExpectPoint(sheet, 323, 457 - 27, "Reference");
  ExpectPoint(sheet, 375, 457 - 12, "12.3");
  ExpectPoint(sheet, 305, 427 - 11,
              "[ST] Split system, [HS] LTHW boiler, [HFT] Natural Gas, [CFT] Electricity");
  ExpectPoint(sheet, 323, 427 - 27, "Actual");
  // The key 42 below the last block's bottom (427 - 45).
  ExpectPoint(sheet, 305, 382 - 42 - 10, "Key to terms");
  // One line needs a band of 15 and two rows of 15; each further line adds 11, so three lines give
  // 45 + 22 = 67.
  EXPECT_EQ(tolvek::SystemBlockHeight(1), 45);
  EXPECT_EQ(tolvek::SystemBlockHeight(3), 67);
}

// An investigation edition marks the report's pages, never the sheet's.
TEST_F(ToolAuditTest, NoWatermarkOnTheSheet) {
  // Only the defaults library goes below zero; the tables library stays at version 1 from SetUp.
  // It has to be replaced before Report, which writes the PDF.
  project.defaults = PROJECTDefaults();
  project.defaults.Init(WriteFile("defaults.lib", "1 0 dVERSION -1\n"), 1);
  Report(Head() + Check2() + Building("Actual", "ACTUAL", {}) + Systems(11) +
         Building("Reference", "REFERENCE", {}) + Systems(11));
  ASSERT_EQ(pageCount, 4);
  for (int n = 1; n <= pageCount; ++n) {
    const std::string text =
        pdf_tools::RunTool("pdftotext -raw -f " + std::to_string(n) + " -l " + std::to_string(n) +
                           " " + pdf_tools::Quoted(pdf) + " -")
            .output;
    // The rotated watermark is extracted a letter a line, so spaces and line breaks are removed
    // before searching. Eleven systems make two sheet pages, leaving pages 1 and 2 as the marked
    // ones.
    std::string letters;
    for (const char ch : text)
      if (ch != ' ' && ch != '\n')
        letters += ch;
    EXPECT_EQ(letters.find("ONLYFORINVESTIGATION") != std::string::npos, n <= 2) << n;
  }
}

// ACT-AREA still gives 100 for code 1, but a share of a zero total cannot be formed, so the figure
// column must be empty in all 24 rows, from 327 down to 74.
TEST_F(ToolAuditTest, ZeroAreaGivesNoShares) {
  Report(Head() + Check2() + Building("Actual", "ACTUAL", {{"AREA", "0"}}) +
         Building("Reference", "REFERENCE", {}));
  for (int j = 1; j <= 24; ++j)
    EXPECT_EQ(AtPoint(pageCount, 36, 338 - 11 * j), nullptr) << j;
}

TEST_F(ToolAuditTest, ReferenceWithFewerSystemsStops) {
  Load(Head() + Check2() + Building("Actual", "ACTUAL", {}) + Systems(2) +
       Building("Reference", "REFERENCE", {}) + Systems(1));
  // EXPECT_EXIT runs the block in a child process, so the exit does not end the test run. It
  // matches the message against stderr, hence the redirection of the console first.
  EXPECT_EXIT(
      {
        ConsoleOnStderr();
        project.PDF_Report(dir + "case.inp");
      },
      testing::ExitedWithCode(1), Literal("reference building \"Reference\" lists 1 HVAC system"));
}

TEST(ToolAuditRules, BuildingTypeEntries) {
  // The cases fit number - 50 from 50 to 70 and number - 51 from 71 to 75, so 70 and 71 share
  // entry 20. Numbers outside 50 to 75, such as -5555, give -1.
  const struct {
    int number, entry;
  } cases[] = {{-5555, -1}, {49, -1}, {50, 0},  {51, 1}, {70, 20},
               {71, 20},    {72, 21}, {75, 24}, {76, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(tolvek::BuildingTypeEntry(c.number), c.entry) << c.number;
}

} // namespace
