/*
 * Resolves the solar air collectors a zone draws from. CollectorNamesOfZone gives the names,
 * CollectorOfZone turns one name into a store index, and RequireCollectorArea takes such an index
 * and stops the run when the area is not above 0. The store is only read.
 */
#include "collector_of_zone.h"

#include <cstddef>

#include "common/fatal.h"

std::deque<std::string> CollectorNamesOfZone(const RUVO &ruvo, const int zone) {
  std::deque<std::string> names = ruvo.Vlref(zone, "SC");
  // A text of one space counts as not given, so whatever list was read from it is dropped.
  if (ruvo.Vtext(zone, "SC") == " ")
    names.clear();
  return names;
}

int CollectorOfZone(const RUVO &ruvo, const int zone, const std::string &name) {
  int found = -1;
  // The scan has no break, so a later match replaces an earlier one; -1 is left when nothing
  // matches.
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

// The area is the sum of INWALL-AREA (m2); without one the collector would
// deliver nothing.
void RequireCollectorArea(const RUVO &ruvo, const int zone, const int collector) {
  double area = 0;
  // With WALL-N at 0 the list is not read and the area stays 0, which leads to the stop below.
  if (ruvo.Vint(collector, "WALL-N") > 0)
    for (const double onWall : ruvo.Vlnum(collector, "INWALL-AREA"))
      area += onWall;
  if (area > 0)
    return;
  const std::string &name = ruvo.ObjectAt(collector).name;
  FatalStop("\nERROR: SOLAR-COLLECTOR \"" + name + "\", which ZONE \"" + ruvo.ObjectAt(zone).name +
                "\" takes air from (SC), has no area: no WALL that carries it (SC-SYSTEM = YES, "
                "SC = \"" +
                name +
                "\") gives SC-AREA above 0\nGive SC-AREA, the collector's area on the "
                "wall in m2, on each WALL that carries SOLAR-COLLECTOR \"" +
                name + "\"\n",
            true);
}
