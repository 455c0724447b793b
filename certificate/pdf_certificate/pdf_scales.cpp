/*
 * Holds the calculations and palettes that the drawing of both scales rests on: number and
 * threshold texts, arrow positions, shrink factors and band colours. Bars are indexed worst first
 * while kBandNames and kBandLimits run best first, so code that crosses between them mirrors the
 * index, and a compile-time check keeps the two name lists in step. The record's BandColors holds
 * one palette at a time: fSetCMYKColors or fSetRGBColors must load it before the matching setter
 * is used.
 */
#include "pdf_scales.h"

#include <cmath>
#include <cstdio>

#include "common/auxiliar.h"
#include "pdf/pdfpaint.h"
#include "pdf_shared/pdfresults.h"

namespace qorgen {

namespace {

// Compares two texts at compile time. The loop stops at the first difference or at the end of a,
// so "A" against "A1" ends comparing the terminator with '1' and gives false.
constexpr bool SameText(const char *a, const char *b) {
  while (*a != '\0' && *a == *b) {
    ++a;
    ++b;
  }
  return *a == *b;
}

// Bar i is matched with name kBandCount - 1 - i, and its family with that name's first letter.
// Adding or renaming a band in one list alone stops the build.
constexpr bool BarsFollowBands() {
  for (std::size_t i = 0; i < kBandCount; ++i)
    if (!SameText(kScaleBands[i].name, kBandNames[kBandCount - 1 - i]) ||
        kScaleBands[i].family != kBandNames[kBandCount - 1 - i][0])
      return false;
  return true;
}
static_assert(BarsFollowBands(), "the scale's bars are the rating bands, worst first");

// Palette of the families A to G: CMYK and RGB (levels of 255), and the grey
// levels of a provisional certificate.
constexpr double kCMYK[7][4] = {{1, 0, 1, 0},   {0.7, 0, 1, 0}, {0.3, 0, 1, 0}, {0, 0, 1, 0},
                                {0, 0.3, 1, 0}, {0, 0.7, 1, 0}, {0, 1, 1, 0}};
constexpr double kRGB[7][3] = {{13, 104, 38},  {49, 160, 61}, {127, 195, 28}, {255, 204, 0},
                               {253, 161, 69}, {255, 102, 0}, {255, 0, 0}};
constexpr double kGrey[7] = {126, 146, 189, 241, 188, 142, 114};

// Takes off one enclosing pair of quotes. The length test keeps a lone quote from counting as both
// ends.
std::string Unquoted(const std::string &text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

} // namespace

std::string TwoDecimals(double value) {
  const double rounded = redondea(value, 2);
  // The first call only measures, so large values fit too. The buffer has one byte more for the
  // terminator, which the resize then cuts off.
  const int size = std::snprintf(nullptr, 0, "%.2f", rounded);
  if (size <= 0)
    return std::string();
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(&text[0], text.size(), "%.2f", rounded);
  text.resize(static_cast<std::size_t>(size));
  return text;
}

std::string BandLabel(std::size_t i) {
  // With fifteen bands, bar 0 has position 14 and shows limit 13, the lower threshold of the worst
  // band; bar 14 has position 0 and shows limit 0 as an upper bound.
  const std::size_t position = kBandCount - 1 - i; // best first
  if (position == 0)
    return "< " + TwoDecimals(kBandLimits[0]);
  return std::string(1, kGreaterOrEqual) + " " + TwoDecimals(kBandLimits[position - 1]);
}

TipOffset BandTip(const std::string &band) {
  const std::string name = Unquoted(band);
  for (const ScaleBand &bar : kScaleBands)
    if (name == bar.name)
      return {bar.tipX, bar.tipY};
  return {kScaleBands[0].tipX, kScaleBands[0].tipY};
}

double Co2TipHeight(double indicator) {
  constexpr double kTop = 433;           // indicator 0
  constexpr double kPerUnit = 341.5 / 3; // 113.8333...
  if (indicator < 0)
    return kTop;
  if (indicator > 3)
    return kTop - 3 * kPerUnit;
  // An indicator of 1.5 gives 433 - 170.75 = 262.25.
  return kTop - kPerUnit * indicator;
}

double FitFactor(double width, double room) { return width > room && room > 0 ? room / width : 1; }

int BandFamilyIndex(const std::string &family) {
  if (family == "A+")
    return 0;
  if (family.size() == 1 && family[0] >= 'A' && family[0] <= 'G')
    return family[0] - 'A';
  return -1;
}

void QORIR::fSetCMYKColors() {
  for (std::size_t f = 0; f < BandColors.size(); ++f)
    for (std::size_t c = 0; c < 4; ++c)
      BandColors[f][c] = kCMYK[f][c];
}

// Overwrites the same BandColors that fSetCMYKColors fills, scaled from 0-255 to 0-1. The fourth
// component is left as it was, and pHPDF_SetRGBColors does not read it.
void QORIR::fSetRGBColors() {
  for (std::size_t f = 0; f < BandColors.size(); ++f)
    for (std::size_t c = 0; c < 3; ++c)
      BandColors[f][c] = kRGB[f][c] / 255;
}

// An unknown family leaves the current fill in place. A provisional record takes its grey from the
// fixed table, whichever palette is loaded.
void QORIR::pHPDF_SetCMYKColors(const PdfPage &page, const std::string &family) const {
  const int f = BandFamilyIndex(family);
  if (f < 0)
    return;
  const std::array<double, 4> &c = BandColors[static_cast<std::size_t>(f)];
  if (Provisional)
    SetGrayFill(page, kGrey[f] / 255);
  else
    SetCMYKFill(page, c[0], c[1], c[2], c[3]);
}

void QORIR::pHPDF_SetRGBColors(const PdfPage &page, const std::string &family) const {
  const int f = BandFamilyIndex(family);
  if (f < 0)
    return;
  const std::array<double, 4> &c = BandColors[static_cast<std::size_t>(f)];
  if (Provisional)
    SetGrayFill(page, kGrey[f] / 255);
  else
    page.SetRGBFill(c[0], c[1], c[2]);
}

} // namespace qorgen
