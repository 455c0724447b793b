#pragma once
#include "LUMBAObject.h"

// An assessor's recommendation (a REC-USER object): the header is the whole record.
class REC_USER : public LUMBAObject {};
