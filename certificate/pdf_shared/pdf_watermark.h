#pragma once

namespace qorgen {

// The watermarks of the certificate and its reports: two lines of text in the
// bold font, turned by 45 degrees, at the fill opacity, red on a certificate
// only for illustration, blue on one of a superseded program version.

// Cosine and sine of 45 degrees in single precision, as the pages carry them.
inline constexpr float kWatermarkCos = 0.70710689f;
inline constexpr float kWatermarkSin = 0.70710665f;
inline constexpr double kWatermarkOpacity = 0.3;
inline constexpr double kWatermarkFontSize = 90;

struct WatermarkRgb {
  double r, g, b;
};
inline constexpr WatermarkRgb kIllustrationColour = {1, 0, 0};
inline constexpr WatermarkRgb kSupersededColour = {0, 0, 1};

struct WatermarkLine {
  double x, y; // virtual units of the certificate and advisory pages
  const char *text;
};

// Turned anticlockwise.
inline constexpr WatermarkLine kIllustrationLines[2] = {{180, 1000, "ONLY   FOR"},
                                                        {190, 1280, "ILLUSTRATION"}};
// Turned clockwise.
inline constexpr WatermarkLine kSupersededLines[2] = {{100, 300, "QORgen Version"},
                                                      {100, 680, "SUPERSEDED"}};

} // namespace qorgen
