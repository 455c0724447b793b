#include "meter.h"

void METER::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

void METER::TEST() const { LUMBAObject::TEST(); }
