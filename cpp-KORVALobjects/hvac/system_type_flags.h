#pragma once
#include "library/PROJECTLibraryTab.h"

// The flag tables by HVAC system TYPE code id (row 1, one column per id):
// tSYS_HEAT, tSYS_COOL, tSYS_VENT, tSYS_AUX and the like hold 1 for a type
// that has the property. A missing table or cell (-5555) is no flag.
bool SystemTypeHas(const PROJECTTables &tables, const char *table, int type);
