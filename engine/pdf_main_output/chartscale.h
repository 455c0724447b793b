#pragma once

// A chart's value axis: the reference value V (the longest length the chart
// must show) is rounded up to a tidy maximum M of k divisions, each a whole
// multiple of a power of ten. Charts draw no bars below this reference value.
inline constexpr double kSmallestChartValue = 0.01;

// M = step * ceil(V / step), step = k * 10^(floor(log10 V) - 1); V at least
// kSmallestChartValue.
double AxisMaximum(double V, int k);

// Length in points of a value v on an axis of maximum M and P points.
inline double AxisLength(double v, double P, double M) { return v * P / M; }
