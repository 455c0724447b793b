#pragma once

#include "definitions.h"
#include "store/keywordvalue.h"

// The value a keyword receives when an object lacks it: the definition's
// default text ("NC" and "EXP" as the undefined text " ") parsed by the
// keyword's type.
KeywordValue KeywordDefault(const Propiedad &keyword);
