#include "collector_of_zone.h"

#include <cstddef>

#include "platform/fatal.h"

std::deque<std::string> CollectorNamesOfZone(const RUVO &ruvo, const int zone) {
  std::deque<std::string> names = ruvo.Vlref(zone, "SC");
  if (ruvo.Vtext(zone, "SC") == " ")
    names.clear();
  return names;
}

int CollectorOfZone(const RUVO &ruvo, const int zone, const std::string &name) {
  int found = -1;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i)
    if (ruvo.objects[i].classname == "SOLAR-COLLECTOR" && ruvo.objects[i].name == name)
      found = static_cast<int>(i);
  if (found < 0) {
    const BObject &object = ruvo.ObjectAt(zone);
    FatalStop("\nERROR: " + object.classname + " \"" + object.name + "\" takes air from \"" + name +
                  "\" in SC, which is no SOLAR-COLLECTOR\n",
              true);
  }
  return found;
}
