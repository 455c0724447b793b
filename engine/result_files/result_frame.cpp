/*
 * Formats the numbers, rules and names of the report sections and decides which building case a
 * project describes. The case tests compare the building word of the project's GENERAL object; the
 * 2017 test adds NOT-CASE to the generated test, so such a case also counts as generated.
 */
#include "result_frame.h"

#include <charconv>
#include <cmath>

#include "building_kind.h"
#include "platform/numtext.h"

std::string RuleLine(const int width) {
  return std::string(static_cast<std::size_t>(width), '-') + "\n";
}

std::string ReportNumber(const double value) {
  std::string text;
  AppendReportNumber(text, value);
  return text;
}

void AppendReportNumber(std::string &text, const double value) {
  if (std::isnan(value))
    text += "nan";
  else
    AppendNumber(text, value);
}

std::string FixedNumber(const double value, const int decimals) {
  if (std::isnan(value))
    return "nan";
  // The largest double has 309 digits before the point; with sign and point, 400 characters leave
  // room for 89 decimals. to_chars writes no terminator, so r.ptr gives the end.
  char buffer[400];
  const std::to_chars_result r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, r.ptr);
}

const std::string &ObjectName(const PROJECT &project, const int object) {
  return project.ruvo.ObjectAt(object).name;
}

bool IsActualCase(const PROJECT &project) {
  return BuildingWord(project.ruvo, project.generalIndex) == kActualBuildingWord;
}

bool IsGeneratedCase(const PROJECT &project) {
  return BuildingWord(project.ruvo, project.generalIndex) == kGeneratedBuildingWord;
}

bool IsReference2017ResultCase(const PROJECT &project) {
  return IsGeneratedCase(project) &&
         IsReference2017Case(project.ruvo.Vint(project.generalIndex, "NOT-CASE"));
}
