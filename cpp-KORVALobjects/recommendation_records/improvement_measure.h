#pragma once
#include "records/LUMBAObject.h"

// An improvement measure of a GENERAL record: the header is the whole record.
class IMPROVEMENT_MEASURE : public LUMBAObject {};
