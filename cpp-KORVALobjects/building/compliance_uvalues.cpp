// Envelope U-value statistics of the compliance pass: for each class of
// envelope element its area-weighted average U-value, highest and lowest
// U-value (W/m2K), area (m2) and the elements that hold the extremes, for the
// whole building (position 0) and each of the nine orientations (1 to 9).
#include "compliance.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/fatal.h"
#include "records/code_ids.h"
#include "store/valuetext.h"

namespace {

constexpr int kPositions = kOrientations + 1; // 0 the whole building, then the orientation code ids
using PositionList = std::array<double, kPositions>;

constexpr double kHighestStart = 0; // a U-value of 0 or less is never a highest
constexpr double kLowestStart = 10; // a U-value of 10 or more is never a lowest

// What a class writes, each as the keyword stem + suffix.
enum Statistic : unsigned {
  kHighestIndex = 1u << 0, // "-MAX": store index of the first element of the highest U-value
  kLowestIndex = 1u << 1,  // "-MIN": the same for the lowest U-value
  kAverage = 1u << 2,      // "-U-AVE"
  kHighest = 1u << 3,      // "-U-MAX"
  kLowest = 1u << 4,       // "-U-MIN"
  kArea = 1u << 5,         // "-AREA"
};

// The keywords are written statistic by statistic in this order.
struct StatisticKeyword {
  Statistic statistic;
  const char *suffix;
};
constexpr StatisticKeyword kWriteOrder[] = {{kHighestIndex, "-MAX"}, {kLowestIndex, "-MIN"},
                                            {kAverage, "-U-AVE"},    {kHighest, "-U-MAX"},
                                            {kLowest, "-U-MIN"},     {kArea, "-AREA"}};

// The element classes, in the order in which their keywords are written.
enum ElementClass : int {
  kRoofs,
  kPitchedRoofs,
  kFlatRoofs,
  kWalls,
  kFloors,
  kWindows,
  kPersonnelDoors,
  kVehicleDoors,
  kHighUsageDoors,
  kSmokeVents, // no element is ever recorded here
  kWindowsAndRooflights,
  kRooflights,
  kBuilding,
  kRoofsWithRooflights, // highest from the roofs' U-VALUE-WALL/WIN
  kWallsWithWindows,    // highest from the walls' U-VALUE-WALL/WIN
  kClassCount
};

struct ClassDefinition {
  const char *stem;
  unsigned writes; // Statistic bits
};

constexpr unsigned kFull = kHighestIndex | kLowestIndex | kAverage | kHighest | kLowest | kArea;

constexpr ClassDefinition kClasses[kClassCount] = {
    {"ROOF", kFull},
    {"P-ROOF", kHighestIndex | kAverage | kHighest},
    {"F-ROOF", kHighestIndex | kAverage | kHighest},
    {"WALL", kFull},
    {"FLOOR", kFull},
    {"WINDOW", kAverage | kHighest | kArea},
    {"P-DOOR", kFull},
    {"V-DOOR", kFull},
    {"H-DOOR", kFull},
    {"S-VENT", kHighestIndex | kAverage | kHighest | kArea},
    {"WINROOF", kHighestIndex | kLowestIndex | kAverage | kHighest | kLowest},
    {"ROOFLIGHT", kAverage | kHighest},
    {"BUILD", kAverage},
    {"ROOF-WIN", kAverage | kHighest | kArea},
    {"WALL-WIN", kAverage | kHighest | kArea},
};

// The classes whose areas make up the building's area at each orientation.
constexpr ElementClass kBuildingMembers[] = {kWalls,        kRoofs,          kFloors,
                                             kWindows,      kRooflights,     kPersonnelDoors,
                                             kVehicleDoors, kHighUsageDoors, kSmokeVents};

struct ClassStatistics {
  PositionList area{};    // m2
  PositionList product{}; // sum of area x U-value, W/K; then the average, W/m2K
  PositionList highest{}; // W/m2K
  PositionList lowest{};  // W/m2K
  int highestAt = 0;      // store index
  int lowestAt = 0;
};

std::string ListText(const PositionList &list) {
  return NumberListText(std::vector<double>(list.begin(), list.end()));
}

// The statistics of one walk over the store.
class UValueStatistics {
public:
  UValueStatistics(const RUVO &store, int compliance);

  void Walk();
  void Finish();
  void Write(RUVO &store, int compliance) const;

private:
  void AddSurface(int surface);
  void AddWindow(int window);
  void AddDoor(int door);
  void Record(ElementClass kind, double area, double u, int position, int element);
  void AddToBuilding(double area, double u, int position);
  // Only elements that follow an HVAC system whose TYPE does not leave them out.
  bool Served() const;
  // Openings count only in an external wall.
  bool InExternalWall() const;
  // The orientation code id of the wall, 1 to 9; another id stops the run.
  int Position(int element, int wall) const;

  const RUVO &store_;
  std::array<ClassStatistics, kClassCount> classes_;
  int system_ = -1; // the last HVAC-SYSTEM object walked
  int wall_ = -1;   // the last WALL object walked
};

UValueStatistics::UValueStatistics(const RUVO &store, const int compliance) : store_(store) {
  for (int c = 0; c < kClassCount; ++c) {
    ClassStatistics &statistics = classes_[c];
    statistics.lowest.fill(kLowestStart);
    statistics.highest.fill(kHighestStart);
    const std::string stem = kClasses[c].stem;
    // The indexes keep the values they had until an element sets them.
    if (kClasses[c].writes & kHighestIndex)
      statistics.highestAt = store.Vint(compliance, stem + "-MAX");
    if (kClasses[c].writes & kLowestIndex)
      statistics.lowestAt = store.Vint(compliance, stem + "-MIN");
  }
}

void UValueStatistics::Walk() {
  for (std::size_t i = 0; i < store_.objects.size(); ++i) {
    const std::string &classname = store_.objects[i].classname;
    const int object = static_cast<int>(i);
    if (classname == "HVAC-SYSTEM")
      system_ = object;
    else if (classname == "WALL")
      AddSurface(object);
    else if (classname == "WINDOW")
      AddWindow(object);
    else if (classname == "DOOR")
      AddDoor(object);
  }
}

bool UValueStatistics::Served() const {
  return system_ >= 0 && store_.Vcodid(system_, "TYPE") != kTypeNoSystem;
}

bool UValueStatistics::InExternalWall() const {
  return wall_ >= 0 && store_.Vcodid(wall_, "TYPE") == kAdjacentOutside;
}

void UValueStatistics::AddSurface(const int surface) {
  if (!Served())
    return;
  // Every served surface counts in the building's whole area, classed or not.
  const double area = store_.Vnum(surface, "NET-AREA") * store_.Vnum(surface, "MULTIPLIER");
  classes_[kBuilding].area[0] += area;
  const double u = store_.Vnum(surface, "U-VALUE");
  wall_ = surface;
  const int type = store_.Vcodid(surface, "TYPE");
  if (type == kAdjacentConditioned || type == kAdjacentSameZone)
    return;
  const int kind = store_.Vcodid(surface, "TYPE-ENV");
  if (kind != kSurfaceWall && kind != kSurfaceRoof && kind != kSurfaceFloor)
    return;
  const int p = Position(surface, surface);
  if (kind == kSurfaceWall) {
    Record(kWalls, area, u, p, surface);
  } else if (kind == kSurfaceRoof) {
    Record(kRoofs, area, u, p, surface);
    const bool flat = store_.Vcodid(surface, "ROOF-PITCH") <= kLastFlatRoofPitch;
    Record(flat ? kFlatRoofs : kPitchedRoofs, area, u, p, surface);
  } else {
    Record(kFloors, area, u, p, surface);
  }
  classes_[kBuilding].product[p] += area * u;
  // Walls with their windows and roofs with their rooflights: the highest of
  // the surfaces' combined U-values.
  if (kind != kSurfaceFloor) {
    const double combined = store_.Vnum(surface, "U-VALUE-WALL/WIN");
    double &highest =
        classes_[kind == kSurfaceWall ? kWallsWithWindows : kRoofsWithRooflights].highest[p];
    highest = std::max(highest, combined);
  }
}

void UValueStatistics::AddWindow(const int window) {
  if (!Served() || store_.Vcodid(window, "DISP-WIND") != kOrdinaryWindow || !InExternalWall())
    return;
  const double area = store_.Vnum(window, "AREA") * store_.Vnum(window, "MULTIPLIER");
  // The glazing's U-value without the rooflight correction.
  const double u = store_.Vnum(window, "U-VALUE-VERT");
  const int kind = store_.Vcodid(wall_, "TYPE-ENV");
  if (kind != kSurfaceWall && kind != kSurfaceRoof)
    return; // a window in a floor counts nowhere
  const int p = Position(window, wall_);
  Record(kind == kSurfaceWall ? kWindows : kRooflights, area, u, p, window);
  Record(kWindowsAndRooflights, area, u, p, window);
  AddToBuilding(area, u, p);
}

// Doors count in any external surface: walls, roofs and floors.
void UValueStatistics::AddDoor(const int door) {
  if (!Served() || !InExternalWall())
    return;
  const double area = store_.Vnum(door, "AREA") * store_.Vnum(door, "MULTIPLIER");
  const double u = store_.Vnum(door, "U-VALUE");
  const int type = store_.Vcodid(door, "TYPE");
  if (type != kPersonnelDoor && type != kVehicleDoor && type != kHighUsageDoor)
    return;
  const int p = Position(door, wall_);
  Record(type == kPersonnelDoor ? kPersonnelDoors
                                : (type == kVehicleDoor ? kVehicleDoors : kHighUsageDoors),
         area, u, p, door);
  AddToBuilding(area, u, p);
}

void UValueStatistics::Record(const ElementClass kind, const double area, const double u,
                              const int p, const int element) {
  ClassStatistics &s = classes_[kind];
  s.area[p] += area;
  s.area[0] += area;
  s.product[p] += area * u;
  // The index names the first element that holds the class's extreme; position
  // 0 keeps its start value during the walk.
  if (u > s.highest[p]) {
    if (u > *std::max_element(s.highest.begin(), s.highest.end()))
      s.highestAt = element;
    s.highest[p] = u;
  }
  if (u < s.lowest[p]) {
    if (u < *std::min_element(s.lowest.begin(), s.lowest.end()))
      s.lowestAt = element;
    s.lowest[p] = u;
  }
}

void UValueStatistics::AddToBuilding(const double area, const double u, const int p) {
  classes_[kBuilding].area[0] += area;
  classes_[kBuilding].product[p] += area * u;
}

int UValueStatistics::Position(const int element, const int wall) const {
  const int id = store_.Vcodid(wall, "ORIENTATION");
  if (id >= 1 && id < kPositions)
    return id;
  const BObject &object = store_.ObjectAt(element);
  std::string where = object.classname + " \"" + object.name + "\"";
  if (wall != element)
    where += " in WALL \"" + store_.ObjectAt(wall).name + "\"";
  FatalStop("\n\nERROR: " + where + ": ORIENTATION code id " + std::to_string(id) +
                " is not an orientation 1 to 9 of the envelope U-value statistics\n",
            true);
}

void UValueStatistics::Finish() {
  for (ClassStatistics &s : classes_) {
    s.highest[0] = *std::max_element(s.highest.begin() + 1, s.highest.end());
    s.lowest[0] = *std::min_element(s.lowest.begin() + 1, s.lowest.end());
    s.product[0] = 0;
    for (int p = 1; p < kPositions; ++p)
      s.product[0] += s.product[p];
  }
  // The building's area by orientation from its classes; position 0 keeps the
  // walk's total, which also holds the surfaces in no class.
  ClassStatistics &building = classes_[kBuilding];
  for (int p = 1; p < kPositions; ++p) {
    building.area[p] = 0;
    for (const ElementClass member : kBuildingMembers)
      building.area[p] += classes_[member].area[p];
  }
  // The surfaces together with their openings.
  const auto combine = [this](const ElementClass into, const ElementClass a, const ElementClass b) {
    for (int p = 0; p < kPositions; ++p) {
      classes_[into].area[p] = classes_[a].area[p] + classes_[b].area[p];
      classes_[into].product[p] = classes_[a].product[p] + classes_[b].product[p];
    }
  };
  combine(kWallsWithWindows, kWalls, kWindows);
  combine(kRoofsWithRooflights, kRoofs, kRooflights);
  // Averages where there is area; elsewhere the sum (0 without elements).
  for (ClassStatistics &s : classes_)
    for (int p = 0; p < kPositions; ++p)
      if (s.area[p] != 0)
        s.product[p] /= s.area[p];
}

void UValueStatistics::Write(RUVO &store, const int compliance) const {
  for (const StatisticKeyword &keyword : kWriteOrder) {
    for (int c = 0; c < kClassCount; ++c) {
      if (!(kClasses[c].writes & keyword.statistic))
        continue;
      const ClassStatistics &s = classes_[c];
      std::string text;
      switch (keyword.statistic) {
      case kHighestIndex:
        text = std::to_string(s.highestAt);
        break;
      case kLowestIndex:
        text = std::to_string(s.lowestAt);
        break;
      case kAverage:
        text = ListText(s.product);
        break;
      case kHighest:
        text = ListText(s.highest);
        break;
      case kLowest:
        text = ListText(s.lowest);
        break;
      case kArea:
        text = ListText(s.area);
        break;
      }
      store.ModKey(compliance, kClasses[c].stem + std::string(keyword.suffix), text);
    }
  }
}

} // namespace

void COMPLIANCE::fU_VALUES_INF(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  UValueStatistics statistics(ruvo, ObjectIndex());
  statistics.Walk();
  statistics.Finish();
  statistics.Write(ruvo, ObjectIndex());
}
