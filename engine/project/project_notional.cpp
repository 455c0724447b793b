// The generated comparison buildings: the notional building of the rating and
// the 2017 reference building, each appended to a store of the project and
// written as an input file.
#include <cstddef>
#include <string>

#include "PROJECT.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "object_kinds.h"

namespace {

// Record `index` of a list, for the object the walk is at. The tree builder
// stops on an orphan, so a missing record means the store and the tree no
// longer match.
template <typename Records>
auto &RecordAt(Records &records, const std::size_t index, const BObject &object) {
  if (index >= records.size())
    FatalStop("\nERROR: " + object.classname + " \"" + object.name +
                  "\" has no component record to generate its notional object from\n",
              true);
  return records[index];
}

// The record of the last object of a parent kind met by the walk.
template <typename Records>
auto &LastMet(Records &records, const std::size_t met, const BObject &object) {
  return RecordAt(records, met == 0 ? records.size() : met - 1, object);
}

} // namespace

void PROJECT::Notional(const std::string &file, const std::string &definitions,
                       PROJECTDefaults &defaults, PROJECTTables &tables) {
  GenerateInto(ruvoNot, file, definitions, defaults, tables);
}

void PROJECT::Notional2017(const std::string &file, const std::string &definitions,
                           PROJECTDefaults &defaults, PROJECTTables &tables) {
  GenerateInto(ruvo2017, file, definitions, defaults, tables);
}

void PROJECT::GenerateInto(RUVO &target, const std::string &file, const std::string &definitions,
                           PROJECTDefaults &defaults, PROJECTTables &tables) {
  target.Init_NOT(definitions);
  const int notCase = ruvo.Vint(generalIndex, "NOT-CASE");

  generals.front().Notional(defaults, tables, ruvo, target);
  compliances.front().Notional(defaults, tables, ruvo, target);
  CONSTRUCTION::Notional(defaults, tables, ruvo, target, notCase);
  GLASS::Notional(defaults, tables, ruvo, target, notCase);

  // The walk repeats the tree builder's: each object stands for the record
  // that reading it made.
  std::size_t systems = 0;    // HVAC systems met
  std::size_t zones = 0;      // zones met since the last system
  std::size_t walls = 0;      // walls met since the last zone
  std::size_t generators = 0; // hot-water generators met
  int progress = 0;
  for (std::size_t p = 0; p < ruvo.objects.size(); ++p) {
    const BObject &object = ruvo.objects[p];
    const int position = static_cast<int>(p);
    switch (object.classindex) {
    case kKindHvac:
      RecordAt(hvacs, systems, object).Notional(defaults, tables, ruvo, target, position);
      ++systems;
      zones = 0;
      break;
    case kKindZone:
      RecordAt(LastMet(hvacs, systems, object).zones, zones, object)
          .Notional(defaults, tables, ruvo, target, position);
      ++zones;
      walls = 0;
      break;
    case kKindWall:
      RecordAt(LastMet(LastMet(hvacs, systems, object).zones, zones, object).walls, walls, object)
          .Notional(defaults, tables, ruvo, target);
      ++walls;
      break;
    case kKindDhwGenerator:
      RecordAt(dhwGenerators, generators, object)
          .Notional(defaults, tables, ruvo, target, position);
      ++generators;
      break;
    default:
      break;
    }
    if (++progress > 40) {
      SendLog(".");
      progress = 0;
    }
  }

  target.Write_INP(file);
}
