/*
 * Runs irradiation before solar heat, which reads its Q-RAD-M; the other two methods do nothing.
 */
#include "ses.h"

void SES::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  fQ_RAD(defaults, tables, ruvo);
  fQ_SES(defaults, tables, ruvo);
}

void SES::Recommendation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void SES::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &, RUVO &, int) {}
