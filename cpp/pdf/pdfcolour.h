#pragma once

// A fill or stroke colour of a PDF drawing as RGB fractions.
struct Rgb {
  double r;
  double g;
  double b;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{1, 1, 1};
