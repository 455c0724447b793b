// Links of the solar air collectors to the walls that carry them and the
// zones they supply, written on each collector object before any collector
// is calculated. Every calculation starts the links afresh, so a second
// calculation of the same store gives the same links.
#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "PROJECT.h"
#include "common/fatal.h"
#include "common/truncint.h"
#include "monthly_values.h"
#include "platform/numtext.h"
#include "store/valuetext.h"
#include "zone/collector_of_zone.h"

namespace {

// A value as the store holds it once written: rounded to its number text.
// Sums built over several links round like the store's own read-back.
double AsStored(const double value) { return ParseNumber(NumberText(value)); }

[[noreturn]] void LinkStop(const BObject &object, const std::string &what) {
  FatalStop("\nERROR: " + object.classname + " \"" + object.name + "\" " + what + "\n", true);
}

// Position in the project's collector list of the collector object with this
// name (the last of equal names, as reference resolution takes); -1 if none.
int CollectorNamed(const PROJECT &project, const std::string &name) {
  int found = -1;
  for (std::size_t i = 0; i < project.solarCollectors.size(); ++i)
    if (project.ruvo.ObjectAt(project.solarCollectors[i].ObjectIndex()).name == name)
      found = static_cast<int>(i);
  return found;
}

// The walls linked to one collector, one entry per wall in visiting order.
struct WallLinks {
  std::vector<double> wallIds;
  std::vector<double> inwallAreas; // m2, times the wall's and its zone's multiplier
  std::vector<double> wallAreas;   // m2, gross, with the same multipliers
  std::vector<double> orientations;
  std::vector<double> inclinations;
};

// The zones linked to one collector.
struct ZoneLinks {
  int count = 0;
  double supply = 0;                           // sum of the supply shares
  std::array<double, kMonths> weightedPoint{}; // sum of heating set point (C) x share
};

// Inclination class of a surface: 1 below 15 degrees, one more per 15 degrees.
double InclinationClass(const double pitch) { return std::floor(pitch / 15) + 1; }

// The collector that a wall names in SC; a name that is no collector ends the run.
int CollectorOfWall(const PROJECT &project, const int wall) {
  const std::string name = project.ruvo.Vref(wall, "SC");
  const int collector = CollectorNamed(project, name);
  if (collector < 0)
    LinkStop(project.ruvo.ObjectAt(wall),
             "carries a solar air collector (SC-SYSTEM = YES), but its SC \"" + name +
                 "\" names no SOLAR-COLLECTOR");
  return collector;
}

void WriteWallLinks(RUVO &ruvo, const int collector, const WallLinks &links) {
  const std::size_t n = links.wallIds.size();
  ruvo.ModKeyNumber(collector, "WALL-N", static_cast<double>(n));
  if (n == 0)
    return;
  ruvo.ModKeyNumbers(collector, "WALL-ID", links.wallIds);
  ruvo.ModKeyNumbers(collector, "INWALL-AREA", links.inwallAreas);
  ruvo.ModKeyNumbers(collector, "WALL-AREA", links.wallAreas);
  ruvo.ModKeyNumbers(collector, "ORIENTATION", links.orientations);
  ruvo.ModKeyNumbers(collector, "INCLINATION", links.inclinations);
}

// The zone's twelve monthly heating set points; fewer end the run.
std::array<double, kMonths> HeatSetPoints(const RUVO &ruvo, const int zone,
                                          const std::deque<double> &values) {
  if (values.size() < kMonths)
    LinkStop(ruvo.ObjectAt(zone), "takes air from solar air collectors, but its HEAT-SET-POINT "
                                  "holds " +
                                      std::to_string(values.size()) + " values, not 12");
  std::array<double, kMonths> months{};
  for (std::size_t m = 0; m < kMonths; ++m)
    months[m] = values[m];
  return months;
}

// The set points held by a collector that no zone links: missing months read 0.
std::array<double, kMonths> HeldSetPoints(const RUVO &ruvo, const int collector) {
  const std::deque<double> held = ruvo.Vlnum(collector, "ZONE-SET-POINT");
  std::array<double, kMonths> months{};
  for (std::size_t m = 0; m < kMonths && m < held.size(); ++m)
    months[m] = held[m];
  return months;
}

// ZONE-N, ZONE-SUPPLY and the supply-weighted mean set point of each month.
void WriteZoneLinks(RUVO &ruvo, const int collector, const ZoneLinks &links) {
  std::array<double, kMonths> setPoint =
      links.count > 0 ? links.weightedPoint : HeldSetPoints(ruvo, collector);
  if (links.supply > 0)
    for (double &value : setPoint)
      value /= links.supply;
  ruvo.ModKeyNumber(collector, "ZONE-N", links.count);
  ruvo.ModKeyNumber(collector, "ZONE-SUPPLY", links.supply);
  ruvo.ModKeyNumbers(collector, "ZONE-SET-POINT", setPoint);
}

} // namespace

void PROJECT::fSC_WALL_connection(PROJECTDefaults &, PROJECTTables &) {
  std::vector<WallLinks> links(solarCollectors.size());
  for (const HVAC &hvac : hvacs)
    for (const ZONE &zone : hvac.zones)
      for (const WALL &wall : zone.walls) {
        const int w = wall.ObjectIndex();
        if (ruvo.Vcod(w, "SC-SYSTEM") != "YES")
          continue;
        WallLinks &collector = links[static_cast<std::size_t>(CollectorOfWall(*this, w))];
        const double inclination = InclinationClass(ruvo.Vnum(w, "PITCH"));
        const double scArea = ruvo.Vnum(w, "SC-AREA");
        const double netArea = ruvo.Vnum(w, "NET-AREA");
        const double onWall = netArea > scArea ? scArea : netArea; // m2
        const double multiplier =
            ruvo.Vnum(w, "MULTIPLIER") * ruvo.Vnum(zone.ObjectIndex(), "MULTIPLIER");
        collector.wallIds.push_back(w);
        collector.inwallAreas.push_back(onWall * multiplier);
        collector.wallAreas.push_back(ruvo.Vnum(w, "AREA") * multiplier);
        collector.orientations.push_back(ruvo.Vcodid(w, "ORIENTATION"));
        collector.inclinations.push_back(TruncateToInt(inclination));
      }
  for (std::size_t i = 0; i < solarCollectors.size(); ++i)
    WriteWallLinks(ruvo, solarCollectors[i].ObjectIndex(), links[i]);
}

void PROJECT::fSC_ZONE_connection(PROJECTDefaults &, PROJECTTables &) {
  std::vector<ZoneLinks> links(solarCollectors.size());
  for (const HVAC &hvac : hvacs)
    for (const ZONE &zone : hvac.zones) {
      const int z = zone.ObjectIndex();
      const std::deque<double> heatSetPoint = ruvo.Vlnum(z, "HEAT-SET-POINT");
      if (ruvo.Vcod(z, "SC-SYSTEM") != "YES")
        continue;
      const std::deque<std::string> names = CollectorNamesOfZone(ruvo, z);
      const std::deque<double> supplies = ruvo.Vlnum(z, "SC-SUPPLY");
      if (names.empty())
        continue;
      if (supplies.size() < names.size())
        LinkStop(ruvo.ObjectAt(z), "lists " + std::to_string(names.size()) +
                                       " solar air collectors in SC, but only " +
                                       std::to_string(supplies.size()) + " values in SC-SUPPLY");
      const std::array<double, kMonths> months = HeatSetPoints(ruvo, z, heatSetPoint);
      for (std::size_t j = 0; j < names.size(); ++j) {
        CollectorOfZone(ruvo, z, names[j]); // a name that is no collector ends the run
        const int c = CollectorNamed(*this, names[j]);
        const double share = supplies[j];
        ZoneLinks &collector = links[static_cast<std::size_t>(c)];
        ++collector.count;
        collector.supply = AsStored(collector.supply + share);
        for (std::size_t m = 0; m < kMonths; ++m)
          collector.weightedPoint[m] = AsStored(collector.weightedPoint[m] + months[m] * share);
      }
    }
  for (std::size_t i = 0; i < solarCollectors.size(); ++i)
    WriteZoneLinks(ruvo, solarCollectors[i].ObjectIndex(), links[i]);
}
