#pragma once
#include <array>
#include <deque>
#include <string>

#include "BUILDING_DATA.h"
#include "library/PROJECTLibraryDef.h"
#include "pdf/pdfdoc.h"
#include "store/ruvo.h"

namespace tolvek {

// Entries of the building-type list; entry 0 is never printed.
inline constexpr int kBuildingTypes = 25;
using BuildingUseShares = std::array<double, kBuildingTypes>;

// The building-type entry of an activity's library number: n - 50 up to 70,
// n - 51 above; -1 for a number outside 50 to 75 (or missing).
int BuildingTypeEntry(int libraryNumber);

// The whole-percent share of the actual area per building type from the
// ACT-AREA pairs (code, area); pairs without a known type and a last code
// without an area are skipped; every share is 0 when the area is 0.
BuildingUseShares UseShares(const std::deque<double> &activityAreas, double area,
                            const PROJECTDefaults &activity);

// The description of an HVAC system: "[ST] " type, then heat source and
// the heating and cooling fuels unless the type's code id is 1.
std::string SystemDescription(const RUVO &store, int systemIndex);

// The height in points of a system's block of the HVAC panel whose
// description takes that many lines: 45 for one line, 11 more for each
// further line.
double SystemBlockHeight(std::size_t descriptionLines);

// A new A4 landscape page at the end of the report's page list.
PdfPage AddLandscapePage(PdfDoc &doc);

// The HVAC panel from its header on the first page, the systems of both
// buildings (continuation pages every ten) and the key to terms.
void DrawHvacPanel(PdfDoc &doc, const BUILDING_DATA &actual, const BUILDING_DATA &reference,
                   const RUVO &store);

// The technical data sheet of the actual (first) and the reference (second)
// building: its landscape pages appended to the report. A reference building
// listing fewer HVAC systems than the actual one stops the run naming it.
void DrawToolAudit(PdfDoc &doc, const std::deque<BUILDING_DATA> &buildings, const RUVO &store,
                   const PROJECTDefaults &activity);

} // namespace tolvek
