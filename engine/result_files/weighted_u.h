#pragma once

// An area sum with its area-weighted average U-value (W/m2K). Adding an area
// a with U-value u: A' = A + a; when A' is above 0, U = (A x U + a x u) / A',
// otherwise U stays; then A = A'.
struct WeightedU {
  double area = 0; // m2
  double u = 0;    // W/m2K

  void Add(const double a, const double value) {
    const double total = area + a;
    if (total > 0)
      u = (area * u + a * value) / total;
    area = total;
  }
};
