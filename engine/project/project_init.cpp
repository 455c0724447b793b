// Reading a project: the input store and the tree of component records.
#include <cstddef>
#include <string>
#include <utility>

#include "PROJECT.h"
#include "building/given_address.h"
#include "common/fatal.h"
#include "common/refusals.h"
#include "common/runlog.h"
#include "input_plausibility.h"
#include "object_kinds.h"
#include "plant_bounds.h"
#include "platform/programend.h"
#include "records/code_ids.h"
#include "renewable_bounds.h"
#include "services_bounds.h"
#include "store/objectcount.h"

namespace {

// The libraries handed to the set-up calls of the records.
struct SetupLibraries {
  PROJECTDefaults &defaults;
  PROJECTTables &tables;
  // Used by the set-up of zones and activities, and for the check of an activity's library id.
  PROJECTTables &activity;
  // During the walk, this and the guide go to the HVAC set-up only.
  PROJECTDefaults &unloaded;
  PROJECTTables &guide;
};

// Builds the component tree of a project from its store, one object at a
// time in input order. A child is attached to the last record of its parent
// kind made so far; a child with no such record ends the run.
class TreeBuilder {
public:
  // The libraries and both strings are kept as references, not copies, so the caller's objects
  // must outlive the builder.
  TreeBuilder(PROJECT &project, const SetupLibraries &libraries,
              const std::string &coolSetPointMode, const std::string &runKind)
      : project_(project), ruvo_(project.ruvo), libraries_(libraries),
        coolSetPointMode_(coolSetPointMode), runKind_(runKind) {}

  // Must be called in ascending object order, because the parent of a child is found purely from
  // what was added before it.
  void Add(int object);

private:
  // Makes a record that knows its place but is in no list yet. The ordinal counts from 0: callers
  // pass the list's size before appending, so the third record gets 2. The GENERAL and COMPLIANCE
  // positions are those met so far, and stay -1 for a record read ahead of them.
  template <typename Record> Record NewRecord(int object, std::size_t ordinal) const {
    Record record;
    record.pos[kObject] = object;
    record.pos[kOrdinal] = static_cast<int>(ordinal);
    record.pos[kGeneral] = lastGeneral_;
    record.pos[kCompliance] = lastCompliance_;
    return record;
  }
  // A record under a parent record: positions 2 and 5 from the parent.
  template <typename Record, typename Parent>
  Record NewChild(int object, const Parent &parent, std::size_t ordinal) const {
    // The parent's index and ordinal are copied as numbers, not kept as a pointer, so they still
    // hold when a growing list moves its records.
    Record record = NewRecord<Record>(object, ordinal);
    record.pos[kParent] = parent.ObjectIndex();
    record.pos[kParentOrdinal] = parent.Ordinal();
    return record;
  }
  // For kinds that hang directly on the project and need no set-up call while the tree is built.
  template <typename Record> void AppendToProject(std::vector<Record> &list, int object) {
    list.push_back(NewRecord<Record>(object, list.size()));
  }

  void AddHvac(int object);
  void AddZone(int object);
  void AddWall(int object);
  void AddWindow(int object);
  void AddDoor(int object);
  void AddWallBridge(int object);
  void AddWindowBridge(int object);
  void AddDoorBridge(int object);
  void AddFan(int object);
  void AddDhwGenerator(int object);
  void AddSolarSystem(int object);
  void AddGeneral(int object);
  void AddCompliance(int object);
  void AddChpGenerator(int object);
  void AddActivity(int object);
  void AddMeteredData(int object);
  void AddMeter(int object);
  void AddImprovementMeasure(int object);

  HVAC &CurrentHvac(int object) const;
  ZONE &CurrentZone(int object) const;
  WALL &CurrentWall(int object) const;
  bool TakesChild(const WALL &wall, bool bridge) const;
  void WarnNotExternal(const char *label, int object, const WALL &wall) const;
  // Does not return, which lets callers go straight on to back() after the check without an else
  // branch.
  [[noreturn]] void NoParent(int object, ObjectKind parent) const;

  PROJECT &project_;
  RUVO &ruvo_;
  const SetupLibraries &libraries_;
  const std::string &coolSetPointMode_;
  const std::string &runKind_;
  // Object index of the latest GENERAL, and below it of the latest COMPLIANCE; -1 means none has
  // been read yet.
  int lastGeneral_ = -1;
  int lastCompliance_ = -1;
};

// The class index of the stored object picks the record type. Openings and bridges may still be
// turned away by their wall, in which case the object stays in the store without a record.
void TreeBuilder::Add(const int object) {
  switch (ruvo_.ObjectAt(object).classindex) {
  case kKindHvac:
    return AddHvac(object);
  case kKindConstruction:
    return AppendToProject(project_.constructions, object);
  case kKindGlass:
    return AppendToProject(project_.glasses, object);
  case kKindWall:
    return AddWall(object);
  case kKindWallBridge:
    return AddWallBridge(object);
  case kKindWindow:
    return AddWindow(object);
  case kKindWindowBridge:
    return AddWindowBridge(object);
  case kKindZone:
    return AddZone(object);
  case kKindFan:
    return AddFan(object);
  case kKindColdGenerator:
    return AppendToProject(project_.coldGenerators, object);
  case kKindDhwGenerator:
    return AddDhwGenerator(object);
  case kKindSolarSystem:
    return AddSolarSystem(object);
  case kKindPhotovoltaic:
    return AppendToProject(project_.pvSystems, object);
  case kKindGeneral:
    return AddGeneral(object);
  case kKindCompliance:
    return AddCompliance(object);
  case kKindDoor:
    return AddDoor(object);
  case kKindDoorBridge:
    return AddDoorBridge(object);
  case kKindChpGenerator:
    return AddChpGenerator(object);
  case kKindWindGenerator:
    return AppendToProject(project_.windGenerators, object);
  case kKindRecUser:
    return AppendToProject(project_.recUsers, object);
  case kKindSolarCollector:
    return AppendToProject(project_.solarCollectors, object);
  case kKindActivity:
    return AddActivity(object);
  case kKindMeteredData:
    return AddMeteredData(object);
  case kKindMeter:
    return AddMeter(object);
  case kKindImprovementMeasure:
    return AddImprovementMeasure(object);
  default:
    return; // kinds without a record stay in the store only
  }
}

// The record is set up completely before it is moved into the list. From then on it is the system
// that following zones attach to.
void TreeBuilder::AddHvac(const int object) {
  HVAC record = NewRecord<HVAC>(object, project_.hvacs.size());
  record.bivalentPending = true;
  record.Init(libraries_.defaults, libraries_.tables, ruvo_, libraries_.unloaded, libraries_.guide);
  project_.hvacs.push_back(std::move(record));
}

// The ordinal counts within the system, so the first zone of each HVAC has ordinal 0.
void TreeBuilder::AddZone(const int object) {
  HVAC &hvac = CurrentHvac(object);
  ZONE record = NewChild<ZONE>(object, hvac, hvac.zones.size());
  record.Init(libraries_.defaults, libraries_.tables, libraries_.activity, ruvo_);
  hvac.zones.push_back(std::move(record));
}

void TreeBuilder::AddWall(const int object) {
  ZONE &zone = CurrentZone(object);
  WALL record = NewChild<WALL>(object, zone, zone.walls.size());
  // The zone's own parent is the HVAC, so a wall can name its system without a search through the
  // tree.
  record.pos[kGrandparent] = zone.ParentIndex();
  record.Init(libraries_.defaults, libraries_.tables, ruvo_);
  zone.walls.push_back(std::move(record));
}

void TreeBuilder::AddWindow(const int object) {
  WALL &wall = CurrentWall(object);
  // The wall's type is tested before a record is made, so a refused window takes no ordinal and
  // the next accepted one follows on without a gap.
  if (!TakesChild(wall, false))
    return WarnNotExternal("WINDOW", object, wall);
  WINDOW record = NewChild<WINDOW>(object, wall, wall.windows.size());
  record.pos[kGrandparent] = wall.ParentIndex();
  record.pos[kGreatGrandparent] = wall.GrandparentIndex();
  record.Init(libraries_.defaults, libraries_.tables, ruvo_);
  wall.windows.push_back(std::move(record));
}

void TreeBuilder::AddDoor(const int object) {
  WALL &wall = CurrentWall(object);
  if (!TakesChild(wall, false))
    return WarnNotExternal("DOOR", object, wall);
  DOOR record = NewChild<DOOR>(object, wall, wall.doors.size());
  record.pos[kGrandparent] = wall.ParentIndex();
  // The chain runs wall, zone, HVAC: the wall's grandparent is the door's great-grandparent.
  record.pos[kGreatGrandparent] = wall.GrandparentIndex();
  wall.doors.push_back(std::move(record));
}

void TreeBuilder::AddWallBridge(const int object) {
  WALL &wall = CurrentWall(object);
  if (!TakesChild(wall, true))
    return WarnNotExternal("WALL-TM-BRIDGE", object, wall);
  TM_BRIDGE record = NewChild<TM_BRIDGE>(object, wall, wall.bridges.size());
  // For a bridge of the wall itself the grandparent is the zone. For a bridge of a window or door
  // it is the wall, since the opening comes in between.
  record.pos[kGrandparent] = wall.ParentIndex();
  wall.bridges.push_back(record);
}

void TreeBuilder::AddWindowBridge(const int object) {
  WALL &wall = CurrentWall(object);
  if (!TakesChild(wall, true))
    return WarnNotExternal("WINDOW-TM-BRIDGE", object, wall);
  // A wall that accepts bridges may still have no window, and back() on an empty list is
  // undefined, so the run stops here first.
  if (wall.windows.empty())
    NoParent(object, kKindWindow);
  WINDOW &window = wall.windows.back();
  TM_BRIDGE record = NewChild<TM_BRIDGE>(object, window, window.bridges.size());
  record.pos[kGrandparent] = wall.ObjectIndex();
  window.bridges.push_back(record);
}

// Works like AddWindowBridge, with the wall's last door as the parent.
void TreeBuilder::AddDoorBridge(const int object) {
  WALL &wall = CurrentWall(object);
  if (!TakesChild(wall, true))
    return WarnNotExternal("DOOR-TM-BRIDGE", object, wall);
  if (wall.doors.empty())
    NoParent(object, kKindDoor);
  DOOR &door = wall.doors.back();
  TM_BRIDGE record = NewChild<TM_BRIDGE>(object, door, door.bridges.size());
  record.pos[kGrandparent] = wall.ObjectIndex();
  door.bridges.push_back(record);
}

// Fans belong to the latest zone, whatever walls or openings were read since that zone.
void TreeBuilder::AddFan(const int object) {
  ZONE &zone = CurrentZone(object);
  FAN record = NewChild<FAN>(object, zone, zone.fans.size());
  zone.fans.push_back(record);
}

void TreeBuilder::AddDhwGenerator(const int object) {
  DHW_GENERATOR record = NewRecord<DHW_GENERATOR>(object, project_.dhwGenerators.size());
  record.Init(libraries_.defaults, libraries_.tables, ruvo_);
  project_.dhwGenerators.push_back(std::move(record));
}

void TreeBuilder::AddSolarSystem(const int object) {
  if (project_.dhwGenerators.empty())
    NoParent(object, kKindDhwGenerator);
  DHW_GENERATOR &generator = project_.dhwGenerators.back();
  SES record = NewChild<SES>(object, generator, generator.solarSystems.size());
  generator.solarSystems.push_back(record);
}

void TreeBuilder::AddGeneral(const int object) {
  GENERAL record = NewRecord<GENERAL>(object, project_.generals.size());
  // NewRecord filled this position with the GENERAL met before, or -1; a GENERAL must point to
  // itself. The two lines after it make the same index known to later records and to the project.
  record.pos[kGeneral] = object;
  lastGeneral_ = object;
  project_.generalIndex = object;
  // A run kind marks a generated building and is written to the store as its type. An empty one
  // leaves the input's value alone.
  if (!runKind_.empty())
    ruvo_.ModKey(object, "NOT-TYPE", runKind_);
  project_.generals.push_back(std::move(record));
  if (!coolSetPointMode_.empty())
    project_.SetCoolSetPointMode(coolSetPointMode_);
}

// Records read after this one carry its index through lastCompliance_. The key table is
// initialised before the record's own set-up.
void TreeBuilder::AddCompliance(const int object) {
  COMPLIANCE record = NewRecord<COMPLIANCE>(object, project_.compliances.size());
  record.pos[kCompliance] = 0;
  lastCompliance_ = object;
  project_.complianceIndex = object;
  record.keys.Init();
  record.Init(libraries_.tables, ruvo_);
  project_.compliances.push_back(std::move(record));
}

void TreeBuilder::AddChpGenerator(const int object) {
  CHP_GENERATOR record = NewRecord<CHP_GENERATOR>(object, project_.chpGenerators.size());
  record.Init(ruvo_);
  project_.chpGenerators.push_back(record);
}

void TreeBuilder::AddActivity(const int object) {
  ACTIVITY record = NewRecord<ACTIVITY>(object, project_.activities.size());
  // The id is checked ahead of Init, which is handed the same activity library. Generated
  // buildings skip the check.
  if (runKind_.empty()) // the user's id, checked where it is given
    record.RequireLibraryId(libraries_.activity, ruvo_);
  record.Init(libraries_.defaults, libraries_.tables, libraries_.activity, ruvo_);
  project_.activities.push_back(record);
}

void TreeBuilder::AddMeteredData(const int object) {
  METERED_DATA record = NewRecord<METERED_DATA>(object, project_.meteredData.size());
  record.Init(libraries_.defaults, libraries_.tables, ruvo_);
  project_.meteredData.push_back(std::move(record));
}

void TreeBuilder::AddMeter(const int object) {
  if (project_.meteredData.empty())
    NoParent(object, kKindMeteredData);
  METERED_DATA &data = project_.meteredData.back();
  METER record = NewChild<METER>(object, data, data.meters.size());
  data.meters.push_back(record);
}

void TreeBuilder::AddImprovementMeasure(const int object) {
  if (project_.generals.empty())
    NoParent(object, kKindGeneral);
  GENERAL &general = project_.generals.back();
  // Built with NewRecord rather than NewChild, so the two parent positions are filled by hand
  // below. The ordinal counts within the GENERAL's own list of measures.
  IMPROVEMENT_MEASURE record = NewRecord<IMPROVEMENT_MEASURE>(object, general.measures.size());
  record.pos[kParent] = project_.generalIndex;
  record.pos[kParentOrdinal] = general.Ordinal();
  general.measures.push_back(record);
}

HVAC &TreeBuilder::CurrentHvac(const int object) const {
  if (project_.hvacs.empty())
    NoParent(object, kKindHvac);
  return project_.hvacs.back();
}

// Only the last system is looked at. With HVAC A, a zone, then HVAC B and a wall, the wall stops
// the run instead of landing in A's zone.
ZONE &TreeBuilder::CurrentZone(const int object) const {
  if (project_.hvacs.empty() || project_.hvacs.back().zones.empty())
    NoParent(object, kKindZone);
  return project_.hvacs.back().zones.back();
}

// A new zone starts with no walls, so an opening read right after it stops the run and does not
// fall back to the previous zone's wall.
WALL &TreeBuilder::CurrentWall(const int object) const {
  ZONE &zone = CurrentZone(object);
  if (zone.walls.empty())
    NoParent(object, kKindWall);
  return zone.walls.back();
}

// Openings belong to external walls only; bridges also to walls on the ground.
bool TreeBuilder::TakesChild(const WALL &wall, const bool bridge) const {
  const int type = ruvo_.Vcodid(wall.ObjectIndex(), "TYPE");
  // For example, a wall on the ground refuses a window but takes a thermal bridge, while a wall of
  // any type other than these two takes neither.
  return type == kAdjacentOutside || (bridge && type == kAdjacentGround);
}

// Reports the refusal and lets the run go on. The label does double duty: it is printed, and the
// word BRIDGE in it decides which wall types the text names as allowed. A new label for a bridge
// kind must therefore contain that word.
void TreeBuilder::WarnNotExternal(const char *label, const int object, const WALL &wall) const {
  const std::string warning = std::string("WARNING: Attempt to add ") + label + " " +
                              ruvo_.ObjectAt(object).name + " to non-external envelope " +
                              ruvo_.ObjectAt(wall.ObjectIndex()).name;
  SendLog("\n" + warning);
  // The listing and the error file count what the calculation leaves out.
  const bool bridge = std::string(label).find("BRIDGE") != std::string::npos;
  ruvo_.AddListedWarning(warning + ": it is left out of the calculation. Only a WALL of TYPE " +
                         (bridge ? "EXTERNAL or Underground" : "EXTERNAL") + " takes a " + label +
                         "; this WALL has TYPE " + ruvo_.Vcod(wall.ObjectIndex(), "TYPE") + ".");
}

void TreeBuilder::NoParent(const int object, const ObjectKind parent) const {
  const BObject &child = ruvo_.ObjectAt(object);
  // Kinds count from 1 and the class list from 0, so kind 3 is read at place 2. A kind of 0 would
  // wrap to a huge unsigned value, fail the range test below and give the plain word "parent".
  const std::size_t parentClass = static_cast<std::size_t>(parent) - 1;
  const std::string parentWord =
      parentClass < ruvo_.classes.size() ? ruvo_.classes[parentClass].name : "parent";
  FatalStop("\nERROR: " + child.classname + " \"" + child.name + "\" has no " + parentWord +
                " before it to belong to\n",
            true);
}

// The steps after the walk need a GENERAL and a COMPLIANCE object.
void RequireTopRecords(const PROJECT &project) {
  // Later steps call front() on both lists without asking again, so an empty one has to end the
  // run here.
  if (project.generals.empty())
    FatalStop("\n" + MissingObjectStopText("GENERAL", project.ruvo.inpfile) + "\n", true);
  if (project.compliances.empty())
    FatalStop("\n" + MissingObjectStopText("COMPLIANCE", project.ruvo.inpfile) + "\n", true);
}

} // namespace

void PROJECT::Init(const std::string &definitions, const std::string &input, const int platform,
                   PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                   PROJECTDefaults &unloaded, PROJECTTables &guide,
                   const std::string &coolSetPointMode) {
  // The empty run kind means a building given by the user, which turns on the input checks in the
  // full version below.
  Init(definitions, input, platform, defaults, tables, activity, unloaded, guide, coolSetPointMode,
       std::string());
}

// Order matters throughout: the store is read, given values are checked, the tree is built, and
// only then are GENERAL, COMPLIANCE and the fuels set up. An empty runKind selects the checks and
// warnings meant for a user's input; any other value skips them and is stored in GENERAL.
void PROJECT::Init(const std::string &definitions, const std::string &input, int /*platform*/,
                   PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                   PROJECTDefaults &unloaded, PROJECTTables &guide,
                   const std::string &coolSetPointMode, const std::string &runKind) {
  // Starting from a fresh object keeps keys of an earlier Init out of this one.
  zulkeys = ZULKEYS();
  zulkeys.Init();

  SendLog("\n-Initializing RUVO construction... ");
  // The store takes the input first and the definitions second, the reverse of this method's own
  // order; both are strings, so a swap would still compile.
  ruvo.Init(input, definitions);
  if (!ruvo.IsOriginal())
    FatalStop("\nERROR: KORVALIE Matrix is corrupted. Please reinstall KORVALIE \n", false);
  ruvo.ReleaseInput(); // the listing is written: nothing reads the input lines again
  SendLog("+OK\nCreating KORVAL Objects...");

  if (runKind.empty()) { // the values as the user gave them, before the set-up changes them
    CheckPlantBounds(ruvo, defaults, tables);
    CheckRenewableBounds(ruvo, defaults, tables);
  }
  const SetupLibraries libraries{defaults, tables, activity, unloaded, guide};
  // The builder refers to the local libraries above, so both must live until the walk is over.
  TreeBuilder builder(*this, libraries, coolSetPointMode, runKind);
  int progress = 0;
  for (std::size_t object = 0; object < ruvo.objects.size(); ++object) {
    builder.Add(static_cast<int>(object));
    // A dot is logged at every 41st object, when the counter passes 40 and restarts: 100 objects
    // give two dots, at the 41st and the 82nd.
    if (++progress > 40) {
      SendLog(".");
      progress = 0;
    }
  }
  RequireTopRecords(*this);
  if (runKind.empty()) { // a user's building, not one the engine generated
    CheckServicesBounds(ruvo, tables);
    CheckUsersBuilding(ruvo, ServedFloorArea());
    for (const WIND_GENERATOR &turbine : windGenerators)
      turbine.WarnBeyondRating(defaults, tables, ruvo);
  }
  // Every refusal of the reading, listed at once, before anything is set up.
  StopOnRecordedRefusals();

  // GENERAL may have been read ahead of COMPLIANCE and then still holds -1 here. The walk is over,
  // so the index is now known.
  generals.front().pos[kCompliance] = complianceIndex;
  if (runKind.empty()) {
    WarnGivenAddressOverwritten(ruvo, generals.front().ObjectIndex());
    for (const ACTIVITY &record : activities)
      record.WarnUnappliedUserValues(ruvo);
  }
  generals.front().Init(tables, ruvo);
  // This record already had the same call when it was read; this one comes after the whole input
  // is in the tree and GENERAL is set up.
  compliances.front().Init(tables, ruvo);
  if (ruvo.Vcodid(complianceIndex, "EPC-TYPE") != kNoCertificate)
    Create_RecProject();
  SendLog(" OK\n");

  SetUpFuels(defaults, tables, unloaded, guide);
  // What the set-up left out or replaced, in the listing and the error file.
  ruvo.ListLateFindings();
  // And those the set-up's own checks found.
  StopOnRecordedRefusals();

  // Written last, so the file holds the values as the set-up left them. The program then ends
  // through ExitProgram with code 1, and no calculation follows.
  if (writeProcessedModel) {
    ruvo.Write_INP_MOD(processedModelFile);
    ExitProgram(1);
  }
}
