#pragma once
#include <string>
#include <vector>

#include "rec_hvac_weighting.h"

class RUVO;

// Why the heating systems' weighted efficiency comes out 0: no system of a
// type that heats, or each heating system with the value that gives 0 (its
// HEAT-GEN-SEFF, or no primary heating energy). `objects` and `facts` are in
// the same order.
std::string HeatingZeroCause(const RUVO &store, const std::vector<int> &objects,
                             const std::vector<HvacFacts> &facts);
