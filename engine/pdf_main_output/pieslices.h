#pragma once
#include <array>
#include <limits>
#include <vector>

#include "chartpalette.h"

// The slices of the end-use pie: every slice gets at least a thousandth of
// the total so that it stays visible. Angles in degrees, 0 at the top,
// growing clockwise.
struct PieSlices {
  std::array<double, kEndUses> share{}; // a_i, each at least T / 1000
  double sum = 0;                       // U, the sum of the shares
};

// The shares of the six end-use values: with excludeEquipment the equipment
// value counts as 0; values below zero count as zero; each is raised to the
// minimum share. False when the pie has nothing to show and draws its grey
// disc: the plain sum of the six below 0.01, a value or a sum that is not
// finite, no value above zero among those counted, or slices too thin to have
// an angle.
bool PieShares(const std::vector<double> &values, bool excludeEquipment, PieSlices &slices);

// round(100 a_i / U), halves away from zero.
double SlicePercent(const PieSlices &slices, int i);

// A_0 to A_6: slice i runs from A_i to A_(i+1); A_0 is 0 and A_6 is 360.
std::array<double, kEndUses + 1> SliceEdges(const PieSlices &slices);

// The middle angle of every slice.
std::array<double, kEndUses> SliceMiddles(const PieSlices &slices);

// A label's place: the start of its baseline and its size, in points, y upward.
struct PieLabelBox {
  double x, y, width, height;
};

// First lowers every label whose top lies above `ceiling` until its top is
// on it. Then moves labels that would overlap one placed before them, in
// label order: a label on the right half of the pie (its slice's middle angle
// below 180) goes down below the one it meets, on the left half up above it,
// each by the height of the one it meets plus `gap`; a label that has no room
// above under the ceiling goes down instead. Labels that overlap nothing stay.
void KeepPieLabelsApart(std::vector<PieLabelBox> &labels, const std::vector<double> &middles,
                        double gap, double ceiling = std::numeric_limits<double>::infinity());
