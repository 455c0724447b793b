#pragma once
#include <string>

#include "ruvo.h"

// The store's value update (RUVO::ModKey) and processed-model writer
// (RUVO::Write_INP_MOD), reached through one place.
void UpdateKeyword(RUVO &ruvo, int object, const std::string &keyword, const std::string &text);
void WriteProcessedModel(RUVO &ruvo, const std::string &path);
