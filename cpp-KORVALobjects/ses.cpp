/*
 * Calc has an empty body, so calling it changes nothing in the store.
 */
#include "ses.h"

void SES::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
