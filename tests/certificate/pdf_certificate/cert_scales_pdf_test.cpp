// Both scales of the certificate and its background text on test pages,
// checked through qpdf, pdfimages, pdftotext and pdftoppm.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/runlog.h"
#include "pdf/pdfdoc.h"
#include "pdf/pdfpaint.h"
#include "pdf_certificate/pdf_scales.h"
#include "pdf_shared/pdf_images.h"
#include "pdf_shared/pdfresults.h"
#include "qor_bands.h"
#include "qorgen_fixture.h"
#include "text_checks.h"
#include "unit/pdf_tools.h"
#include "gtest/gtest.h"

using namespace qorgen;
using namespace qorgen_test;
using pdf_tools::Quoted;
using pdf_tools::RunTool;
using qorgen_test::WorkDir;

namespace {

constexpr PdfLayout kA4 = {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT};

// A record as the certificate entry fills it: the band as stored, quotes
// included.
QORIR Record(bool provisional) {
  QORIR rec;
  rec.Provisional = provisional;
  rec.fSetQOR_BAND("\"C1\"");
  rec.fSetKWH_PRIM(215);
  rec.fSetQOR_RATING(1.05);
  rec.fSetKG_CO2(48);
  rec.fSetCO2_INDICATOR(0.857);
  return rec;
}

// The page background, then both scales at the certificate's origins.
void DrawScales(const PdfDoc &doc, QORIR &rec) {
  const PdfPage page = doc.LastPage();
  rec.fSetCMYKColors();
  DrawImage(page, LoadCertImage(doc, rec.ImageDecoder, CertImage::Background, rec.Provisional), 0,
            0, 596, 842);
  rec.SymbolFont = HPDF_GetFont(doc.Handle(), "Helvetica-Bold", "KOI8-R");
  rec.Co2ScaleImage = LoadCertImage(doc, rec.ImageDecoder, CertImage::Co2Strip, rec.Provisional);
  rec.pHPDF_draw_scale_prim(page, rec.vX(35), rec.vY(1541), 1, 1, doc.Regular(), doc.Bold());
  rec.pHPDF_draw_scale_co2(page, rec.vX(889), rec.vY(1541), 1, 1, doc.Regular(), doc.Bold());
}

bool WritePage(const std::string &pdf, QORIR &rec) {
  PdfDoc doc;
  if (!doc.Create(pdf, kA4))
    return false;
  DrawScales(doc, rec);
  return doc.SaveFile() && !doc.Failed();
}

struct Pixel {
  int r, g, b;
};

// One pixel (x, y from the top) of page 1 rendered at 72 dpi: 1 pixel a point.
Pixel Rendered(const std::string &pdf, int x, int y) {
  const std::string base = pdf + ".render";
  RunTool("pdftoppm -r 72 -f 1 -l 1 -singlefile " + Quoted(pdf) + " " + Quoted(base));
  std::ifstream in(base + ".ppm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, max = 0;
  in >> magic >> width >> height >> max;
  in.get();
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = 3 * (static_cast<std::size_t>(y) * width + x);
  if (magic != "P6" || at + 2 >= data.size())
    return {-1, -1, -1};
  return {static_cast<unsigned char>(data[at]), static_cast<unsigned char>(data[at + 1]),
          static_cast<unsigned char>(data[at + 2])};
}

} // namespace

TEST(CertScalesPdf, OrdinaryAndProvisionalPages) {
  const std::string dir = WorkDir();
  const struct {
    bool provisional;
    const char *space;
  } cases[] = {{false, "rgb"}, {true, "gray"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.space);
    const std::string pdf = dir + c.space + ".pdf";
    QORIR rec = Record(c.provisional);
    ASSERT_TRUE(WritePage(pdf, rec));
    EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);

    // Two images, the background first: 100 x 100 and 4 x 456, 8 bits.
    const std::string images = RunTool("pdfimages -list " + Quoted(pdf)).output;
    const std::size_t background = images.find("100   100  " + std::string(c.space));
    const std::size_t strip = images.find("4   456  " + std::string(c.space));
    EXPECT_NE(background, std::string::npos) << images;
    EXPECT_NE(strip, std::string::npos) << images;
    EXPECT_LT(background, strip);
    EXPECT_EQ(Count(images, "\n   1 "), 2u) << images; // two rows, both of page 1

    const std::string text = RunTool("pdftotext " + Quoted(pdf) + " -").output;
    for (const char *part : {"\xE2\x89\xA5 3.00", "\xE2\x89\xA5 0.17", "< 0.17", "kWh/m", "kgCO",
                             "215 kWh/m", "48 kgCO", "1.05", "0.86", "LEAST EFFICIENT",
                             "MOST EFFICIENT", "(Indicator)", "Emissions Indicator", ">3.0",
                             "WORST", "BEST", "global warming.", "Calculated", "\"C1\""})
      EXPECT_TRUE(Has(text, part)) << part;
    EXPECT_TRUE(Has(text, kRatingSchemeName));

    const std::string content = pdf_tools::ContentText(pdf, 1);
    // The arrow at C1's place though the band comes quoted: tip (17.5 + 206,
    // 70.5 + 315); the CO2 arrow at 0.857: x 444.5 + 55.
    EXPECT_TRUE(Has(content, "223.5 385.5 m")) << content.substr(0, 2000);
    EXPECT_TRUE(Has(content, "499.5 405.9")) << content.substr(0, 2000);
    // Frames: 419 and 134 points wide, 513 high.
    EXPECT_TRUE(Has(content, "17.5 70.5 419 513 re"));
    EXPECT_TRUE(Has(content, "444.5 70.5 134 513 re"));
    // Band fills: CMYK for an ordinary certificate (A's 1 0 1 0), grey
    // levels (A 126/255, G 114/255) for a provisional one.
    EXPECT_EQ(Has(content, "1 0 1 0 k"), !c.provisional);
    EXPECT_EQ(Has(content, "0.4941"), c.provisional);
    EXPECT_EQ(Has(content, "0.447"), c.provisional);

    // The G bar, rendered (x 100, 30 points above its bottom at 90.5).
    const Pixel bar = Rendered(pdf, 100, 842 - 120);
    if (c.provisional) {
      EXPECT_EQ(bar.r, bar.g);
      EXPECT_EQ(bar.g, bar.b);
      EXPECT_NEAR(bar.r, 114, 2);
    } else {
      EXPECT_GT(bar.r, 200);
      EXPECT_LT(bar.g, 60);
    }
  }
}

TEST(CertScalesPdf, BackgroundText) {
  const std::string dir = WorkDir();
  const struct {
    std::size_t length;
    std::size_t states; // extended graphics states set on the page
    bool shown;
  } cases[] = {{0, 0, false}, {1, 1, true}, {10, 1, true}, {2593, 1, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.length);
    const std::string pdf = dir + "background" + std::to_string(c.length) + ".pdf";
    QORIR rec;
    rec.fSetCert_Background(std::string(c.length, 'w').c_str());
    PdfDoc doc;
    ASSERT_TRUE(doc.Create(pdf, kA4));
    rec.pHPDF_background(doc, doc.LastPage(), doc.Bold());
    ASSERT_TRUE(doc.SaveFile());
    EXPECT_EQ(RunTool("qpdf --check " + Quoted(pdf) + " >/dev/null 2>&1").status, 0);
    const std::string content = pdf_tools::ContentText(pdf, 1);
    EXPECT_EQ(Count(content, " gs"), c.states) << content.substr(0, 400);
    EXPECT_EQ(Count(content, "q\n"), c.states);
    EXPECT_EQ(Has(content, "0 1 0 rg"), c.states > 0);
    EXPECT_EQ(Has(content, "17 TL"), c.states > 0);
    EXPECT_EQ(Has(content, "(w"), c.shown);
    if (c.shown) {
      // Justified lines, as many as fit from 845 points down at 17 apart.
      const std::string text = RunTool("pdftotext -raw " + Quoted(pdf) + " -").output;
      EXPECT_TRUE(Has(text, std::string(c.length, 'w') + " "));
      EXPECT_LE(Count(content, "Tj"), 50u);
    }
  }
}

TEST(CertScalesPdf, RecordPrimitivesInVirtualUnits) {
  const std::string dir = WorkDir();
  const std::string pdf = dir + "primitives.pdf";
  const QORIR rec;
  PdfDoc doc;
  ASSERT_TRUE(doc.Create(pdf, kA4));
  const PdfPage page = doc.LastPage();
  rec.pHPDF_draw_rect(page, 0, 198, 587, 112);
  page.Fill();
  rec.pHPDF_draw_rect(page, 0, 112, 587, 198);
  page.Fill();
  rec.pHPDF_draw_line(page, 0, 0, 1190, 1682);
  ASSERT_TRUE(doc.SaveFile());
  const std::string content = pdf_tools::ContentText(pdf, 1);
  // (0, 198)-(587, 112): origin (0, 742), 293.5 wide, 43 high; swapped, the
  // origin (0, 785) and height -43 cover the same area.
  const char *wanted[] = {"0 742 293.5 43 re", "0 785 293.5 -43 re", "0 841 m\n595 0 l\nS"};
  for (const char *part : wanted)
    EXPECT_TRUE(Has(content, part)) << part << "\n" << content;
}

// Certificates of the whole range of CO2 indicators, of a building at 1589
// kWh/m2 in every band and of the widest numbers: no two words of a panel
// meet and none crosses its frame.
TEST(CertScalesPdf, PanelWordsKeepApartAndInsideTheirFrames) {
  const std::string dir = WorkDir();
  struct Case {
    const char *band;
    double kwh, rating, kg, indicator;
  };
  std::vector<Case> cases;
  for (const double indicator : {0.0, 1.5, 2.9, 2.95, 3.0, 7.23, 24.9, 25.0, 99.9, 100.0})
    cases.push_back({"G", 1589, 7.32, 160, indicator});
  for (std::size_t i = 0; i < kScaleBands.size(); ++i)
    cases.push_back({BarName(i), 1589, 1.05, 48, 0.857});
  cases.push_back({"G", 1e6, 1234.56, 99999, 1234.56});
  cases.push_back({"A1", 0, 0, 0, -0.4});
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.band) + " " + std::to_string(c.indicator));
    const std::string pdf = dir + "panels.pdf";
    QORIR rec;
    rec.fSetQOR_BAND(c.band);
    rec.fSetKWH_PRIM(c.kwh);
    rec.fSetQOR_RATING(c.rating);
    rec.fSetKG_CO2(c.kg);
    rec.fSetCO2_INDICATOR(c.indicator);
    ASSERT_TRUE(WritePage(pdf, rec));
    const Panels panels = PanelWords(pdf);
    ExpectApartAndInside(panels.energy, kEnergyFrame);
    ExpectApartAndInside(panels.co2, kCo2Frame);
    // Whole numbers in all their digits, the energy text from the arrow's tip.
    const std::string kwh = c.kwh == 1e6 ? "1000000" : c.kwh == 0 ? "0" : "1589";
    const pdf_tools::WordBox *energy = Word(panels.energy, kwh);
    ASSERT_NE(energy, nullptr);
    EXPECT_NEAR(energy->xMin, kEnergyFrame.left + BandTip(c.band).x, 0.01);
    EXPECT_NE(Word(panels.co2, c.kg == 99999 ? "99999"
                               : c.kg == 160 ? "160"
                               : c.kg == 48  ? "48"
                                             : "0"),
              nullptr);
  }
}

// Where nothing collides the texts keep their places: at 1.5 the indicator
// stands 36 points left of the end of "48 kgCO2/m" (491.5, 3 clear of the
// strip's frame at 444.5 + 44, + 44.63 + 4 + 12.84 from the Helvetica-Bold
// widths at 11) and 15 below its baseline
// (70.5 + 262.25 - 21.5 - 12). From about 2.9 up it stands above the arrow
// (the tip at 91.5 held from 3: its top edge at 70.5 + 91.5 + 21.5), clear
// of "The less CO" under it.
TEST(CertScalesPdf, Co2IndicatorBelowTheArrowOrAboveItWhereTheFootTextStands) {
  const std::string dir = WorkDir();
  const std::string pdf = dir + "indicator.pdf";
  QORIR rec = Record(false);
  rec.fSetCO2_INDICATOR(1.5);
  ASSERT_TRUE(WritePage(pdf, rec));
  Panels panels = PanelWords(pdf);
  const pdf_tools::WordBox *value = Word(panels.co2, "1.50");
  ASSERT_NE(value, nullptr);
  EXPECT_NEAR(value->xMin, 491.5 + 44.627 + 4 + 12.837 - 36, 0.01);
  EXPECT_NEAR(value->yMax, kPageHeight - (70.5 + 262.25 - 21.5 - 12 - 15 - 0.207 * 11), 0.01);

  for (const double indicator : {2.9, 3.0, 7.23, 100.0}) {
    SCOPED_TRACE(indicator);
    rec.fSetCO2_INDICATOR(indicator);
    ASSERT_TRUE(WritePage(pdf, rec));
    panels = PanelWords(pdf);
    const pdf_tools::WordBox *shown = Word(panels.co2, TwoDecimals(indicator));
    const pdf_tools::WordBox *foot = Word(panels.co2, "The");
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(foot, nullptr);
    const double tip = 70.5 + Co2TipHeight(indicator);
    EXPECT_LE(shown->yMax, kPageHeight - (tip + 21.5)) << "above the arrow";
    EXPECT_LT(shown->yMax, foot->yMin);
  }
}

namespace {

void DrawNonFinite(const std::string &pdf, bool rating) {
  dup2(STDERR_FILENO, STDOUT_FILENO);
  QORIR rec = Record(false);
  if (rating)
    rec.fSetQOR_RATING(std::numeric_limits<double>::quiet_NaN());
  else
    rec.fSetCO2_INDICATOR(std::numeric_limits<double>::infinity());
  PdfDoc doc;
  if (doc.Create(pdf, kA4))
    DrawScales(doc, rec);
  doc.SaveFile();
}

} // namespace

TEST(CertScalesPdf, NonFiniteRatingOrIndicatorStops) {
  const std::string dir = WorkDir();
  SetFileLog(dir + "QORgen.log");
  EXPECT_EXIT(DrawNonFinite(dir + "rating.pdf", true), testing::ExitedWithCode(1),
              "pHPDF_draw_rating \\(QOR_RATING\\) was given");
  EXPECT_EXIT(DrawNonFinite(dir + "co2.pdf", false), testing::ExitedWithCode(1),
              "pHPDF_draw_rating_co2 \\(CO2_INDICATOR\\) was given");
  EXPECT_FALSE(std::filesystem::exists(dir + "rating.pdf"));
}
