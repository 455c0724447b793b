#pragma once
#include <deque>
#include <string>

// Rounds x to n decimals, halves away from zero; n below 0 leaves x unchanged.
double redondea(double x, int n);

// x rounded as redondea, then written in default stream formatting.
std::string num2string(double x, int n);

// The text with every double quote removed.
std::string StripQuotes(const std::string &text);

// The text without its enclosing double quotes (a store text as typed);
// unchanged when it has none.
std::string WithoutEnclosingQuotes(const std::string &text);

double Sum_deque(const std::deque<double> &values);

// Code words of heat sources, fuels and hot-water generator types mapped to
// the ids that index the calculation's tables.
int HeatSourceId(const std::string &code);
int FuelTypeId(const std::string &code);
int GenTypeId(const std::string &code);

// 1 when one of the first count elements of the array equals the value.
int inlist(int value, const int *array, int count);

namespace auxiliar {
// Inverse hyperbolic tangent held to +-0.99 at and beyond +-1 (the C library
// owns the global name).
double atanh(double x);
} // namespace auxiliar
