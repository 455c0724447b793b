#pragma once
#include "LUMBAObject.h"

// A solar thermal system feeding a hot-water generator: the header is the whole record.
class SES : public LUMBAObject {};
