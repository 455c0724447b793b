/*
 * Makes a keyword's default value by turning NC and EXP into a blank and letting Init parse by
 * type.
 */
#include "classdefaults.h"

#include <string>

namespace {

std::string DefaultText(const std::string &defval) {
  if (defval == "NC" || defval == "EXP")
    return " ";
  return defval;
}

} // namespace

KeywordValue KeywordDefault(const Propiedad &keyword) {
  KeywordValue value;
  value.Init(keyword.type, DefaultText(keyword.defval));
  return value;
}
