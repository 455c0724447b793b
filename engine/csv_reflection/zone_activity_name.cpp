#include "zone_activity_name.h"

#include <cctype>

#include "common/auxiliar.h"

namespace {

bool Blank(const std::string &text) {
  for (const char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '"')
      return false;
  return true;
}

} // namespace

// A zone given by id is calculated with the library's activity of that id,
// not with an ACTIVITY object that carries the same id with its own values.
std::string ZoneActivityName(const PROJECT &project, const int zone) {
  const RUVO &ruvo = project.ruvo;
  const std::string own = ruvo.Vtext(zone, "ACTIVITY-NAME");
  // The name's text, without the quotes the store keeps around it.
  if (!Blank(own))
    return WithoutEnclosingQuotes(own);
  return "Activity " + ruvo.Vtext(zone, "ACTIVITY");
}
