#include "space.h"

void SPACE::TEST() const {
  LUMBAObject::TEST();
  for (const WALL &wall : walls)
    wall.TEST();
}

void SPACE::Reset() {
  fans.clear();
  walls.clear();
}
