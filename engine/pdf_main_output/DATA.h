#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The texts and numbers a report hands to a chart drawer or a table builder,
// read by position. The driver's record for the main calculation output holds
// the comparison building's twelve monthly heating (series0) and cooling
// (series1) demands per m2, January first.
class DATA {
public:
  std::vector<std::string> texts;
  std::vector<double> series0;
  std::vector<double> series1;
  std::vector<double> series2;
  std::vector<double> series3;
  std::vector<double> series4;
  std::vector<double> series5;
  std::vector<std::int32_t> counts; // object counts of the data-reflection summary
};
