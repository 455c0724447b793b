#pragma once
#include "store/ruvo.h"

// What a zone's geometry can hold, for the checks of a user's envelope.

// The height (m) a zone's walls take where its HEIGHT is 0.
inline constexpr double kDefaultZoneHeight = 3;

// How many times the surface of a box of the zone's floor area and height one
// surface or opening of the zone may cover: a room of 1 m by its length and
// internal walls through the whole volume stay well below it.
inline constexpr double kSurfacesPerZoneBox = 10;

// Metres of linear thermal bridge per m2 of the element it runs along, on top
// of the edge of a square of that area: a junction every 10 cm.
inline constexpr double kBridgeMetresPerSquareMetre = 10;

// The linear thermal transmittance (W/mK) of a bridge: the warning bound
// below, and above it the worst real junctions (about 1 to 1.5 W/mK,
// uninsulated balconies and slab edges) twice over.
inline constexpr double kLeastBridgePsi = -1;
inline constexpr double kMostBridgePsi = 3;

// The most m2 of one wall, roof, floor, window or door (its AREA times the
// multipliers it is counted with) in a zone of floor area `area` (m2) and
// height `height` (m): kSurfacesPerZoneBox times
// 2 x area + 4 x height x sqrt(area).
double MostSurfaceOfZone(double area, double height);

// The most metres of bridge (L times MULTIPLIER) along an element of `area`
// m2 (its AREA times its MULTIPLIER): kBridgeMetresPerSquareMetre x area +
// 4 x sqrt(area).
double MostBridgeLength(double area);

// Refuses, naming object, keyword, value and bound:
// - a WALL, WINDOW or DOOR larger than its ZONE can hold (MostSurfaceOfZone;
//   no bound in a zone of AREA 0);
// - a thermal bridge longer than its wall, window or door allows
//   (MostBridgeLength), or with a PSI outside kLeastBridgePsi to
//   kMostBridgePsi.
// Objects attach as the set-up attaches them: to the last zone, wall, window
// or door before them.
void CheckEnvelopeGeometry(const RUVO &ruvo);
