#pragma once
#include <string>

#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// The fill of standard activity keywords from the activity library, shared by
// the ACTIVITY record (both modes) and the zone that names an activity id.
// Layout table "CONF", row k: column 1 the first column of keyword k in the
// activity table, column 2 its count; the activity table is "A" followed by
// the activity id's text, and only its row 1 is read.

// The value text of the keyword at layout row `row` (1 to 54): a number from
// the last column of its range, a list of the whole range (of the last column
// alone when the count is 1 or less), or the code word of its rule.
std::string LibraryActivityText(const PROJECTTables &library, const std::string &activityId,
                                int row);

// Writes that text on the object, the id from the object's own ACTIVITY text.
void FillActivityKeyword(RUVO &store, int object, const PROJECTTables &library, int row);

// All 54 keywords in layout order.
void FillActivityKeywords(RUVO &store, int object, const PROJECTTables &library);

// Stops the run when the activity library holds no table for the object's
// ACTIVITY id, naming `owner` (such as "ZONE [Office]"), the keyword and the
// value.
void RequireLibraryActivity(const RUVO &store, int object, const PROJECTTables &library,
                            const std::string &owner);
