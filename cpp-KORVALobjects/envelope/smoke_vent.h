#pragma once
#include "records/LUMBAObject.h"

// A smoke vent of a wall: the header only; no object kind makes one.
class SMOKE_VENT : public LUMBAObject {};
