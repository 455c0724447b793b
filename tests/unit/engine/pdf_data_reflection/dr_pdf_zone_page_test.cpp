// The zone pages of the data-reflection report: one page per zone served by
// an HVAC system, its header band and section titles, the envelope, window
// and door columns with their capacities, the continuation page and the
// notices, read back from the reports of generated buildings.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dr_pages.h"

#include <gtest/gtest.h>

namespace {

using namespace dr_building;

constexpr int kZonePage = 4; // after page 1, the systems page and one HVAC page

// The x of value column k (from 0) of the envelope, window and door tables.
double ColumnX(int k) { return 25 + 92 + 2 + 105 * k; }

class DrZonePage : public DrPages {};

TEST_F(DrZonePage, EnvelopeColumnsAndContinuationPage) {
  const struct Case {
    int walls;
    int pages;
    double band;        // the envelope band's width on the zone page
    double grid;        // the envelope grid's width on the zone page
    double more;        // the grid's width on the continuation page
    const char *notice; // of the envelopes left out, on the continuation page
  } cases[] = {
      {0, 4, 0, 0, 0, ""},
      {1, 4, 197, 197, 0, ""},
      {10, 4, 1142, 1142, 0, ""},
      {11, 5, 1142, 1142, 197, ""},
      {25, 5, 1142, 1142, 1142,
       "There are 5 more envelopes in this zone which could not be displayed"},
  };
  for (const Case &c : cases) {
    Read(Envelope(c.walls, 0, 0));
    Report();
    const std::string what = std::to_string(c.walls) + " walls";
    ASSERT_EQ(PageCount(), c.pages) << what;
    const auto zone = Page(kZonePage);
    EXPECT_EQ(TextAt(zone, 27, 447), "Envelopes") << what;
    EXPECT_EQ(RuleFrom(zone, 25, 460), c.band) << what;
    EXPECT_EQ(RuleFrom(zone, 25, 442), c.grid) << what;
    // Shell, bridges always on the zone page; the notes on the last page.
    EXPECT_EQ(TextAt(zone, 938, 508), "Shell & core") << what;
    EXPECT_EQ(TextAt(zone, 938, 667), "Thermal bridges\xA0Psi values [W/mK]") << what;
    EXPECT_EQ(TextAt(Page(c.pages), 689, 133), "Notes") << what;
    if (c.walls >= 1) {
      EXPECT_EQ(TextAt(zone, ColumnX(0), 431), "(1) Wall 1") << what;
    }
    if (c.pages == kZonePage) {
      EXPECT_FALSE(Shows(zone, "Envelopes - continued")) << what;
      continue;
    }
    EXPECT_EQ(TextAt(zone, 689, 133), "") << what;
    const auto next = Page(kZonePage + 1);
    EXPECT_EQ(TextAt(next, 27, 447), "Envelopes - continued") << what;
    EXPECT_EQ(RuleFrom(next, 25, 460), 0) << what;
    EXPECT_EQ(RuleFrom(next, 25, 442), c.more) << what;
    EXPECT_EQ(TextAt(next, ColumnX(0), 431), "(1) Wall 11") << what;
    EXPECT_EQ(TextAt(next, 27, 333), c.notice) << what;
    EXPECT_FALSE(Shows(next, "(1) Wall 21")) << what;
  }
}

TEST_F(DrZonePage, WindowsAndDoorsUpToTheirCapacities) {
  // Wall 1 holds windows 1, 3, ..., 11 and doors 1, 3, 5, 7; wall 2 the
  // even ones: the columns follow the walls, then each wall's list.
  Read(Envelope(2, 12, 7));
  Report();
  ASSERT_EQ(PageCount(), 4);
  const auto zone = Page(kZonePage);
  EXPECT_EQ(TextAt(zone, 27, 152),
            "There are 2 more windows in this zone which could not be displayed");
  EXPECT_EQ(TextAt(zone, 27, 314), "Windows & rooflights");
  EXPECT_EQ(RuleFrom(zone, 25, 327), 1142);
  EXPECT_EQ(RuleFrom(zone, 25, 309), 1142);
  EXPECT_EQ(TextAt(zone, ColumnX(5), 298), "(1) Window 11");
  EXPECT_EQ(TextAt(zone, ColumnX(6), 298), "(1) Window 2");
  EXPECT_EQ(TextAt(zone, ColumnX(9), 298), "(1) Window 8");
  EXPECT_EQ(TextAt(zone, ColumnX(9), 298 - 16), "Wall 2");
  EXPECT_FALSE(Shows(zone, "(1) Window 10"));

  EXPECT_EQ(TextAt(zone, 27, 35),
            "There are 2 more doors in this zone which could not be displayed");
  EXPECT_EQ(TextAt(zone, 27, 133), "Doors");
  EXPECT_EQ(RuleFrom(zone, 25, 146), 92 + 105 * 5);
  EXPECT_EQ(TextAt(zone, ColumnX(3), 117), "(1) Door 7");
  EXPECT_EQ(TextAt(zone, ColumnX(4), 117), "(1) Door 2");
  EXPECT_FALSE(Shows(zone, "(1) Door 4"));
  EXPECT_EQ(RuleFrom(zone, 687, 146), 480);
}

// A zone page's hundreds of cells stand in a text object per table: the
// header band's, a title and a table for each of the ventilation,
// lighting, display-lighting, hot-water, shell, bridge, envelope, window and
// door sections (18), the notices of windows and doors left out (2), the
// notes title and the page number. A text object per cell would give
// hundreds.
TEST_F(DrZonePage, EveryTableIsOneTextObject) {
  Read(Envelope(2, 12, 7));
  Report();
  const std::string stream = pdf_tools::ContentText(Pdf(), kZonePage);
  std::size_t objects = 0;
  std::istringstream in(stream);
  for (std::string token; in >> token;)
    objects += token == "BT" ? 1 : 0;
  EXPECT_EQ(objects, 1u + 18u + 2u + 1u + 1u);
  // 10 windows of 9 rows and 5 doors of 5 alone.
  EXPECT_GT(Page(kZonePage).texts.size(), 10u * 9u + 5u * 5u);
}

TEST_F(DrZonePage, NoWindowsOrDoorsDrawNeither) {
  Read(Envelope(1, 0, 0));
  Report();
  const auto zone = Page(kZonePage);
  EXPECT_FALSE(Shows(zone, "Windows & rooflights"));
  EXPECT_FALSE(Shows(zone, "Doors"));
  EXPECT_EQ(RuleFrom(zone, 25, 327), 0);
  EXPECT_EQ(RuleFrom(zone, 25, 146), 0);
  EXPECT_EQ(TextAt(zone, 753, 470), "");
}

TEST_F(DrZonePage, BridgesOfEveryWallWindowAndDoorAreCounted) {
  Input in = Project();
  Construction(in, "Wall construction");
  Glazing(in, "Clear glass");
  System(in, "System");
  Zone(in, "Zone 1");
  Wall(in, "Wall 1", "Wall construction");
  Bridge(in, "Wall bridge", "WALL-TM-BRIDGE");
  for (int j = 1; j <= 11; ++j)
    Window(in, "Window " + std::to_string(j), "Clear glass");
  // The eleventh window is not shown; its bridges count.
  Bridge(in, "Window bridge 1", "WINDOW-TM-BRIDGE");
  Bridge(in, "Window bridge 2", "WINDOW-TM-BRIDGE");
  Door(in, "Door 1", "Wall construction");
  Bridge(in, "Door bridge", "DOOR-TM-BRIDGE");
  Read(in);
  Report();
  const auto zone = Page(kZonePage);
  EXPECT_EQ(TextAt(zone, 753, 470),
            "There are 4 user-defined thermal bridges in this zone which could not be displayed");
  EXPECT_EQ(TextAt(zone, 27, 152),
            "There are 1 more windows in this zone which could not be displayed");
}

TEST_F(DrZonePage, OnePagePerZoneInTheSystemsOrder) {
  Input in = Project();
  System(in, "Idle system");
  System(in, "System");
  Zone(in, "Zone A");
  Zone(in, "Ground floor open plan office and reception area 1X");
  Read(in);
  Report();
  ASSERT_EQ(PageCount(), 5);
  const auto a = Page(kZonePage);
  const auto b = Page(kZonePage + 1);
  EXPECT_EQ(TextAt(a, 27, 802), "Zone name:");
  EXPECT_TRUE(Shows(a, "Zone A"));
  EXPECT_TRUE(Shows(b, "Ground floor open plan office and reception area 1"));
  EXPECT_FALSE(Shows(b, "Ground floor open plan office and reception area 1X"));
  // The serving system's name in the ventilation table's first row.
  EXPECT_EQ(TextAt(a, 25 + 203 + 2, 742 - 11), "System");
  EXPECT_EQ(TextAt(b, 25 + 203 + 2, 742 - 11), "System");
  for (const auto &[x, title] :
       std::vector<std::pair<double, std::string>>{{27, "HVAC system, ventilation, and exhaust"},
                                                   {425, "General Lighting and controls"},
                                                   {938, "Display lighting"}})
    EXPECT_EQ(TextAt(a, x, 747), title);
  EXPECT_EQ(TextAt(a, 425, 508), "Hot water system");

  // The name stands 5 points after "Zone name:" in Helvetica-Bold 14: the
  // widths of its letters, 5612 thousandths of the size.
  const double valueX = 27 + 5.612 * 14 + 5;
  bool placed = false;
  for (const pdf_content::Text &t : a.texts)
    if (t.text == "Zone A")
      placed = std::fabs(t.x - valueX) < 0.01 && t.y == 802 && t.size == 14;
  EXPECT_TRUE(placed);
}

TEST_F(DrZonePage, NoZonesNoZonePages) {
  Input in = Project();
  System(in, "System");
  Read(in);
  Report();
  EXPECT_EQ(PageCount(), 3);
}

TEST_F(DrZonePage, ReportStaysValid) {
  Read(Envelope(25, 12, 7));
  Report();
  EXPECT_EQ(PageCount(), 5);
  const pdf_tools::ToolResult check =
      pdf_tools::RunTool("qpdf --check " + pdf_tools::Quoted(Pdf()));
  EXPECT_EQ(check.status, 0) << check.output;
}

} // namespace
