#pragma once
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// Factor of the comparison building's values in the recommendations: 2.0 /
// tCurrent_BR_TYP(row 1, column the EPC-TYPE code id of the COMPLIANCE
// object). A cell that is not above 0 or not finite (a missing one reads
// -5555) would turn every payback negative or infinite: a fatal stop naming
// the table and the EPC-TYPE word.
double ComparisonScale(const PROJECTTables &tables, const RUVO &store, int compliance);
