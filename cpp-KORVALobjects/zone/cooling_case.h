#pragma once
#include <string>

#include "records/code_ids.h"
#include "store/ruvo.h"

// Which keywords a zone cooling step reads and writes, by the code id of the
// GENERAL object's COOL-SET-POINT-MODE: 1 (normal) and 3 (mixed mode) the
// plain ones, 2 (overheating assessment) the "-OH" ones; any other id none.
enum class CoolingCase { kNone, kNormal, kOverheating };

CoolingCase CoolingCaseOfMode(int mode);
CoolingCase CoolingCaseOf(const RUVO &ruvo, int general);

// `keyword`, or `keyword` + "-OH" in the overheating case.
std::string CoolingKeyword(const std::string &keyword, CoolingCase coolingCase);
