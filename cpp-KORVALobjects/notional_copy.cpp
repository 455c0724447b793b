/*
 * Composes an object from two actual values, rounded to six significant digits as number texts,
 * then moves it into the notional store.
 */
#include "notional_copy.h"

#include "notional_object.h"

void AppendNotionalCopy(const RUVO &ruvo, RUVO &ruvoNot, const int position,
                        const NotionalCopyKind &kind) {
  NotionalObject copy(ruvo.ObjectAt(position).name, kind.classIndex, kind.className);
  copy.AddNumber(kind.keyword, ruvo.Vnum(position, kind.keyword));
  copy.AddNumber("MULTIPLIER", ruvo.Vnum(position, "MULTIPLIER"));
  copy.AppendTo(ruvoNot);
}
