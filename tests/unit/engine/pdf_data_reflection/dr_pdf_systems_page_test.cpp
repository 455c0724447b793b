// The systems page and the HVAC pages of the data-reflection report: which
// objects get a column, where their tables and bands stand, the notes on
// what is left out and the number of pages, read back with qpdf, pdfinfo and
// pdftotext from the reports of generated buildings.
#include <cstdlib>
#include <string>
#include <vector>

#include "dr_pages.h"

#include <gtest/gtest.h>

namespace {

using namespace dr_building;

constexpr int kSystemsPage = 2;
constexpr int kFirstHvacPage = 3;
const std::string kHvacTitle = "Heating, ventilation, and air conditioning systems";

std::string Numbered(const std::string &stem, int i) { return stem + " " + std::to_string(i); }

// ------------------------------------------------------------ systems page

TEST_F(DrPages, HotWaterRowsAndBands) {
  const struct Case {
    int activated;
    double upperBand; // 112 + 206 x columns
    double lowerBand; // 0: no lower row
    double lowerGrid; // right edge of the lower grid, from x 25
  } cases[] = {
      {0, 112, 0, 0},
      {5, 1142, 0, 0},
      {6, 1142, 318, 318},
      {10, 1142, 1142, 1142},
  };
  for (const Case &c : cases) {
    Input in = Building();
    for (int i = 1; i <= c.activated; ++i)
      in.Add(Numbered("Generator", i), "DHW-GENERATOR", {"ACTIVATED = YES"});
    Read(in);
    Report();
    const auto page = Page(kSystemsPage);
    const std::string what = std::to_string(c.activated) + " generators";
    EXPECT_EQ(RuleFrom(page, 25, 817), c.upperBand) << what;
    EXPECT_EQ(TextAt(page, 27, 804), "Hot water systems") << what;
    EXPECT_EQ(RuleFrom(page, 25, 588), c.lowerBand) << what;
    EXPECT_EQ(TextAt(page, 27, 575), c.lowerBand > 0 ? "Hot water systems - continued" : "")
        << what;
    // The lower grid's top rule, drawn by the sixth generator.
    EXPECT_EQ(RuleFrom(page, 25, 570), c.lowerGrid) << what;
    EXPECT_FALSE(Shows(page, "Solar energy systems")) << what;
  }
}

// 12 activated generators and one that is not, 4 solar systems over two
// generators (and one on the generator left out), 3 photovoltaic systems,
// 2 CHP generators and 4 wind generators.
Input FullLists() {
  Input in = Building();
  in.Add("Generator 1", "DHW-GENERATOR", {"ACTIVATED = YES"});
  in.Add("Solar A", "SES", {"AREA = 4"});
  in.Add("Solar B", "SES", {"AREA = 4"});
  in.Add("Idle generator", "DHW-GENERATOR", {"ACTIVATED = NO"});
  in.Add("Idle solar", "SES", {"AREA = 4"});
  in.Add("Generator 2", "DHW-GENERATOR", {"ACTIVATED = YES"});
  in.Add("Solar C", "SES", {"AREA = 4", "MULTIPLIER = 2"});
  in.Add("Solar D", "SES", {"AREA = 4"});
  for (int i = 3; i <= 12; ++i)
    in.Add(Numbered("Generator", i), "DHW-GENERATOR", {"ACTIVATED = YES"});
  for (int i = 1; i <= 3; ++i)
    in.Add(Numbered("Array", i), "PVS", {"AREA = 10"});
  in.Add("First CHP", "CCHP-GENERATOR", {"FUEL-TYPE = Biogas"});
  in.Add("Second CHP", "CCHP-GENERATOR", {"FUEL-TYPE = LPG"});
  for (int i = 1; i <= 4; ++i)
    in.Add(Numbered("Turbine", i), "WIND-GENERATOR", {"AREA = 3"});
  return in;
}

TEST_F(DrPages, FullListsShowTheFirstObjectsAndNoteTheRest) {
  Read(FullLists());
  Report();
  const auto page = Page(kSystemsPage);

  // Generators 1 to 5 above, 6 to 10 below; the idle one takes no column.
  for (int k = 0; k < 10; ++k) {
    const double x = 25 + 114 + 206 * (k % 5);
    const double y = k < 5 ? 799 - 11 : 570 - 11;
    EXPECT_EQ(TextAt(page, x, y), Numbered("Generator", k + 1)) << k;
  }
  EXPECT_FALSE(Shows(page, "Generator 11"));
  EXPECT_FALSE(Shows(page, "Idle generator"));

  // The first three solar systems in generator order, the idle one's skipped.
  const char *solar[] = {"(1) Solar A", "(1) Solar B", "(2) Solar C"};
  const char *holder[] = {"Generator 1", "Generator 1", "Generator 2"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(TextAt(page, 568 + 100 + 167 * k, 341 - 11), solar[k]) << k;
    EXPECT_EQ(TextAt(page, 568 + 100 + 167 * k, 341 - 27), holder[k]) << k;
  }
  EXPECT_FALSE(Shows(page, "(1) Solar D"));
  EXPECT_FALSE(Shows(page, "(1) Idle solar"));

  EXPECT_EQ(TextAt(page, 25 + 76, 341 - 11), "(1) Array 1");
  EXPECT_EQ(TextAt(page, 25 + 76 + 217, 341 - 11), "(1) Array 2");
  EXPECT_FALSE(Shows(page, "(1) Array 3"));
  EXPECT_EQ(TextAt(page, 25 + 148, 208 - 11), "Biogas"); // the first CHP only
  EXPECT_FALSE(Shows(page, "LPG"));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(TextAt(page, 554 + 99 + 172 * i, 176 - 11), "(1) " + Numbered("Turbine", i + 1));
  EXPECT_FALSE(Shows(page, "(1) Turbine 4"));

  // Bands as wide as their tables: label column plus the columns shown.
  EXPECT_EQ(RuleFrom(page, 25, 817), 1142);
  EXPECT_EQ(RuleFrom(page, 25, 588), 1142);
  EXPECT_EQ(RuleFrom(page, 568, 359), 98 + 167 * 3);
  EXPECT_EQ(RuleFrom(page, 25, 359), 74 + 217 * 2);
  EXPECT_EQ(RuleFrom(page, 25, 226), 335);
  EXPECT_EQ(RuleFrom(page, 554, 194), 97 + 172 * 3);
  EXPECT_EQ(RuleFrom(page, 430, 77), 737);

  // The notes, where the page puts them; none for the second CHP.
  EXPECT_EQ(TextAt(page, 27, 365),
            "There are 2 more hot water systems in this project which could not be displayed");
  EXPECT_EQ(TextAt(page, 570, 200),
            "There are 1 more solar energy systems in this project which could not be displayed");
  EXPECT_EQ(TextAt(page, 27, 232),
            "There are 1 more photovoltaic systems in this project which could not be displayed");
  EXPECT_EQ(TextAt(page, 660, 83),
            "There are 1 more wind generators in this project which could not be displayed");
  const std::string text = PageText(kSystemsPage);
  for (const char *title :
       {"Hot water systems - continued", "Solar energy systems", "Photovoltaic systems",
        "Combined cooling, heating, and power generators", "Wind generators", "Notes"})
    EXPECT_NE(text.find(title), std::string::npos) << title;
  EXPECT_EQ(text.find("CHP generators in this project"), std::string::npos);
}

TEST_F(DrPages, NoRenewablesDrawOnlyTheHotWaterBandAndTheNotes) {
  Read(Building());
  Report();
  const auto page = Page(kSystemsPage);
  EXPECT_EQ(RuleFrom(page, 25, 817), 112);
  EXPECT_EQ(RuleFrom(page, 25, 359), 0);
  EXPECT_EQ(RuleFrom(page, 568, 359), 0);
  EXPECT_EQ(RuleFrom(page, 25, 226), 0);
  EXPECT_EQ(RuleFrom(page, 554, 194), 0);
  EXPECT_EQ(RuleFrom(page, 430, 77), 737);
  EXPECT_EQ(TextAt(page, 432, 64), "Notes");
}

// --------------------------------------------------------------- HVAC pages

// n systems with a zone each; with a gap, a system without zones after the
// first.
Input Systems(int n, bool gap = false) {
  Input in = Project();
  for (int i = 1; i <= n; ++i) {
    System(in, Numbered("System", i));
    Zone(in, Numbered("Zone", i));
    if (gap && i == 1)
      System(in, "Unused system");
  }
  return in;
}

TEST_F(DrPages, HvacSystemsThreeToAPage) {
  const struct Case {
    int n;
    int pages;                 // HVAC pages
    std::vector<double> grids; // right edge of each page's grid, from x 25
  } cases[] = {
      {0, 1, {0}},
      {3, 1, {1142}},
      {4, 2, {1142, 492}},
      {6, 2, {1142, 1142}},
      {7, 3, {1142, 1142, 492}},
  };
  for (const Case &c : cases) {
    Read(Systems(c.n));
    Report();
    const std::string what = std::to_string(c.n) + " systems";
    // Page 1, the systems page, then the HVAC pages (the zone pages follow).
    int hvacPages = 0;
    const int pages = PageCount();
    for (int p = kFirstHvacPage; p <= pages; ++p)
      if (PageText(p).find(kHvacTitle) != std::string::npos)
        ++hvacPages;
    EXPECT_EQ(hvacPages, c.pages) << what;
    for (int p = 0; p < c.pages; ++p) {
      const auto page = Page(kFirstHvacPage + p);
      const double band = p == 0 && c.n > 0 ? c.grids[0] : 0;
      EXPECT_EQ(RuleFrom(page, 25, 817), band) << what << " page " << p;
      EXPECT_EQ(TextAt(page, 27, 804), p == 0 ? kHvacTitle : kHvacTitle + " - continued")
          << what << " page " << p;
      EXPECT_EQ(RuleFrom(page, 25, 799), c.grids[static_cast<std::size_t>(p)])
          << what << " page " << p;
      EXPECT_EQ(RuleFrom(page, 25, 146), 1142) << what << " page " << p;
      EXPECT_EQ(TextAt(page, 27, 133), "Notes") << what << " page " << p;
    }
    // System k in column k mod 3 of page k div 3.
    for (int k = 0; k < c.n; ++k)
      EXPECT_EQ(TextAt(Page(kFirstHvacPage + k / 3), 25 + 169 + 325 * (k % 3), 799 - 11),
                Numbered("System", k + 1))
          << what << " system " << k;
  }
}

TEST_F(DrPages, HvacSystemWithoutZonesTakesNoColumn) {
  Read(Systems(2, true));
  Report();
  const auto page = Page(kFirstHvacPage);
  EXPECT_EQ(RuleFrom(page, 25, 817), 817);
  EXPECT_EQ(RuleFrom(page, 25, 799), 817);
  EXPECT_EQ(TextAt(page, 194, 788), "System 1");
  EXPECT_EQ(TextAt(page, 519, 788), "System 2");
  EXPECT_FALSE(Shows(page, "Unused system"));
}

TEST_F(DrPages, ReportStaysValid) {
  Read(FullLists());
  Report();
  const pdf_tools::ToolResult check =
      pdf_tools::RunTool("qpdf --check " + pdf_tools::Quoted(Pdf()));
  EXPECT_EQ(check.status, 0) << check.output;
}

} // namespace
