#pragma once
#include "LUMBAObject.h"
#include "ruvo.h"

// The GENERAL and COMPLIANCE objects that a record's header names. A record
// whose object comes before every such object in the input has the index -1
// there: the run stops with a message naming the object instead of reading
// object -1.
int HeaderGeneral(const LUMBAObject &record, const RUVO &store);
int HeaderCompliance(const LUMBAObject &record, const RUVO &store);
