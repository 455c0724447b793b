/*
 * Builds the strings the main output prints for name, CO2, area and date from the values handed
 * in, keeping no state between calls.
 */
#include "mainoutput_texts.h"

#include <cmath>

#include "store/valuetext.h"

namespace {

constexpr std::size_t kNameLength = 30;

} // namespace

std::string BuildingNameText(const std::string &value) {
  if (value.size() < 2)
    return std::string();
  std::string rest = value.substr(1);
  // A 30-character name with its closing quote leaves 31 characters here, so the cut drops the
  // quote; a shorter name loses it through pop_back.
  if (rest.size() > kNameLength)
    return rest.substr(0, kNameLength);
  rest.pop_back();
  return rest;
}

std::string Co2DisplacedText(const double perM2, const bool otherRenewables) {
  std::string text =
      NumberText(std::round(perM2)) + " kgCO2/m2 displaced by the use of renewable sources. ";
  if (otherRenewables)
    text += "\nDisplacement of CO2 by the use of other non-calculated renewable sources cannot be "
            "assessed.";
  return text;
}

std::string AreaLine(const double area) { return "Building area is " + NumberText(area) + " m2"; }

std::string TitleDate(const std::string &ahora) {
  std::string date = ahora;
  while (!date.empty() && (date.back() == '\n' || date.back() == '\r'))
    date.pop_back();
  return date;
}
