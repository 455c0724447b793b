// Bounds of a user's envelope by the geometry of its zone and elements.
#include "envelope_bounds.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "input_plausibility.h"
#include "object_kinds.h"
#include "platform/numtext.h"

namespace {

// The objects of the store that the set-up attaches the next envelope
// objects to; -1 for none.
struct EnvelopeOwners {
  int zone = -1;
  int wall = -1;
  int window = -1;
  int door = -1;
};

double Multiplier(const RUVO &ruvo, const int object) { return ruvo.Vnum(object, "MULTIPLIER"); }

std::string WithMultiplier(const RUVO &ruvo, const int object) {
  return "with its MULTIPLIER of " + FormatNumber(Multiplier(ruvo, object));
}

// A wall, roof, floor, window or door: AREA times `multipliers` within its zone.
void CheckSurface(const RUVO &ruvo, const int object, const int zone, const double multipliers,
                  const std::string &countedWith) {
  const double zoneArea = ruvo.Vnum(zone, "AREA");
  if (zoneArea <= 0) // a zone of no floor area has sums of its own
    return;
  const double area = ruvo.Vnum(object, "AREA");
  double height = ruvo.Vnum(zone, "HEIGHT");
  if (height < kLeastDivisor) // 0, or a height refused on its own
    height = kDefaultZoneHeight;
  // For a floor of 100 m2 and a height of 3 m this is 10 x (2 x 100 + 4 x 3 x 10) = 3200 m2; a
  // surface of exactly that size still passes.
  const double most = MostSurfaceOfZone(zoneArea, height);
  const double counted = area * multipliers;
  if (counted <= most)
    return;
  RefuseValue(ObjectText(ruvo, object), "AREA", GivenValueText(ruvo, object, "AREA"),
              ": " + countedWith + FormatNumber(counted) + " m2 in " + ObjectText(ruvo, zone) +
                  ", whose AREA of " + FormatNumber(zoneArea) + " m2 and HEIGHT of " +
                  FormatNumber(height) + " m hold at most " + FormatNumber(most) +
                  " m2 of one surface or opening (" + FormatNumber(kSurfacesPerZoneBox) +
                  " times the surface of a box of that floor area and height)");
}

void CheckBridge(const RUVO &ruvo, const int bridge, const int owner) {
  // The PSI check needs no owner, so it comes before the owner test and also covers a bridge that
  // has no element; both end values are accepted.
  const double psi = ruvo.Vnum(bridge, "PSI");
  if (psi < kLeastBridgePsi || psi > kMostBridgePsi)
    RefuseValue(ObjectText(ruvo, bridge), "PSI", GivenValueText(ruvo, bridge, "PSI"),
                " W/mK: the linear thermal transmittance of a junction takes from " +
                    FormatNumber(kLeastBridgePsi) + " to " + FormatNumber(kMostBridgePsi) +
                    " W/mK; the worst real junctions lose about 1.5");
  if (owner < 0) // the set-up names a bridge without its element
    return;
  // Each side carries only its own object's MULTIPLIER, so for a window's bridge the wall's
  // multiplier is left out. An element of 4 m2 takes 10 x 4 + 4 x 2 = 48 m, so a bridge of 25 m
  // with a MULTIPLIER of 2 (50 m) is refused.
  const double ownerArea = ruvo.Vnum(owner, "AREA") * Multiplier(ruvo, owner);
  const double length = ruvo.Vnum(bridge, "L") * Multiplier(ruvo, bridge);
  const double most = MostBridgeLength(ownerArea);
  if (length <= most)
    return;
  RefuseValue(ObjectText(ruvo, bridge), "L", GivenValueText(ruvo, bridge, "L"),
              ": " + WithMultiplier(ruvo, bridge) + ", " + FormatNumber(length) + " m along " +
                  ObjectText(ruvo, owner) + " of " + FormatNumber(ownerArea) +
                  " m2 (AREA times MULTIPLIER), which takes at most " + FormatNumber(most) +
                  " m of bridges (" + FormatNumber(kBridgeMetresPerSquareMetre) +
                  " m per m2 of its area and the edge of a square of that area)");
}

} // namespace

double MostSurfaceOfZone(const double area, const double height) {
  // The box has a square floor of side sqrt(area): 2 x area is its floor and ceiling, and the
  // other term its four walls.
  return kSurfacesPerZoneBox * (2 * area + 4 * height * std::sqrt(area));
}

double MostBridgeLength(const double area) {
  // The edge term matters for small elements: 0.25 m2 gives 2.5 + 2 = 4.5 m. An area of 0 allows
  // no length at all.
  return kBridgeMetresPerSquareMetre * area + 4 * std::sqrt(area);
}

void CheckEnvelopeGeometry(const RUVO &ruvo) {
  // One pass in store order is enough, since an owner stands before the objects that attach to it.
  EnvelopeOwners at;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    switch (ruvo.objects[i].classindex) {
    case kKindZone:
      // A new zone clears the wall, window and door too; otherwise an element or bridge in it
      // could be measured against one from the zone before.
      at = EnvelopeOwners{object, -1, -1, -1};
      break;
    case kKindWall:
      at.wall = object;
      // A new wall keeps the zone but drops the openings of the previous wall, so a later bridge
      // cannot attach to them.
      at.window = at.door = -1;
      if (at.zone >= 0)
        CheckSurface(ruvo, object, at.zone, Multiplier(ruvo, object),
                     WithMultiplier(ruvo, object) + ", ");
      break;
    case kKindWindow:
    // Windows and doors are remembered separately: a door that follows a window leaves the window
    // as owner of later window bridges.
    case kKindDoor:
      (ruvo.objects[i].classindex == kKindWindow ? at.window : at.door) = object;
      // Without a zone or a wall the size goes unchecked, yet the opening is already recorded as
      // owner, so its bridges are still checked. An opening counts with both multipliers: 2 m2 x 3
      // in a wall with MULTIPLIER 4 is 24 m2.
      if (at.zone >= 0 && at.wall >= 0)
        CheckSurface(ruvo, object, at.zone, Multiplier(ruvo, object) * Multiplier(ruvo, at.wall),
                     WithMultiplier(ruvo, object) + " and its WALL's of " +
                         FormatNumber(Multiplier(ruvo, at.wall)) + ", ");
      break;
    case kKindWallBridge:
      CheckBridge(ruvo, object, at.wall);
      break;
    case kKindWindowBridge:
      CheckBridge(ruvo, object, at.window);
      break;
    case kKindDoorBridge:
      CheckBridge(ruvo, object, at.door);
      break;
    default:
      break;
    }
  }
}
