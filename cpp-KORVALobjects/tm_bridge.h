#pragma once
#include "LUMBAObject.h"

// A linear thermal bridge of a wall, a window or a door.
class TM_BRIDGE : public LUMBAObject {
public:
  int spare = 0; // 0 when the record is made; nothing reads it
};
