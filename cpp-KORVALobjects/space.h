#pragma once
#include <vector>

#include "LUMBAObject.h"
#include "fan.h"
#include "wall.h"

// The part of a zone record that carries its envelope and fans.
class SPACE : public LUMBAObject {
public:
  std::vector<WALL> walls;
  std::vector<FAN> fans;
};
