#pragma once

// Energy of the comparison building that the recommendation rules compare
// against (kWh), filled by PROJECT::Recommendation.
class DATA_REC {
public:
  double cool = 0;
  double heat = 0;
  double dhw = 0;
  double aux = 0;
};
