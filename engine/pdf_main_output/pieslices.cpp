/*
 * Turns six end-use values into pie slices and keeps the slices' labels apart. PieShares comes
 * first: when it succeeds, its shares and sum feed the percentages, edges and middle angles. The
 * label step works on the finished boxes and takes the middle angles to choose a direction.
 */
#include "pieslices.h"

#include <cmath>

namespace {

constexpr double kSmallestPie = 0.01;

} // namespace

// On false the slices may be partly filled, so the caller must not use them.
bool PieShares(const std::vector<double> &values, const bool excludeEquipment, PieSlices &slices) {
  if (values.size() != kEndUses)
    return false;
  double plain = 0;
  for (const double v : values) {
    if (!std::isfinite(v))
      return false;
    plain += v;
  }
  // Finite values can still overflow when added, so the sum is tested as well.
  if (!std::isfinite(plain) || plain < kSmallestPie)
    return false;

  std::array<double, kEndUses> c{};
  double T = 0;
  for (int i = 0; i < kEndUses; ++i) {
    c[i] = excludeEquipment && i == kEquipment ? 0 : values[i];
    if (c[i] < 0)
      c[i] = 0;
    T += c[i];
  }
  // With equipment left out, a record whose only value above zero is the
  // equipment has no shares.
  if (!(T > 0) || !std::isfinite(T))
    return false;

  // With T = 100 the least share is 0.1, so a zero value still gets a sliver. The raised shares
  // can exceed T together, which is why angles and percentages divide by their own sum.
  const double least = T / 1000;
  slices.sum = 0;
  for (int i = 0; i < kEndUses; ++i) {
    slices.share[i] = c[i] < least ? least : c[i];
    slices.sum += slices.share[i];
  }
  if (!std::isfinite(slices.sum * 360) || !std::isfinite(slices.sum * 100))
    return false;
  // Rounding can make two neighbouring edges equal; such a slice would have no arc, so the pie is
  // refused.
  const std::array<double, kEndUses + 1> edges = SliceEdges(slices);
  for (int i = 0; i < kEndUses; ++i)
    if (!(edges[i] < edges[i + 1]))
      return false;
  return true;
}

double SlicePercent(const PieSlices &slices, const int i) {
  return std::round(100 * slices.share[i] / slices.sum);
}

std::array<double, kEndUses + 1> SliceEdges(const PieSlices &slices) {
  std::array<double, kEndUses + 1> edges{};
  double before = 0;
  for (int i = 0; i < kEndUses; ++i) {
    edges[i] = before * 360 / slices.sum;
    before += slices.share[i];
  }
  // Set outright rather than computed, so that rounding cannot leave a gap before the full circle.
  edges[kEndUses] = 360;
  return edges;
}

std::array<double, kEndUses> SliceMiddles(const PieSlices &slices) {
  std::array<double, kEndUses> middles{};
  double before = 0;
  for (int i = 0; i < kEndUses; ++i) {
    middles[i] = (before + slices.share[i] / 2) * 360 / slices.sum;
    before += slices.share[i];
  }
  return middles;
}

namespace {

// The comparisons are strict, so boxes that merely touch do not count as overlapping.
bool Overlap(const PieLabelBox &a, const PieLabelBox &b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

// The middles must run parallel to the labels, one angle for each box in the same order.
void KeepPieLabelsApart(std::vector<PieLabelBox> &labels, const std::vector<double> &middles,
                        const double gap, const double ceiling) {
  for (PieLabelBox &label : labels)
    if (label.y + label.height > ceiling)
      label.y = ceiling - label.height;
  for (std::size_t i = 1; i < labels.size(); ++i) {
    PieLabelBox &label = labels[i];
    bool down = middles[i] < 180;
    // Each move clears one placed label for good: up to i moves up, then,
    // turned down once, up to i moves down; the last pass only looks.
    for (std::size_t moves = 0; moves <= 2 * i; ++moves) {
      std::size_t met = i;
      for (std::size_t j = 0; j < i && met == i; ++j)
        if (Overlap(label, labels[j]))
          met = j;
      if (met == i)
        break;
      const PieLabelBox &other = labels[met];
      const double above = other.y + other.height + gap;
      // Once turned down a label stays down, so it cannot swing between two neighbours. With the
      // other label at y = 100, both 6 high and a gap of 1, up gives 107 and down gives 93.
      if (!down && above + label.height > ceiling)
        down = true;
      label.y = down ? other.y - label.height - gap : above;
    }
  }
}
