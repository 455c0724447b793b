#include "zone_activity_name.h"

#include <cctype>

namespace {

bool Blank(const std::string &text) {
  for (const char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)) && c != '"')
      return false;
  return true;
}

} // namespace

std::string ZoneActivityName(const PROJECT &project, const int zone) {
  const RUVO &ruvo = project.ruvo;
  const std::string own = ruvo.Vtext(zone, "ACTIVITY-NAME");
  if (!Blank(own))
    return own;
  const std::string id = ruvo.Vtext(zone, "ACTIVITY");
  for (const ACTIVITY &activity : project.activities) {
    const int object = activity.ObjectIndex();
    if (ruvo.Vtext(object, "ACTIVITY") != id)
      continue;
    const std::string name = ruvo.Vtext(object, "ACTIVITY-NAME");
    if (!Blank(name))
      return name;
  }
  return "Activity " + id;
}
