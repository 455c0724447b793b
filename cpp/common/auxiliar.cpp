/*
 * Helpers for rounding, quotes, sums, list membership and a bounded inverse hyperbolic tangent,
 * together with the translation of code words to numeric ids. The three translations share one
 * search over constant tables and differ only in table and fallback id. No function keeps state
 * between calls.
 */
#include "auxiliar.h"

#include <cmath>

#include "platform/numtext.h"

namespace {

struct CodeId {
  const char *word;
  int id;
};

// The match is exact, case and blanks included, and the first matching row wins. N comes from the
// table itself, so a new row needs no count changed.
template <std::size_t N>
int LookUpId(const CodeId (&table)[N], const std::string &code, int fallback) {
  for (const CodeId &entry : table)
    if (code == entry.word)
      return entry.id;
  return fallback;
}

// Ids 4 and 5 have no word here, so an id cannot be derived from its row.
const CodeId kHeatSources[] = {
    {"LTHW boiler", 1},
    {"MTHW boiler", 2},
    {"HTHW boiler", 3},
    {"Air heater", 6},
    {"Unflued gas warm air heater", 7},
    {"Unitary radiant heater", 8},
    {"Radiant heater", 9},
    {"Unflued radiant heater", 10},
    {"Direct or storage electric heater", 11},
    {"Heat pump (gas/oil): air source", 12},
    {"Heat pump (gas/oil): ground or water source", 13},
    {"Room heater", 14},
    {"District heating", 15},
    {"CHP", 16},
    {"Direct gas firing", 17},
    {"Heat pump (electric): air source", 18},
    {"Heat pump (electric): ground or water source", 19},
};

const CodeId kFuels[] = {
    {"Natural Gas", 1},
    {"LPG", 2},
    {"Biogas", 3},
    {"Oil", 4},
    {"Coal", 5},
    {"Anthracite", 6},
    {"Smokeless Fuel (inc Coke)", 7},
    {"Dual Fuel Appliances (Mineral + Wood)", 8},
    {"Biomass", 9},
    {"Grid Supplied Electricity", 10},
    {"Grid Displaced Electricity", 11},
    {"Waste Heat", 12},
    {"District Heating", 13},
};

const CodeId kGeneratorTypes[] = {
    {"Using Central Heating boiler", 1}, {"Dedicated hot water boiler", 2},
    {"Stand-alone water heater", 3},     {"Instantaneous hot water only", 4},
    {"Instantaneous combi", 5},          {"Heat pump", 7},
};

} // namespace

double redondea(double x, int n) {
  if (n < 0)
    return x;
  // For example, 1234.5678 with n = 2 becomes 123456.78, rounds to 123457 and returns as 1234.57.
  const double scale = std::pow(10.0, n);
  const double scaled = x * scale;
  // A number whose scaled value overflows has no digit at the n-th decimal:
  // it is its own rounding.
  if (!std::isfinite(scaled))
    return x;
  return std::round(scaled) / scale;
}

std::string num2string(double x, int n) { return FormatNumber(redondea(x, n)); }

std::string StripQuotes(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (c != '"')
      out.push_back(c);
  return out;
}

std::string WithoutEnclosingQuotes(const std::string &text) {
  // The length test keeps a lone quote from serving as both the opening and the closing one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

double Sum_deque(const std::deque<double> &values) {
  double sum = 0.0;
  for (const double v : values)
    sum += v;
  return sum;
}

// An unknown word takes id 1, the same as "LTHW boiler", so callers cannot tell the two apart.
int HeatSourceId(const std::string &code) { return LookUpId(kHeatSources, code, 1); }

int FuelTypeId(const std::string &code) { return LookUpId(kFuels, code, 1); }

// The fallback is 2, "Dedicated hot water boiler", not the first row.
int GenTypeId(const std::string &code) { return LookUpId(kGeneratorTypes, code, 2); }

int inlist(int value, const int *array, int count) {
  for (int i = 0; i < count; ++i)
    if (array[i] == value)
      return 1;
  return 0;
}

double auxiliar::atanh(double x) {
  // The logarithm's argument would divide by zero at 1 and be zero at -1. The constants stand for
  // (1 + 0.99) / (1 - 0.99), about 199, and its inverse, giving about 2.65 and -2.65.
  if (x >= 1.0)
    return 0.5 * std::log(198.99999999999983);
  if (x <= -1.0)
    return 0.5 * std::log(0.005025125628140708);
  return 0.5 * std::log((1.0 + x) / (1.0 - x));
}
