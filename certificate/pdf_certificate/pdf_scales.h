#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "pdf/pdfpage.h"
#include "qor_bands.h"

namespace qorgen {

// One bar of the energy scale: offsets from the frame's origin in points
// before scaling (heights and y by sy, lengths and x by sx).
struct ScaleBand {
  const char *name;
  char family;
  double height;
  double bottom;
  double length;
  double tipX; // the arrow's tip, at the band's vertical centre
  double tipY;
};

// The fifteen bars in drawing order, worst (G, bottom) to best (A1, top).
inline constexpr std::array<ScaleBand, kBandCount> kScaleBands = {{
    {"G", 'G', 60, 20, 320, 340, 50},
    {"F", 'F', 60, 80, 286, 340, 110},
    {"E2", 'E', 30, 140, 263, 313, 155},
    {"E1", 'E', 30, 170, 241, 291, 185},
    {"D2", 'D', 30, 200, 221, 271, 215},
    {"D1", 'D', 30, 230, 199, 249, 245},
    {"C3", 'C', 22, 260, 185, 235, 271},
    {"C2", 'C', 22, 282, 171, 221, 293},
    {"C1", 'C', 22, 304, 156, 206, 315},
    {"B3", 'B', 22, 326, 142, 192, 337},
    {"B2", 'B', 22, 348, 128, 178, 359},
    {"B1", 'B', 22, 370, 114, 164, 381},
    {"A3", 'A', 22, 392, 100, 150, 403},
    {"A2", 'A', 22, 414, 86, 136, 425},
    {"A1", 'A', 22, 436, 72, 122, 447},
}};

// The greater-or-equal sign in the KOI8-R encoding.
inline constexpr char kGreaterOrEqual = '\x99';

// A number rounded to two decimals (halves away from zero) with exactly two
// decimals: 0.857 gives "0.86", 12 gives "12.00".
std::string TwoDecimals(double value);

// The threshold label of the bar at position i of kScaleBands: the sign and
// " 3.00" and so on; "< 0.17" for the best band.
std::string BandLabel(std::size_t i);

struct TipOffset {
  double x;
  double y;
};
// The energy arrow's tip offsets for a band text as stored: enclosing double
// quotes are ignored; a text that names no band takes G's place.
TipOffset BandTip(const std::string &band);

// Height of the CO2 arrow's tip above the frame's origin (before sy) for an
// indicator: 433 at 0 down to 91.5 at 3, held at both ends.
double Co2TipHeight(double indicator);

// The factor, at most 1, by which a text `width` points wide shrinks to fit
// `room` points (1 when it fits or when there is no room at all).
double FitFactor(double width, double room);

// Position of a family letter ("A" to "G", "A+" as "A") in the palette; -1
// for any other text.
int BandFamilyIndex(const std::string &family);

} // namespace qorgen

namespace qorgen {

// The scales' black arrow pointing left at the tip (tx, ty): 43 sy high, a
// point 21.5 sy deep and a body 50 sx long; filled, not stroked.
void DrawScaleArrow(const PdfPage &page, double tx, double ty, double sx, double sy);

// A scale's white frame with its black 0.2 sx outline at (x0, y0), width and
// height in PDF points.
void DrawScaleFrame(const PdfPage &page, double x0, double y0, double width, double height,
                    double sx);

} // namespace qorgen
