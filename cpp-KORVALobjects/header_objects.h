#pragma once
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// The one way for a component record to reach the GENERAL and COMPLIANCE
// objects that its header names; a new header object goes here. A record
// whose object comes before every such object in the input has the index -1
// there: the run stops with one message naming the object instead of reading
// object -1. Only the weather suffix (WeatherSuffix) reads the raw slot, since
// a record without a GENERAL object takes the "_DUB" climate tables.
int HeaderGeneral(const LUMBAObject &record, const RUVO &store);
int HeaderCompliance(const LUMBAObject &record, const RUVO &store);
