// Debug dump of the component tree's names to the standard output.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "PROJECT.h"

namespace {

// One line: name, " Id: ", object index, the place in the list from 1 over
// the list's size, and any tail.
void NameLine(const RUVO &ruvo, const std::string &indent, const LUMBAObject &record,
              std::size_t place, std::size_t count, const std::string &tail = std::string()) {
  // The name is looked up in the store through the record's object index. The place comes in
  // counted from 0 and is printed from 1, so place 2 in a list of five shows as "3/5".
  std::cout << indent << ruvo.ObjectAt(record.ObjectIndex()).name << " Id: " << record.ObjectIndex()
            << "  " << place + 1 << "/" << count << tail << '\n';
}

// Works for a list of any record type that NameLine can take as a LUMBAObject; an empty list
// prints nothing.
template <typename Record>
void NameAll(const RUVO &ruvo, const std::string &indent, const std::vector<Record> &records) {
  for (std::size_t i = 0; i < records.size(); ++i)
    NameLine(ruvo, indent, records[i], i, records.size());
}

// Each record's line, then the lines of its children one step in.
template <typename Record, typename Child>
void NameAllWithChildren(const RUVO &ruvo, const std::vector<Record> &records,
                         std::vector<Child> Record::*children) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    NameLine(ruvo, "", records[i], i, records.size());
    NameAll(ruvo, "  ", records[i].*children);
  }
}

std::string BridgeCount(std::size_t bridges) { return "  TM: " + std::to_string(bridges); }

// Under each wall come its bridges, indented deeper than the windows that follow them. A window's
// bridges are only counted in its tail, not named, and doors get no line.
void NameWalls(const RUVO &ruvo, const std::vector<WALL> &walls) {
  for (std::size_t w = 0; w < walls.size(); ++w) {
    const WALL &wall = walls[w];
    NameLine(ruvo, "    ", wall, w, walls.size(), BridgeCount(wall.bridges.size()));
    NameAll(ruvo, "        ", wall.bridges);
    for (std::size_t i = 0; i < wall.windows.size(); ++i)
      NameLine(ruvo, "      ", wall.windows[i], i, wall.windows.size(),
               BridgeCount(wall.windows[i].bridges.size()));
  }
}

} // namespace

void PROJECT::Names() const {
  NameAll(ruvo, "", constructions);
  NameAll(ruvo, "", glasses);
  NameAll(ruvo, "", coldGenerators);
  NameAll(ruvo, "", recUsers);
  NameAllWithChildren(ruvo, dhwGenerators, &DHW_GENERATOR::solarSystems);
  NameAll(ruvo, "", pvSystems);
  NameAll(ruvo, "", windGenerators);
  NameAll(ruvo, "", solarCollectors);
  NameAll(ruvo, "", activities);
  NameAll(ruvo, "", chpGenerators);
  NameAllWithChildren(ruvo, meteredData, &METERED_DATA::meters);
  // Calling front() on an empty list is undefined, so a project with no GENERAL record skips the
  // measures.
  if (!generals.empty())
    NameAll(ruvo, "", generals.front().measures);
  // Systems, zones and walls are walked depth first, so a zone's lines stand under its own system.
  // The indent grows by two spaces a level.
  for (std::size_t h = 0; h < hvacs.size(); ++h) {
    NameLine(ruvo, "", hvacs[h], h, hvacs.size());
    for (std::size_t z = 0; z < hvacs[h].zones.size(); ++z) {
      NameLine(ruvo, "  ", hvacs[h].zones[z], z, hvacs[h].zones.size());
      NameWalls(ruvo, hvacs[h].zones[z].walls);
    }
  }
}
