#pragma once
#include <string>
#include <vector>

#include "store/ruvo.h"

// The cell texts of the zone page's tables, in row order: value texts as the
// store holds them, "-" where a row does not apply to the zone.

// Ventilation and exhaust of the zone and the HVAC system serving it: 17 texts.
std::vector<std::string> DrZoneVentCells(const RUVO &ruvo, int zone, int system);
// General lighting and its controls: 13 texts.
std::vector<std::string> DrZoneLightCells(const RUVO &ruvo, int zone);
// Display lighting: 3 texts.
std::vector<std::string> DrZoneDispLightCells(const RUVO &ruvo, int zone);
// The hot-water system serving the zone: 2 texts.
std::vector<std::string> DrZoneHwsCells(const RUVO &ruvo, int zone);
// Shell and core: 1 text, from SHELL-AND-CORE of the COMPLIANCE object.
std::vector<std::string> DrZoneShellCells(const RUVO &ruvo, int zone, int compliance);
// The zone's junction psi values: 14 texts, the metal-clad column first.
std::vector<std::string> DrZoneBridgeCells(const RUVO &ruvo, int zone);
// An envelope element: 6 texts.
std::vector<std::string> DrEnvelopeCells(const RUVO &ruvo, int wall);
// A window of the wall: 9 texts.
std::vector<std::string> DrWindowCells(const RUVO &ruvo, int window, int wall);
// A door of the wall: 5 texts.
std::vector<std::string> DrDoorCells(const RUVO &ruvo, int door, int wall);

// The rules behind single cells.
// Code words equal when they differ in case only.
bool DrSameWord(const std::string &a, const std::string &b);
// Demand-controlled ventilation by the id of F-CTRL-VENT-DEM; an id of its
// own (4 and any other) shows the keyword's text.
std::string DrDemandControlText(int id, const std::string &text);
// The surface kind: "Roof" is "Flat roof" up to a pitch of 10 degrees,
// "Pitched roof" above; every other TYPE-ENV text as it stands.
std::string DrSurfaceText(const std::string &typeEnv, double pitch);
// The adjacent space by the id of the wall's TYPE (word: its code word);
// empty for an id outside 1 to 7.
std::string DrAdjacentSpaceText(int id, const std::string &word);
// The door kind by the id of the door's TYPE.
std::string DrDoorTypeText(int id);
