// The main output's chart drawers on a page of their own, read back through
// qpdf (the page's content stream) and pdftotext. Positions and lengths are
// worked by hand from the chart geometry: a virtual unit is half a point,
// vX(x) = x / 2, vY(y) = (1682 - y) / 2.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pdf/pdfdoc.h"
#include "pdf_main_output/charts.h"
#include "pdf_main_output/pieslices.h"
#include "pdf_tools.h"
#include "settings_fixture.h"
#include "text_search.h"

namespace {

using text_search::Count;
using text_search::Has;

using pdf_tools::Quoted;
using pdf_tools::RunTool;

constexpr PdfLayout kA4 = {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT};
constexpr PdfPageNumbering kNumbering = {500, 16, 8, true};
const PdfDocInfo kInfo = {"Charts", "Tests", "Tests", "Charts", "Charts"};

struct Rect {
  double x, y, w, h;
};

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

bool EndsWith(const std::string &line, const std::string &op) {
  return line.size() > op.size() && line.compare(line.size() - op.size(), op.size(), op) == 0;
}

std::vector<double> Numbers(const std::string &line) {
  std::vector<double> numbers;
  std::istringstream in(line);
  for (double v; in >> v;)
    numbers.push_back(v);
  return numbers;
}

// Every rectangle of the content stream, in drawing order.
std::vector<Rect> Rectangles(const std::string &content) {
  std::vector<Rect> rects;
  for (const std::string &line : Lines(content))
    if (EndsWith(line, " re")) {
      const std::vector<double> n = Numbers(line);
      rects.push_back({n[0], n[1], n[2], n[3]});
    }
  return rects;
}

// A text as the library writes it in a content stream: the characters that
// mean something there as octal escapes.
std::string Escaped(const std::string &text) {
  std::string escaped;
  for (const char ch : text) {
    if (std::string("\\%#/()<>[]{}").find(ch) != std::string::npos) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(ch));
      escaped += octal;
    } else {
      escaped += ch;
    }
  }
  return escaped;
}

// The text position of the text object that shows the text.
std::vector<double> TextPosition(const std::string &content, const std::string &text) {
  const std::vector<std::string> lines = Lines(content);
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i] == "(" + Escaped(text) + ") Tj" && EndsWith(lines[i - 1], " Td"))
      return Numbers(lines[i - 1]);
  return {};
}

class ChartDrawing : public ::testing::Test {
protected:
  void SetUp() override {
    dir = TestDirectory();
    UseDevSettings();
    pdf = dir + "chart.pdf";
    ASSERT_TRUE(doc.Create(pdf, kA4));
  }

  // Saves the page and reads it back: its content stream and its text.
  void Save() {
    ASSERT_TRUE(doc.Close(kNumbering, kInfo));
    ASSERT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
    content = pdf_tools::ContentText(pdf, 1);
    text = RunTool("pdftotext " + Quoted(pdf) + " -").output;
  }

  PdfPage Page() const { return doc.LastPage(); }
  HPDF_Font Font() const { return doc.Regular(); }

  std::string dir, pdf, content, text;
  PdfDoc doc;
};

void ExpectNear(const std::vector<double> &got, double x, double y, const std::string &what) {
  ASSERT_EQ(got.size(), 2u) << what;
  EXPECT_NEAR(got[0], x, 0.01) << what;
  EXPECT_NEAR(got[1], y, 0.01) << what;
}

// Annual chart at (520, 1180), scale 1: L 610, B 1160, plot 245 points wide,
// row pitch 360 / 7; bars 18 points high, drawn from heating (row 6) to the
// total (row 0), each filled and then outlined.
TEST_F(ChartDrawing, AnnualBarsScaleToTheAxisMaximum) {
  struct Case {
    const char *label;
    std::vector<double> values;
    std::vector<double> record; // after drawing
    std::vector<double> widths; // heating ... equipment, total
  };
  const Case cases[] = {
      // T 80: M 80, so the total fills the plot; 245 / 80 points per kWh/m2.
      {"M 80",
       {40, 10, 5, 15, 10, 30},
       {40, 10, 5, 15, 10, 30},
       {122.5, 30.625, 15.3125, 45.9375, 30.625, 91.875, 245}},
      // T 10: M 16; equipment past the plot's edge.
      {"equipment beyond M",
       {10, 0, 0, 0, 0, 100},
       {10, 0, 0, 0, 0, 100},
       {153.125, 0, 0, 0, 0, 1531.25, 153.125}},
      // Auxiliary clamped; equipment kept negative, its bar to the left.
      {"negative values",
       {10, 0, -4, 0, 0, -8},
       {10, 0, 0, 0, 0, -8},
       {153.125, 0, 0, 0, 0, -122.5, 153.125}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    PdfDoc one;
    const std::string path = dir + "annual.pdf";
    ASSERT_TRUE(one.Create(path, kA4));
    DATA data;
    data.series0 = c.values;
    pHPDF_draw_annual_chart(one.LastPage(), 520, 1180, 1, 1, one.Regular(), data);
    EXPECT_EQ(data.series0, c.record);
    ASSERT_TRUE(one.Close(kNumbering, kInfo));
    std::vector<double> widths;
    for (const Rect &r : Rectangles(pdf_tools::ContentText(path, 1)))
      if (std::fabs(r.h - 18) < 1e-6)
        widths.push_back(r.w);
    ASSERT_EQ(widths.size(), 14u);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_NEAR(widths[2 * i], c.widths[i], 1e-3) << "row " << 6 - i;
      EXPECT_NEAR(widths[2 * i + 1], c.widths[i], 1e-3) << "outline of row " << 6 - i;
    }
  }
}

TEST_F(ChartDrawing, AnnualAxisNumbersAndPlacement) {
  DATA data;
  data.series0 = {40, 10, 5, 15, 10, 30};
  pHPDF_draw_annual_chart(Page(), 520, 1180, 1, 1, Font(), data);
  Save();
  // Baseline B + 15 = 1175: 253.5 points. The last number starts 12 left of
  // the plot's right edge (1100), the others on their grid line L + i 490 / 8.
  ExpectNear(TextPosition(content, "80"), 544, 253.5, "80");
  ExpectNear(TextPosition(content, "70"), 519.375, 253.5, "70");
  ExpectNear(TextPosition(content, "10"), 335.625, 253.5, "10");
  ExpectNear(TextPosition(content, "0"), 305, 253.5, "0");
  // Heating's label at (x + 10, B - 6 p - 25), its bar at (L + 1, B - 6 p - 10).
  ExpectNear(TextPosition(content, "Heating"), 265, (1682 - 1160 + 6 * 360.0 / 7 + 25) / 2,
             "Heating");
  const Rect heating = Rectangles(content)[4];
  EXPECT_NEAR(heating.x, 305.5, 1e-3);
  EXPECT_NEAR(heating.y, (1682 - 1160 + 6 * 360.0 / 7 + 10) / 2, 1e-3);
  for (const char *label : {"Heating", "Cooling", "Auxiliary", "Hot Water", "Lighting",
                            "Equipment*", "Total", "kWh/m2"})
    EXPECT_TRUE(Has(text, label)) << label;
  EXPECT_TRUE(Has(content, "0.412 0.412 0.412 rg")) << "the total's grey";
}

TEST_F(ChartDrawing, AnnualChartWithNothingToShowHasNoBars) {
  DATA data;
  data.series0 = {-3, 0, 0, 0, 0, -2};
  pHPDF_draw_annual_chart(Page(), 520, 1180, 1, 1, Font(), data);
  EXPECT_EQ(data.series0, (std::vector<double>{0, 0, 0, 0, 0, -2}));
  Save();
  // Frame and plot, each filled and stroked; no bars and no numbers.
  EXPECT_EQ(Rectangles(content).size(), 4u);
  for (const char *label :
       {"Heating", "Cooling", "Auxiliary", "Hot Water", "Lighting", "Equipment*", "Total"})
    EXPECT_TRUE(Has(text, label)) << label;
  EXPECT_TRUE(Has(text, "kWh/m2"));
  EXPECT_TRUE(TextPosition(content, "0").empty());
}

TEST_F(ChartDrawing, SeriesOfTheWrongSizeDrawNothing) {
  DATA annual, pair, monthly, demand;
  annual.series0 = {1, 2, 3, 4, -5};
  pair.series0 = {-1, 2, 3};
  monthly.series0.assign(12, -1);
  monthly.series5.assign(11, 1);
  demand.series0.assign(12, 1);
  demand.series1.assign(13, -1);
  const DATA before[] = {annual, pair, monthly, demand};
  pHPDF_draw_annual_chart(Page(), 520, 1180, 1, 1, Font(), annual);
  pHPDF_draw_CO2_chart(Page(), 56, 752, 1, 0.9, Font(), pair);
  pHPDF_draw_demand_annual(Page(), 56, 752, 1, 0.9, Font(), pair, "Heat");
  pHPDF_draw_monthly_chart(Page(), 520, 1610, 1, 1, Font(), monthly);
  pHPDF_draw_demand_monthly(Page(), 520, 456, 1, 1, Font(), demand, "Cool");
  pHPDF_draw_annual_pie(Page(), 140, 1140, 0.65, Font(), annual, false);
  EXPECT_EQ(annual.series0, before[0].series0);
  EXPECT_EQ(pair.series0, before[1].series0);
  EXPECT_EQ(monthly.series0, before[2].series0);
  EXPECT_EQ(demand.series1, before[3].series1);
  Save();
  EXPECT_TRUE(Rectangles(content).empty());
  EXPECT_EQ(Count(content, " Tj"), 1u) << "only the page number";
}

// CO2 chart at (56, 752), sx 1, sy 0.9: L 146, B 734, plot 160 points wide;
// bars 22.5 points high, electricity (row 1) first.
TEST_F(ChartDrawing, TwoBarCharts) {
  DATA co2;
  co2.series0 = {30, 7}; // V 30, k 4: step 4, M 32
  pHPDF_draw_CO2_chart(Page(), 56, 752, 1, 0.9, Font(), co2);
  DATA negative;
  negative.series0 = {-3, -1};
  pHPDF_draw_demand_annual(Page(), 56, 308, 1, 0.9, Font(), negative, "Heat");
  EXPECT_EQ(negative.series0, (std::vector<double>{0, 0}));
  Save();

  std::vector<double> widths;
  for (const Rect &r : Rectangles(content))
    if (std::fabs(r.h - 22.5) < 1e-4)
      widths.push_back(r.w);
  EXPECT_EQ(widths, (std::vector<double>{150, 150, 35, 35}));
  // The last number 6 left of the plot's right edge (466), baseline B + 13.5.
  ExpectNear(TextPosition(content, "32"), 230, (1682 - 734 - 13.5) / 2, "32");
  ExpectNear(TextPosition(content, "8"), 113, (1682 - 734 - 13.5) / 2, "8");
  for (const char *label : {"Elec", "Fuel", "kgCO2/m2", "Reference", "Actual", "kWh/m2"})
    EXPECT_TRUE(Has(text, label)) << label;
  // Frame and plot of both charts, and the four bars of the first.
  EXPECT_EQ(Rectangles(content).size(), 12u);
}

// Monthly chart at (520, 1610), scale 1: L 640, B 1570, 165 points of value
// axis; V 12.3 gives M 15, so 11 points per kWh/m2.
TEST_F(ChartDrawing, StackedMonthsHoldTheirHeightsAfterDrawing) {
  DATA data;
  data.series0.assign(12, 3);
  data.series1.assign(12, 0);
  data.series1[0] = 9.3;
  data.series2.assign(12, 0);
  data.series2[5] = -1;
  data.series3.assign(12, 0);
  data.series4.assign(12, 0);
  data.series5.assign(12, 0);
  pHPDF_draw_monthly_chart(Page(), 520, 1610, 1, 1, Font(), data);
  EXPECT_NEAR(data.series0[0], 33, 1e-9);
  EXPECT_NEAR(data.series0[11], 33, 1e-9);
  EXPECT_NEAR(data.series1[0], 102.3, 1e-9);
  EXPECT_EQ(data.series2[5], 0);
  Save();

  // January: segment 0 from B - 1 (0.5 point up), segment 1 from 1 point plus
  // segment 0 above the bottom; the column starts at L + 10.
  const std::vector<Rect> rects = Rectangles(content);
  bool first = false, second = false;
  for (const Rect &r : rects) {
    first |= std::fabs(r.x - 325) < 1e-3 && std::fabs(r.y - 56.5) < 1e-3 &&
             std::fabs(r.h - 33) < 1e-3 && std::fabs(r.w - 10) < 1e-3;
    second |=
        std::fabs(r.x - 325) < 1e-3 && std::fabs(r.y - 90) < 1e-3 && std::fabs(r.h - 102.3) < 1e-3;
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  // Numbers 15 down to 3 at L - 25 (L - 20 for the first), "0" at L - 15.
  ExpectNear(TextPosition(content, "15"), 307.5, (1682 - 1570 + 330 - 10) / 2.0, "15");
  ExpectNear(TextPosition(content, "3"), 310, (1682 - 1570 + 66 - 10) / 2.0, "3");
  ExpectNear(TextPosition(content, "0"), 312.5, (1682 - 1570 - 10) / 2.0, "0");
  for (const char *label : {"Jan", "Jun", "Dec", "Equipment*", "Heating", "kWh/m2"})
    EXPECT_TRUE(Has(text, label)) << label;
}

// Demand chart at (520, 456): L 640, B 416; V 8 gives M 8, 20.625 points per
// kWh/m2, so the reference 4 stands 82.5 points above B - 1.
TEST_F(ChartDrawing, DemandMonthsWithTheReferenceLine) {
  DATA data;
  data.series0.assign(12, 8);
  data.series1.assign(12, 4);
  data.series1[11] = -2;
  pHPDF_draw_demand_monthly(Page(), 520, 456, 1, 1, Font(), data, "Heat");
  EXPECT_NEAR(data.series0[3], 165, 1e-9);
  EXPECT_NEAR(data.series1[3], 82.5, 1e-9);
  EXPECT_EQ(data.series1[11], 0);
  Save();
  EXPECT_TRUE(Has(content, "3 w\n1 j\n1 0.6 0.4 RG\n330 716 m\n")) << content;
  // December's point: L + 11 460 / 12 + 20, on B - 1.
  EXPECT_TRUE(Has(content, "540.83331 633.5 l\nS\n0.3 w\n0.2 0.2 0.2 RG\n")) << content;
  EXPECT_TRUE(Has(content, "0.859 0.082 0.235 rg"));
}

TEST_F(ChartDrawing, DemandMonthsBelowTheSmallestValueAreNotRescaled) {
  DATA data;
  data.series0.assign(12, 0.009);
  data.series1.assign(12, -1);
  pHPDF_draw_demand_monthly(Page(), 520, 886, 1, 1, Font(), data, "Cool");
  EXPECT_EQ(data.series0, std::vector<double>(12, 0.009));
  EXPECT_EQ(data.series1, std::vector<double>(12, 0));
  Save();
  // Frame, plot and the two legend squares only.
  EXPECT_EQ(Rectangles(content).size(), 6u);
  for (const char *label : {"Actual", "Reference", "kWh/m2", "Jan", "Dec"})
    EXPECT_TRUE(Has(text, label)) << label;
  EXPECT_TRUE(TextPosition(content, "0").empty());
}

// The pie at (140, 1140), scale 0.65: centre (135, 336), radius 65; guide
// circle centre (128.5, 332.75), radius 78.
struct PieLabel {
  const char *text;
  double middle; // degrees, worked by hand
};

TEST_F(ChartDrawing, PieLabelsOnTheGuideCircle) {
  const struct {
    bool excludeEquipment;
    std::vector<PieLabel> labels;
    std::vector<const char *> absent;
  } cases[] = {
      // Middles (25, 52.6, 60.1, 75.1, 92.6) 360 / 100.1.
      {false,
       {{"H 50%", 89.9101},
        {"A 5%", 189.1708},
        {"HW 10%", 216.1439},
        {"L 20%", 270.0899},
        {"E 15%", 333.0270}},
       {"C 0%", "C "}},
      // Middles (25, 52.585, 60.085, 75.085) 360 / 85.17.
      {true,
       {{"H 59%", 105.6710}, {"A 6%", 222.2684}, {"HW 12%", 253.9697}, {"L 23%", 317.3723}},
       {"E ", "C "}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.excludeEquipment);
    PdfDoc one;
    const std::string path = dir + "pie.pdf";
    ASSERT_TRUE(one.Create(path, kA4));
    DATA data;
    data.series0 = {50, 0, 5, 10, 20, 15};
    pHPDF_draw_annual_pie(one.LastPage(), 140, 1140, 0.65, one.Regular(), data, c.excludeEquipment);
    EXPECT_EQ(data.series0, (std::vector<double>{50, 0, 5, 10, 20, 15}));
    ASSERT_TRUE(one.Close(kNumbering, kInfo));
    const std::string page = pdf_tools::ContentText(path, 1);
    const std::string shown = RunTool("pdftotext " + Quoted(path) + " -").output;
    for (const PieLabel &label : c.labels) {
      const double a = label.middle * M_PI / 180;
      ExpectNear(TextPosition(page, label.text), 128.5 + 78 * std::sin(a),
                 332.75 + 78 * std::cos(a), label.text);
      EXPECT_TRUE(Has(shown, label.text)) << label.text;
    }
    for (const char *absent : c.absent)
      EXPECT_FALSE(Has(shown, absent)) << absent;
    EXPECT_EQ(Count(page, " Tj"), c.labels.size() + 1) << "the labels and the page number";
  }
}

// Each slice's line from the centre goes to the point where the library
// ended the arc before: the last curve point of the previous slice.
TEST_F(ChartDrawing, PieSlicesStartWhereTheArcBeforeEnded) {
  DATA data;
  data.series0 = {100, 0, 0, 0, 0, 0};
  pHPDF_draw_annual_pie(Page(), 140, 1140, 0.65, Font(), data, false);
  Save();
  const std::vector<std::string> lines = Lines(content);
  std::vector<std::string> starts, ends;
  std::string lastCurve;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "135 336 m")
      starts.push_back(lines[i + 1]);
    if (EndsWith(lines[i], " c"))
      lastCurve = lines[i];
    if (lines[i] == "135 336 l") {
      const std::vector<double> n = Numbers(lastCurve);
      std::ostringstream end;
      end << n[4] << " " << n[5];
      ends.push_back(end.str());
    }
  }
  // Six filled and six stroked slices.
  ASSERT_EQ(starts.size(), 12u);
  ASSERT_EQ(ends.size(), 12u);
  EXPECT_EQ(starts[0], "135 401 l") << "the top of the circle";
  for (std::size_t i = 1; i < 12; ++i) {
    if (i == 6) {
      EXPECT_EQ(starts[i], "135 401 l");
      continue;
    }
    const std::vector<double> start = Numbers(starts[i]);
    const std::vector<double> end = Numbers(ends[i - 1]);
    EXPECT_NEAR(start[0], end[0], 1e-3) << i;
    EXPECT_NEAR(start[1], end[1], 1e-3) << i;
  }
  // Heating ends at 100 360 / 100.5 degrees.
  const double a = 100 * 360 / 100.5 * M_PI / 180;
  const std::vector<double> heating = Numbers(starts[1]);
  EXPECT_NEAR(heating[0], 135 + 65 * std::sin(a), 0.01);
  EXPECT_NEAR(heating[1], 336 + 65 * std::cos(a), 0.01);
  EXPECT_TRUE(Has(content, "0.3 0.3 0.3 RG"));
  EXPECT_EQ(Count(content, " Tj"), 2u) << "H 100% and the page number";
  EXPECT_TRUE(Has(text, "H 100%"));
}

TEST_F(ChartDrawing, PieLabelsFromTwoPerCent) {
  DATA data;
  data.series0 = {97, 1, 2, 0, 0, 0}; // 1 and 2 of 100.3
  pHPDF_draw_annual_pie(Page(), 140, 1140, 0.65, Font(), data, false);
  Save();
  EXPECT_TRUE(Has(text, "H 97%"));
  EXPECT_TRUE(Has(text, "A 2%"));
  EXPECT_FALSE(Has(text, "C 1%"));
}

// The labels as pdftotext finds them on the page: each percentage word with
// the prefix word just before it on its baseline, and the box around both.
struct LineBox {
  std::string text;
  double x0, y0, x1, y1;
};

std::vector<LineBox> LabelLines(const std::string &pdf) {
  const std::string words = RunTool("pdftotext -bbox " + Quoted(pdf) + " -").output;
  std::vector<LineBox> all, labels;
  std::istringstream in(words);
  for (std::string line; std::getline(in, line);) {
    double a, b, c, d;
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &a,
                    &b, &c, &d) != 4)
      continue;
    const std::size_t open = line.find('>') + 1;
    all.push_back({line.substr(open, line.find("</word>") - open), a, b, c, d});
  }
  for (const LineBox &percent : all) {
    if (!Has(percent.text, "%"))
      continue;
    for (const LineBox &prefix : all)
      if (std::abs(prefix.y0 - percent.y0) < 0.01 && percent.x0 >= prefix.x1 &&
          percent.x0 - prefix.x1 < 4 && !Has(prefix.text, "%"))
        labels.push_back({prefix.text + " " + percent.text, prefix.x0,
                          std::min(prefix.y0, percent.y0), percent.x1,
                          std::max(prefix.y1, percent.y1)});
  }
  return labels;
}

// Five slices of 2 % side by side near the top: their labels, 7.2 degrees
// apart on the guide circle (about 10 points), would overlap; each still
// shows, and no two labels share any point of the page.
TEST_F(ChartDrawing, PieLabelsOfSmallSlicesKeepApart) {
  for (const bool excludeEquipment : {false, true}) {
    SCOPED_TRACE(excludeEquipment);
    PdfDoc one;
    const std::string path = dir + "pie_small.pdf";
    ASSERT_TRUE(one.Create(path, kA4));
    DATA data;
    // With equipment left out (as a sliver): 90 of 98.098 rounds to 92 %, the four others to 2 %.
    data.series0 = {90, 2, 2, 2, 2, 2};
    pHPDF_draw_annual_pie(one.LastPage(), 140, 1140, 0.65, one.Regular(), data, excludeEquipment);
    ASSERT_TRUE(one.Close(kNumbering, kInfo));
    const std::vector<LineBox> boxes = LabelLines(path);
    const std::vector<std::string> expected =
        excludeEquipment
            ? std::vector<std::string>{"H 92%", "C 2%", "A 2%", "HW 2%", "L 2%"}
            : std::vector<std::string>{"H 90%", "C 2%", "A 2%", "HW 2%", "L 2%", "E 2%"};
    std::vector<std::string> shown;
    for (const LineBox &b : boxes)
      shown.push_back(b.text);
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shown, sorted);
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const LineBox &a = boxes[i], &b = boxes[j];
        const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
        EXPECT_TRUE(apart) << a.text << " meets " << b.text;
      }
  }
}

// Labels that meet one placed before them move down on the right half and
// up on the left half, clear of it by the gap; a label that meets none stays.
TEST(PieLabels, MoveClearOfTheOnesBefore) {
  std::vector<PieLabelBox> right = {{100, 200, 20, 6}, {105, 197, 20, 6}, {300, 500, 10, 6}};
  KeepPieLabelsApart(right, {30, 40, 50}, 1);
  EXPECT_DOUBLE_EQ(right[1].y, 200 - 6 - 1);
  EXPECT_DOUBLE_EQ(right[1].x, 105);
  EXPECT_DOUBLE_EQ(right[2].y, 500);

  // On the left half the third meets the second once that has moved up.
  std::vector<PieLabelBox> left = {{50, 300, 20, 6}, {55, 303, 20, 6}, {60, 309, 20, 6}};
  KeepPieLabelsApart(left, {300, 320, 340}, 1);
  EXPECT_DOUBLE_EQ(left[1].y, 300 + 6 + 1);
  EXPECT_DOUBLE_EQ(left[2].y, 307 + 6 + 1);
}

// Under a ceiling a label over it comes down to it, and a label on the left
// half with no room above the one it meets goes below that one instead.
TEST(PieLabels, StayUnderTheCeiling) {
  std::vector<PieLabelBox> labels = {{50, 300, 20, 6}, {55, 303, 20, 6}, {200, 320, 20, 6}};
  KeepPieLabelsApart(labels, {300, 320, 340}, 1, 310);
  EXPECT_DOUBLE_EQ(labels[0].y, 300);
  EXPECT_DOUBLE_EQ(labels[1].y, 300 - 6 - 1);
  EXPECT_DOUBLE_EQ(labels[2].y, 310 - 6);

  // Turned down, it goes on down past every label it meets.
  std::vector<PieLabelBox> stack = {{50, 300, 20, 6}, {50, 293, 20, 6}, {52, 302, 20, 6}};
  KeepPieLabelsApart(stack, {300, 310, 320}, 1, 309);
  EXPECT_DOUBLE_EQ(stack[2].y, 293 - 6 - 1);
}

TEST_F(ChartDrawing, PieWithNothingToShowIsAGreyDisc) {
  DATA zero, onlyEquipment;
  zero.series0 = {0, 0, 0, 0, 0, 0};
  onlyEquipment.series0 = {0, 0, 0, 0, 0, 12};
  pHPDF_draw_annual_pie(Page(), 140, 1140, 0.65, Font(), zero, false);
  pHPDF_draw_annual_pie(Page(), 140, 1500, 0.65, Font(), onlyEquipment, true);
  Save();
  // The grey is set once; the second disc is filled in it as well, no other
  // fill colour coming between.
  EXPECT_EQ(Count(content, "0.9 0.9 0.9 rg\n"), 1u);
  const std::size_t grey = content.find("0.9 0.9 0.9 rg\n") + 15;
  const std::size_t secondFill = content.find("\nf\n", content.find("\nf\n", grey) + 1);
  ASSERT_NE(secondFill, std::string::npos) << content;
  EXPECT_EQ(content.substr(grey, secondFill - grey).find(" rg\n"), std::string::npos) << content;
  // Two circles of four curves each, filled; no outlines and no labels.
  EXPECT_EQ(Count(content, " c\n"), 8u);
  EXPECT_EQ(Count(content, "\nf\n"), 2u);
  EXPECT_EQ(Count(content, " Tj"), 1u) << "only the page number";
}

} // namespace
