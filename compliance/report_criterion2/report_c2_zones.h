#pragma once
#include <deque>
#include <optional>

#include "DATA.h"
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

namespace tolvek {

// The object indices of ZONE-SFP-ID that name CHECK2-ZONE objects of the
// store, in list order (others are left out); nothing for an empty list or
// one starting with -6666.
std::optional<std::deque<int>> ZonesWithFanPower(const RUVO &store, int check2Index);

// The nine descriptions of the system types, rows 1 to 9 of
// tCGUIDE_SFP_ZONE_DESC.
void FillSystemTypeRecord(const PROJECTTables &tables, DATA &record);

// One zone's SFP row: the SFP of each system type placed by its guide row
// (one decimal), the types' maxima (one decimal), then the heat recovery and
// its minimum (two decimals) with the verdicts.
void FillZoneSfpRecord(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                       const RUVO &store, int zoneIndex, DATA &record);

// One zone's lighting row: the three efficacies (whole numbers), the
// general-lighting power (one decimal), the three standards of
// tCGUIDE_LIGHT_ZONE_ID (one decimal) and the verdicts.
void FillZoneLightRecord(const PROJECTTables &tables, const RUVO &store, int zoneIndex,
                         DATA &record);

} // namespace tolvek
