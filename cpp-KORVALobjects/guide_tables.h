#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryTab.h"

// Tables of the compliance-guide library, named by a stem and code ids.

// The stem followed by the code ids as decimal integers, joined by "_"
// ("tCOMPGUIDE_HEAT_" and 3, 1, 10 give tCOMPGUIDE_HEAT_3_1_10).
std::string GuideTableName(const std::string &stem, const std::vector<int> &ids);

// The guide's figure: cell (1, 1) of the named table, -5555 without it.
double GuideValue(const PROJECTTables &guide, const std::string &name);
