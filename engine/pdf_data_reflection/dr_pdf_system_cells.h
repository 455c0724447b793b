#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// The cell texts of the systems and HVAC tables, one object's column in row
// order: value texts as the store holds them, "-" where a row does not apply.

// A hot-water generator: 12 texts.
std::vector<std::string> DrHwsCells(const RUVO &ruvo, int generator);
// A solar thermal system and the generator that holds it: 8 texts.
std::vector<std::string> DrSesCells(const RUVO &ruvo, int system, int generator);
// A photovoltaic system: 6 texts.
std::vector<std::string> DrPvsCells(const RUVO &ruvo, int system);
// A CHP generator: 8 texts, the shares in per cent.
std::vector<std::string> DrChpCells(const RUVO &ruvo, int generator);
// A wind generator: 5 texts.
std::vector<std::string> DrWindCells(const RUVO &ruvo, int generator);
// An HVAC system: 23 texts; the controls rows read EPC-TYPE of the
// COMPLIANCE object, heating and cooling the type flag tables.
std::vector<std::string> DrHvacCells(const RUVO &ruvo, const PROJECTTables &tables, int system,
                                     int compliance);
