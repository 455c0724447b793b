#pragma once
#include <string>

#include "store/ruvo.h"

// The building's address as one text: the given lines of B-ADDRESS-0 to
// B-ADDRESS-3 of the GENERAL object, without their double quotes, joined by
// ", " and enclosed in double quotes (a store text, and a whole CSV cell
// since no quote is left inside). A line of blanks only is no line; with no
// line given the text is two double quotes.
std::string JoinedBuildingAddress(const RUVO &store, int general);
