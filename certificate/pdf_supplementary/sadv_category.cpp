// The supplementary report's category of each CATEGORY word.
#include "sadv_category.h"

#include <unordered_map>

namespace qorgen {

namespace {
constexpr const char *kFallback = "OTHER";
} // namespace

// The match is exact, capitals included: DHW gives HOT-WATER and true, while dhw gives OTHER and
// false. The word OTHER itself gives OTHER and true, so the flag tells it from an unmapped word.
SadvCategory SadvCategoryOf(const std::string &word) {
  static const std::unordered_map<std::string, std::string> categories = {
      {"HEATING", "HEATING"},       {"COOLING", "COOLING"},
      {"HOT-WATER", "HOT-WATER"},   {"LIGHTING", "LIGHTING"},
      {"RENEWABLES", "RENEWABLES"}, {"OVERHEATING", "OVERHEATING"},
      {"ENVELOPE", "ENVELOPE"},     {"FUEL-SWITCHING", "FUEL-SWITCHING"},
      {"AUXILIARY", "AUXILIARY"},   {"OTHER", "OTHER"},
      {"DHW", "HOT-WATER"},         {"VENTILATION", "AUXILIARY"},
  };
  const auto found = categories.find(word);
  if (found == categories.end())
    return {kFallback, false};
  return {found->second, true};
}

} // namespace qorgen
