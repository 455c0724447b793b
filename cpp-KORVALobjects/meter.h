#pragma once
#include "LUMBAObject.h"

// A meter of a metered-data record: the header is the whole record.
class METER : public LUMBAObject {};
