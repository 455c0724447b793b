#pragma once
// The generated-building test helpers under the name the services tests use.
#include "notional_test_support.h"

namespace generated_building = notional_test;
