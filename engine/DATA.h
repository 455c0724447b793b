#pragma once
#include <array>
#include <string>
#include <vector>

// The data handed to the main calculation output report: texts and seven
// number series (series 0 and 1: the comparison building's monthly heating
// and cooling demand per m2).
class DATA {
public:
  std::vector<std::string> texts;
  std::array<std::vector<double>, 7> series;
};
