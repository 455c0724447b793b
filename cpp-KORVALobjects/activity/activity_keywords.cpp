/*
 * Holds the fixed table that ties each layout row to a keyword name, the form of its value and,
 * for code words, the rule that turns a library number into a word. The fill code looks up a row
 * here and then applies the form, so name, form and rule must stay together.
 */
#include "activity_keywords.h"

#include <cstddef>

namespace {

// 1 and 2 have their own words; other values, not just 3, give EITHER.
constexpr ActivityWordRule kServiceType{1, "CONDITIONED", 2, "UNCONDITIONED", 3, "EITHER"};
constexpr ActivityWordRule kYesAtOne{1, "YES", 0, nullptr, 0, "NO"};
// Here 1 gives NO, the reverse of kYesAtOne, so the two rules cannot be swapped.
constexpr ActivityWordRule kYesAtMinusOne{-1, "YES", 0, nullptr, 0, "NO"};

constexpr ActivityForm N = ActivityForm::kNumber;
constexpr ActivityForm L = ActivityForm::kList;
constexpr ActivityForm W = ActivityForm::kWord;

// The position is the key: element 0 is layout row 1. Moving an entry would make its keyword read
// another one's columns and would also upset the row numbers of the development mode check. An
// entry left out would still compile, leaving a null name at the end.
const std::array<StandardActivityKeyword, kStandardActivityCount> kKeywords = {{
    {"LIGHT-ILLUM", N, nullptr},
    {"LIGHT-DISP-PW", N, nullptr},
    {"BR-LIGHT-CHECK", L, nullptr},
    {"PERS-HG-SEN", L, nullptr},
    {"PERS-HG-LAT", L, nullptr},
    {"EQUP-HG-SEN", L, nullptr},
    {"EQUP-HG-LAT", L, nullptr},
    {"COOL-SET-POINT", L, nullptr},
    {"HEAT-SET-POINT", L, nullptr},
    {"HEAT-SET-AVE", L, nullptr},
    {"SB-SET-POINT", L, nullptr},
    {"OA-FLOW-PERS-MIN", L, nullptr},
    {"OA-FLOW-PERS-DES", L, nullptr},
    {"DHW", L, nullptr},
    {"MAX-TIME-REDUCED", L, nullptr},
    {"MIN-TIME-REDUCED", L, nullptr},
    {"OCC-T-START", L, nullptr},
    {"OCC-T-END", L, nullptr},
    {"LIGHT-T-START", L, nullptr},
    {"LIGHT-T-END", L, nullptr},
    {"SYS-T-START", L, nullptr},
    {"SYS-T-END", L, nullptr},
    {"SYS-T-HOURS", L, nullptr},
    {"SYS-HEAT-T-START", L, nullptr},
    {"SYS-HEAT-T-END", L, nullptr},
    {"SYS-HEAT-T-HOURS", L, nullptr},
    {"HEAT-MODE", L, nullptr},
    {"COOL-MODE", L, nullptr},
    {"OCC-T-HOURS", L, nullptr},
    {"SERVICE-TYPE", W, &kServiceType},
    {"DRIVER2A", N, nullptr},
    {"DRIVER2B", N, nullptr},
    {"SOLAR-GAIN-CHECK", W, &kYesAtOne},
    {"AE-PIG", N, nullptr},
    {"DIMMING-NOT", W, &kYesAtMinusOne},
    {"SYS-COOL-DAYS", L, nullptr},
    {"METAL-CLADDING", N, nullptr},
    {"OCCUPANCY-DENS", N, nullptr},
    {"METABOLIC-RATE", N, nullptr},
    {"FRESH-AIR-RATE", N, nullptr},
    {"HOT-WATER-USE", N, nullptr},
    {"EQUIPMENT-PW", N, nullptr},
    {"OCCUP-PER-LAT", N, nullptr},
    {"EQUP-PER-LAT", N, nullptr},
    {"LIGHT-T-START-STD", N, nullptr},
    {"LIGHT-T-END-STD", N, nullptr},
    {"LIGHT-T-START-HOL", N, nullptr},
    {"LIGHT-T-END-HOL", N, nullptr},
    {"OCC-VAL-WKDAY", N, nullptr},
    {"OCC-VAL-WKDAY-SAT", N, nullptr},
    {"OCC-HOUR-WKDAY", N, nullptr},
    {"OCC-HOUR-WKDAY-SAT", N, nullptr},
    {"LIGHT-T-HOURS", L, nullptr},
    {"TERMINAL-REHEAT-NOT", W, &kYesAtMinusOne},
}};

} // namespace

const std::array<StandardActivityKeyword, kStandardActivityCount> &StandardActivityKeywords() {
  return kKeywords;
}

const StandardActivityKeyword &StandardActivityAt(const int row) {
  // The row must be from 1 to 54, since the index is not checked.
  return kKeywords[static_cast<std::size_t>(row - 1)];
}

// Values are compared exactly, so 1.5 under kServiceType gives EITHER.
std::string ActivityWord(const ActivityWordRule &rule, const double value) {
  if (value == rule.firstValue)
    return rule.firstWord;
  // The null test must come first: a rule with one named word has secondValue 0, so a library
  // value of 0 would otherwise build a string from a null pointer.
  if (rule.secondWord != nullptr && value == rule.secondValue)
    return rule.secondWord;
  return rule.otherWord;
}
