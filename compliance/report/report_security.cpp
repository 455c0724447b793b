#include <cmath>
#include <cstdlib>
#include <string>

#include "report_draw.h"

namespace tolvek {

namespace {

constexpr int kDots = 365;

// The seven (a, b) steps of the flagged form; b is twice a in each.
constexpr int kSteps[7][2] = {{3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 14}, {9, 18}, {11, 22}};

// Dot k (0 to 364) of the marker's closed curve, in PDF points: a loop
// around the middle of an A4 page with a small ripple.
HPDF_Point Dot(int k) {
  const double t = 2 * std::acos(-1.0) * k / kDots;
  return {static_cast<HPDF_REAL>(297.5 + 180 * std::cos(t) + 40 * std::cos(3 * t)),
          static_cast<HPDF_REAL>(420 + 180 * std::sin(t) + 40 * std::sin(2 * t))};
}

// The dot that a value picks: |round(value)|, modulo 365 above 364.
int PickedDot(double value) {
  const double n = std::fabs(std::round(value));
  if (!std::isfinite(n))
    return 0;
  return static_cast<int>(std::fmod(n, kDots));
}

} // namespace

void SecurityStep(double value, bool pick, int &a, int &b) {
  a = 5;
  b = 10;
  if (!pick)
    return;
  const double n = std::fabs(std::round(value));
  const int row = std::isfinite(n) ? static_cast<int>(std::fmod(n, 7)) : 0;
  a = kSteps[row][0];
  b = kSteps[row][1];
}

void pSECURITY0(const PdfDoc &, const PdfPage &page, HPDF_Font font, double value, int a, int b) {
  if (a <= 0 || b <= 0)
    return;
  page.SetRGBStroke(0.97, 0.97, 0.97);
  page.SetRGBFill(0.98, 0.98, 0.98);
  page.SetLineWidth(0.1);
  for (int k = 0; k < kDots; ++k) {
    const HPDF_Point p = Dot(k);
    page.Circle(p.x, p.y, 1);
    const int number = k + 1;
    if (k == 0 || number % a == 0)
      page.Fill();
    else
      page.Stroke();
    if (number == 1 || number % b == 0)
      ShowTextAt(page, font, 2, p.x + 1, p.y + 1, std::to_string(number));
  }
  const HPDF_Point p = Dot(PickedDot(value));
  page.SetRGBStroke(0.99, 0.99, 0.99);
  page.SetLineWidth(0.4);
  page.Circle(p.x, p.y, 1.2);
  page.Stroke();
  page.SetRGBStroke(0.95, 0.95, 0.95);
  page.SetLineWidth(0.08);
  page.Circle(p.x, p.y, 1);
  page.Stroke();
  page.SetRGBFill(0, 0, 0);
  page.SetRGBStroke(0, 0, 0);
}

void pSECURITY0(const PdfDoc &document, const PdfPage &page, HPDF_Font font, double value) {
  pSECURITY0(document, page, font, value, 5, 10);
}

void pSECURITY0(const PdfDoc &document, const PdfPage &page, HPDF_Font font, double value,
                bool pick) {
  int a = 5;
  int b = 10;
  SecurityStep(value, pick, a, b);
  pSECURITY0(document, page, font, value, a, b);
}

} // namespace tolvek
