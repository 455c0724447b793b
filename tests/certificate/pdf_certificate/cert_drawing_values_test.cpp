// The certificate's drawing rules that need no page: virtual-page conversions,
// the arrows' tips, the two-decimal form, band labels and fills' families.
#include <string>

#include "pdf_certificate/pdf_scales.h"
#include "pdf_shared/pdf_background.h"
#include "pdf_shared/pdfresults.h"
#include "gtest/gtest.h"

using namespace qorgen;

TEST(CertDrawingValues, ConversionsTipsAndNumberForms) {
  const QORIR rec;
  const struct {
    double got, want;
  } numbers[] = {
      // virtual page: half points from the top, 1682 high
      {rec.vY(0), 841},
      {rec.vY(1682), 0},
      {rec.vX(1190), 595},
      {rec.Yv(841), 0},
      {rec.Xv(595), 1190},
      {rec.Xv(rec.vX(35)), 35},
      {rec.Yv(rec.vY(1541)), 1541},
      {rec.vY(1541), 70.5},
      {rec.vX(889), 444.5},
      // energy arrow tips (x, y offsets)
      {BandTip("A1").x, 122},
      {BandTip("A1").y, 447},
      {BandTip("G").x, 340},
      {BandTip("G").y, 50},
      {BandTip("F").x, 340},
      {BandTip("F").y, 110},
      {BandTip("E2").x, 313}, // bar length 263 + 50
      {BandTip("C1").y, 315}, // bottom 304 + 22 / 2
      {BandTip("").x, 340},
      {BandTip("").y, 50},
      {BandTip("A+").x, 340},
      {BandTip("A+").y, 50},
      // as stored, with its quotes
      {BandTip("\"A1\"").x, 122},
      {BandTip("\"A1\"").y, 447},
      {BandTip("\"A1").y, 50},
      // CO2 tip height: 433 - 341.5 / 3 per unit, held at 0 and 3
      {Co2TipHeight(-0.4), 433},
      {Co2TipHeight(0), 433},
      {Co2TipHeight(1.5), 262.25},
      {Co2TipHeight(3), 91.5},
      {Co2TipHeight(3.7), 91.5},
  };
  for (std::size_t i = 0; i < sizeof numbers / sizeof numbers[0]; ++i)
    EXPECT_NEAR(numbers[i].got, numbers[i].want, 1e-9) << "case " << i;

  const struct {
    std::string got, want;
  } texts[] = {
      {TwoDecimals(1), "1.00"},       {TwoDecimals(0.5), "0.50"},   {TwoDecimals(0.857), "0.86"},
      {TwoDecimals(12), "12.00"},     {TwoDecimals(0.125), "0.13"}, // halves away from zero
      {TwoDecimals(-0.125), "-0.13"}, {BandLabel(0), "\x99 3.00"},  // G
      {BandLabel(6), "\x99 1.34"},                                  // C3
      {BandLabel(13), "\x99 0.17"},                                 // A2
      {BandLabel(14), "< 0.17"},                                    // A1: no sign
  };
  for (const auto &t : texts)
    EXPECT_EQ(t.got, t.want);
}

TEST(CertDrawingValues, BandFamilies) {
  const struct {
    const char *family;
    int index;
  } cases[] = {{"A+", 0}, {"A", 0},  {"B", 1}, {"D", 3},   {"G", 6},
               {"H", -1}, {"a", -1}, {"", -1}, {"AB", -1}, {"A1", -1}};
  for (const auto &c : cases)
    EXPECT_EQ(BandFamilyIndex(c.family), c.index) << c.family;

  QORIR rec;
  rec.fSetCMYKColors();
  EXPECT_EQ(rec.BandColors[1][0], 0.7); // B: 0.7, 0, 1, 0
  EXPECT_EQ(rec.BandColors[6][1], 1);   // G: 0, 1, 1, 0
  rec.fSetRGBColors();
  EXPECT_DOUBLE_EQ(rec.BandColors[0][1], 104.0 / 255); // A: 13, 104, 38
  EXPECT_DOUBLE_EQ(rec.BandColors[3][0], 1);           // D: 255, 204, 0
  EXPECT_EQ(rec.BandColors[6][3], 0);                  // RGB leaves the fourth (G's CMYK black)
}

TEST(CertDrawingValues, BackgroundTextCopies) {
  const struct {
    std::size_t length, copies;
  } cases[] = {{1, 2592}, {10, 259}, {2592, 1}, {2593, 0}, {1296, 2}, {1297, 1}};
  for (const auto &c : cases) {
    const std::string text(c.length, 'w');
    const std::string copies = BackgroundTextCopies(text);
    EXPECT_EQ(copies.size(), c.copies * (c.length + 1)) << c.length;
    if (c.copies > 0) {
      EXPECT_EQ(copies.substr(copies.size() - c.length - 1), text + " ");
    }
  }
  EXPECT_EQ(BackgroundTextCopies("0123456789").size(), 2849u);
  EXPECT_EQ(BackgroundTextCopies(""), "");
}

TEST(CertDrawingValues, SettersKeepTextsAndNumbers) {
  QORIR rec;
  rec.fSetQOR_BAND("\"B2\"");
  rec.fSetKWH_PRIM(215);
  rec.fSetKG_CO2(48);
  rec.fSetQOR_RATING(0.75);
  rec.fSetCO2_INDICATOR(1.25);
  rec.fSetCert_Background(nullptr);
  EXPECT_EQ(rec.QOR_BAND, "\"B2\"");
  EXPECT_EQ(rec.KWH_PRIM, "215");
  EXPECT_EQ(rec.KG_CO2, "48");
  EXPECT_EQ(rec.QOR_RATING, 0.75);
  EXPECT_EQ(rec.QOR_RATING_TEXT, "0.75");
  EXPECT_EQ(rec.CO2_INDICATOR_TEXT, "1.25");
  EXPECT_EQ(rec.Cert_Background, "");

  // Whole numbers in all their digits; any other number as stored text.
  const struct {
    double value;
    const char *text;
  } numbers[] = {{1e6, "1000000"}, {99999, "99999"}, {-0.0, "-0"}, {1234567.4, "1.23457e+006"}};
  for (const auto &n : numbers) {
    rec.fSetKWH_PRIM(n.value);
    rec.fSetKG_CO2(n.value);
    EXPECT_EQ(rec.KWH_PRIM, n.text);
    EXPECT_EQ(rec.KG_CO2, n.text);
  }
}
