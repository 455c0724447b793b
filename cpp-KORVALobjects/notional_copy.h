#pragma once
#include "store/ruvo.h"

// What the notional copy of a record carries: its class and the one keyword
// copied besides MULTIPLIER.
struct NotionalCopyKind {
  int classIndex;
  const char *className;
  const char *keyword;
};

// Appends to the notional store an object with the name of the actual object
// at the position, the kind's class and its keyword and MULTIPLIER read from
// the actual object as numbers.
void AppendNotionalCopy(const RUVO &ruvo, RUVO &ruvoNot, int position,
                        const NotionalCopyKind &kind);
