// Whole-building rule sets for hot water, lighting and the
// envelope: empty until their rules are written.
#include "PROJECT.h"

void PROJECT::DHG_Recommendation(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

void PROJECT::ZONE_Recommendation(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}

void PROJECT::ENVELOPE_Recommendation(PROJECTDefaults &, PROJECTTables &, PROJECT &) {}
