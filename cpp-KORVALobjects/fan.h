#pragma once
#include "LUMBAObject.h"

// A fan of a zone: the header is the whole record.
class FAN : public LUMBAObject {};
