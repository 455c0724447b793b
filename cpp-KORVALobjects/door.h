#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "tm_bridge.h"

// A door of a wall, with its own thermal bridges.
class DOOR : public LUMBAObject {
public:
  std::vector<TM_BRIDGE> bridges;
};
