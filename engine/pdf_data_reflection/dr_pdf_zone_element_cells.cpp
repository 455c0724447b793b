// The cell texts of the zone page's envelope, window and door tables.
#include "dr_pdf_report.h"
#include "dr_pdf_zone_cells.h"
#include "records/code_ids.h"

namespace {

// Turns one wall, window or door into the texts of one table column, in row order. The three
// builders read the object's values from the store and pass codes through the small text choosers,
// which depend on their arguments alone. Windows and doors also take the index of their wall, used
// only to show its name. Long names are cut to the lengths below.
constexpr std::size_t kNameLength = 23;
constexpr std::size_t kWallNameLength = 27;
constexpr std::size_t kConstructionLength = 25;
constexpr double kFlatRoofPitch = 10; // degrees, the steepest flat roof

// "(multiplier) name", the name cut.
std::string MultipliedName(const RUVO &ruvo, int object) {
  // Only the name is cut, so the whole text can exceed kNameLength. Multiplier "2" and name "North
  // wall" give "(2) North wall".
  return "(" + ruvo.Vtext(object, "MULTIPLIER") + ") " +
         DrCutName(ruvo.ObjectAt(object).name, kNameLength);
}

std::string WallName(const RUVO &ruvo, int wall) {
  return DrCutName(ruvo.ObjectAt(wall).name, kWallNameLength);
}

} // namespace

std::string DrSurfaceText(const std::string &typeEnv, const double pitch) {
  if (typeEnv != kSurfaceRoof.word)
    return typeEnv;
  // The limit itself counts as flat: a pitch of 10 gives "Flat roof", 10.5 gives "Pitched roof".
  return pitch <= kFlatRoofPitch ? "Flat roof" : "Pitched roof";
}

std::string DrAdjacentSpaceText(const int id, const std::string &word) {
  // These two show the stored code word; the other five known ids get a wording of their own.
  if (id == kAdjacentOutside.id || id == kAdjacentGround.id)
    return word;
  if (id == kAdjacentStronglyVentilated.id)
    return "Strongly ventilated";
  if (id == kAdjacentUnconditionedOutside.id)
    return "Unconditioned (ext)";
  if (id == kAdjacentConditioned.id)
    return "Conditioned";
  if (id == kAdjacentSameZone.id)
    return "Same";
  if (id == kAdjacentUnconditionedInside.id)
    return "Unconditioned (int)";
  return "";
}

std::string DrDoorTypeText(const int id) {
  if (id == kPersonnelDoor.id)
    return "Personnel";
  if (id == kVehicleDoor.id)
    return "Vehicle access";
  // This is the fallback for every id other than the two above, an unknown one included.
  return "High usage entrance";
}

std::vector<std::string> DrEnvelopeCells(const RUVO &ruvo, const int wall) {
  const int w = wall;
  // The pitch is read for every wall, but DrSurfaceText uses it for roofs only.
  return {MultipliedName(ruvo, w),
          DrSurfaceText(ruvo.Vtext(w, kSurfaceRoof.keyword), ruvo.Vnum(w, "PITCH")),
          ruvo.Vtext(w, "AREA"),
          ruvo.Vtext(w, "ORIENTATION"),
          DrAdjacentSpaceText(ruvo.Vcodid(w, kAdjacentOutside.keyword),
                              ruvo.Vcod(w, kAdjacentOutside.keyword)),
          DrCutName(ruvo.Vtext(w, "CONSTRUCTION"), kConstructionLength)};
}

std::vector<std::string> DrWindowCells(const RUVO &ruvo, const int window, const int wall) {
  const int g = window;
  std::vector<std::string> cells;
  cells.push_back(MultipliedName(ruvo, g));
  cells.push_back(WallName(ruvo, wall));
  // Any word but the ordinary one marks the window as display, so an area of "12.5" reads "12.5
  // (Display)".
  const bool display = ruvo.Vcod(g, kOrdinaryWindow.keyword) != kOrdinaryWindow.word;
  cells.push_back(ruvo.Vtext(g, "AREA") + (display ? "   (Display)" : ""));
  cells.push_back(DrCutName(ruvo.Vtext(g, "GLASS"), kConstructionLength));
  cells.push_back(ruvo.Vtext(g, kShadingNone.keyword));
  // Colour and translucency have a meaning only with shading; the shading factor below is shown
  // either way.
  const bool shaded = ruvo.Vcodid(g, kShadingNone.keyword) != kShadingNone.id;
  cells.push_back(shaded ? ruvo.Vtext(g, "SHADING-COLOUR") : "-");
  cells.push_back(shaded ? ruvo.Vtext(g, "SHADING-TRANSLUCENCY") : "-");
  cells.push_back(ruvo.Vtext(g, "SHADING-FACTOR"));
  cells.push_back(ruvo.Vtext(g, "FRAME-FACTOR") + " / " + ruvo.Vtext(g, "ASPECT-RATIO"));
  return cells;
}

std::vector<std::string> DrDoorCells(const RUVO &ruvo, const int door, const int wall) {
  return {MultipliedName(ruvo, door), WallName(ruvo, wall), ruvo.Vtext(door, "AREA"),
          DrDoorTypeText(ruvo.Vcodid(door, kPersonnelDoor.keyword)),
          DrCutName(ruvo.Vtext(door, "CONSTRUCTION"), kConstructionLength)};
}
