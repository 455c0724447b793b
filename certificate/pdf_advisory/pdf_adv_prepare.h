#pragma once
#include "PROJECT.h"
#include "pdf_adv.h"

namespace qorgen {

// Copies into the record what the advisory report prints: the rating
// record's flags and background, the GENERAL and QOR values, the dates and
// at most 15, 10, 5 and 10 entries of the four sorted recommendation lists.
void FillAdvRecord(const PROJECT &project, ADVIR &record);

} // namespace qorgen
