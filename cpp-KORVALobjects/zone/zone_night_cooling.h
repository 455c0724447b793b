#pragma once
#include <functional>

// One month of a zone's night-cooling balance: what the cooling demand for a
// trial night flow takes besides the flow, in the order it takes them.
struct NightCoolingMonth {
  double recovery = 0;         // e: heat-recovery efficiency
  double hourFraction = 0;     // h: night-cooling hours over the month's hours
  double days = 0;             // d
  double setPoint = 0;         // T_set, C; -9999 in a month without cooling
  double nightTemperature = 0; // T_nc, C
  double gains = 0;            // G, MJ
  double losses = 0;           // L, MJ: transmission plus ventilation
  double H_tr = 0;             // transmission coefficient, W/K
  double H_v = 0;              // the month's ventilation coefficient, W/K
  double C_m = 0;              // thermal capacity, kJ/K
  double radiant = 0;          // R: the radiant factor, the demand divided by R + 1
  int mode = 1;                // k: the row of tTCcool
};

// The night flow chosen for one month, l/s, and its share of the maximum flow.
struct NightFlow {
  enum class Outcome {
    kNone,      // no demand without night flow: the month gets no night cooling
    kChosen,    // flow and ratio hold the month's choice
    kUnreached, // no flow tried lowers the demand: the inputs are out of range
  };
  Outcome outcome = Outcome::kNone;
  double flow = 0;  // F_opt
  double ratio = 0; // F_opt / F_max; 0 when F_max is 0
};

// The night flow that just removes the month's cooling demand, given the
// demand for a flow: the maximum flow when even that leaves a demand; else the
// flow is halved until the demand is positive again (up to 200 times) and the
// straight line through the demands at flow 0 and at that flow gives the flow
// of zero demand. A month whose demand without night flow is 0 or less gets
// none.
NightFlow ChooseNightFlow(double maxFlow, const std::function<double(double)> &demandAt);
