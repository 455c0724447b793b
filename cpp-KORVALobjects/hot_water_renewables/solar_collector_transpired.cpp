// Transpired (perforated) solar air collector: the efficiency of the absorber
// at the suction flow of each month, the heat it collects and the temperature
// of the air it delivers, wall by wall.
#include <cstddef>
#include <deque>
#include <vector>

#include "monthly_values.h"
#include "records/code_ids.h"
#include "solar_collector.h"
#include "solar_collector_climate.h"

namespace {

constexpr std::size_t kMonths = 12;

// Kelvin of an outdoor temperature in the radiation terms (273.5, as the model takes it).
constexpr double kKelvinOfOutdoor = 273.5;
// Added to a set point in C to give the target temperature of the flow adjustment.
constexpr double kKelvinOfSetPoint = 276;
// Iterations of the flow adjustment: variable flow, fixed flow.
constexpr int kVariableFlowIterations = 4;
constexpr int kFixedFlowIterations = 1;

// The block that the last evaluation appended: its last `count` values.
std::vector<double> LastBlock(const RUVO &ruvo, const int collector, const char *keyword,
                              const std::size_t count) {
  const std::deque<double> all = ruvo.Vlnum(collector, keyword);
  const std::size_t start = all.size() >= count ? all.size() - count : 0;
  return std::vector<double>(all.begin() + static_cast<std::ptrdiff_t>(start), all.end());
}

} // namespace

// Efficiency of a transpired collector at the flows of the last twelve values
// of REP-AIR-FLOW-RATE, per wall and month, with suction velocity v = flow /
// area (m/s), wind U (m/s), irradiance G (W/m2) over the daylight seconds:
//   hc = 6 + 4 U - 76 v                      convective coefficient, W/m2K
//   W  = rho c v (1 - 5 v)                   flow term, W/m2K
//   dT = a G / (hc + W + 4 e sigma T^3)      rise of the absorber, K
//   hr = 4 e sigma T^2 (T + 1.6 dT)          radiative coefficient, W/m2K
//   C  = a / (1 + (hc + hr) / W)             collector efficiency
// A month of no flow has no flow term and an efficiency of 0.
void SOLAR_COLLECTOR::fCollEff_fixflow(PROJECTDefaults &defaults, PROJECTTables &tables,
                                       RUVO &ruvo) {
  const int collector = ObjectIndex();
  std::vector<double> wind = DetailList(ruvo, collector, "REP-WIND-SPEED");
  std::vector<double> gain = DetailList(ruvo, collector, "REP-SOLAR-GAIN");
  std::vector<double> hcList = DetailList(ruvo, collector, "REP-HC");
  std::vector<double> riseList = DetailList(ruvo, collector, "REP-T");
  std::vector<double> hrList = DetailList(ruvo, collector, "REP-HR");
  std::vector<double> efficiency = DetailList(ruvo, collector, "REP-CEFF");
  const MonthlyValues flow = LastTwelve(ruvo, collector, "REP-AIR-FLOW-RATE");

  const double area = ruvo.Vnum(collector, "AREA");
  const std::vector<CollectorWall> walls = WallsOfCollector(ruvo, collector);
  const CollectorClimate climate = ClimateOfCollector(*this, tables, ruvo);
  const double a = tables.Value("tTSC_absortivity", 1, ruvo.Vcodid(collector, "ABSORTIVITY"));
  const double rho = defaults.Value("dSC_AirDens");
  const double e = defaults.Value("dTSC_TE");
  const double c = defaults.Value("dTSC_Cp");
  const double sigma = defaults.Value("dTSC_sb");
  const double windCorrection = defaults.Value("dTSC_WindCorr");
  const double shading = ruvo.Vnum(collector, "SHADING-FACTOR");

  for (const CollectorWall &wall : walls)
    for (std::size_t m = 0; m < kMonths; ++m) {
      const double T = climate.outdoor[m] + kKelvinOfOutdoor;
      const double v = flow[m] / area;
      const double U =
          tables.Value("tVinf" + climate.suffix, static_cast<int>(m) + 1, wall.orientation) *
          windCorrection;
      const double seconds = DaylightSeconds(climate, m);
      const double G =
          seconds != 0 ? WallRadiation(*this, tables, ruvo, wall, m) * shading * 1e6 / seconds : 0;
      const double hc = 6 + 4 * U - 76 * v;
      const double W = rho * c * v * (1 - 5 * v);
      const double dT = a * G / (hc + W + 4 * e * sigma * T * T * T);
      const double hr = 4 * e * sigma * T * T * (T + 1.6 * dT);
      const double C = W != 0 ? a / (1 + (hc + hr) / W) : 0;
      wind.push_back(U);
      gain.push_back(G);
      hcList.push_back(hc);
      riseList.push_back(dT);
      hrList.push_back(hr);
      efficiency.push_back(C);
    }
  ruvo.ModKeyNumbers(collector, "REP-WIND-SPEED", wind);
  ruvo.ModKeyNumbers(collector, "REP-SOLAR-GAIN", gain);
  ruvo.ModKeyNumbers(collector, "REP-HC", hcList);
  ruvo.ModKeyNumbers(collector, "REP-T", riseList);
  ruvo.ModKeyNumbers(collector, "REP-HR", hrList);
  ruvo.ModKeyNumbers(collector, "REP-CEFF", efficiency);
}

// Heat and delivered air of a transpired collector. Per wall j and month k,
// with the wall's share of the flow f = A_j F / A (m3/s):
//   q  = C G A_j                   heat collected, W (mean over daylight)
//   d  = q / (f rho c)             rise of the air, K (0 without flow)
//   Td = To + offset + d           delivered temperature, C
//   F' = sum of f (Ts - Td) / (Ts - d), Ts = set point + 276; the wall keeps
//        its flow f where Ts - d is 0
// Variable flow repeats this four times on the adjusted flows. Q-TSC is the
// month's heat of the last iteration, MJ: the mean power over the daylight
// seconds of the month; REP-Q-TSC the same per wall and month, MJ.
void SOLAR_COLLECTOR::fCollEff(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  const int collector = ObjectIndex();
  std::vector<double> delivered = DetailList(ruvo, collector, "REP-INC-TDEL");
  std::vector<double> rise = DetailList(ruvo, collector, "REP-TACT");
  const MonthlyValues setPoint = ReadMonthly(ruvo, collector, "ZONE-SET-POINT");

  const CollectorClimate climate = ClimateOfCollector(*this, tables, ruvo);
  const std::vector<CollectorWall> walls = WallsOfCollector(ruvo, collector);
  const double rho = defaults.Value("dSC_AirDens");
  const double c = defaults.Value("dTSC_Cp");
  const double offset = defaults.Value("dTSC_Offset");
  const bool supplies = ruvo.Vnum(collector, "ZONE-SUPPLY") > 0;
  const int iterations = ruvo.Vcodid(collector, "OPERATION-TYPE") == kCollectorVariableFlow
                             ? kVariableFlowIterations
                             : kFixedFlowIterations;
  const double area = ruvo.Vnum(collector, "AREA");
  const std::size_t block = kMonths * walls.size();

  MonthlyValues flows{}; // the flows the last iteration worked with
  MonthlyValues heat{};  // W
  std::vector<double> wallHeat;
  for (int i = 1; i <= iterations; ++i) {
    fCollEff_fixflow(defaults, tables, ruvo);
    const std::vector<double> G = LastBlock(ruvo, collector, "REP-SOLAR-GAIN", block);
    const std::vector<double> C = LastBlock(ruvo, collector, "REP-CEFF", block);
    flows = LastTwelve(ruvo, collector, "REP-AIR-FLOW-RATE");
    MonthlyValues adjusted{};
    heat = MonthlyValues{};
    const bool last = i == iterations;
    for (std::size_t j = 0; j < walls.size(); ++j)
      for (std::size_t k = 0; k < kMonths; ++k) {
        const double f = walls[j].area * flows[k] / area;
        const double q = C[j * kMonths + k] * G[j * kMonths + k] * walls[j].area;
        if (supplies)
          heat[k] += q;
        const double d = f != 0 ? q / (f * rho * c) : 0;
        const double Td = climate.outdoor[k] + offset + d;
        const double Ts = setPoint[k] + kKelvinOfSetPoint;
        adjusted[k] += Ts - d != 0 ? f * (Ts - Td) / (Ts - d) : f;
        delivered.push_back(Td);
        rise.push_back(d);
        if (last)
          wallHeat.push_back(supplies ? q * DaylightSeconds(climate, k) / 1e6 : 0);
      }
    std::deque<double> flowList = ruvo.Vlnum(collector, "REP-AIR-FLOW-RATE");
    flowList.insert(flowList.end(), adjusted.begin(), adjusted.end());
    ruvo.ModKeyNumbers(collector, "REP-AIR-FLOW-RATE", flowList);
  }
  if (iterations == kVariableFlowIterations)
    WriteMonthly(ruvo, collector, "AIR-FLOW-RATE", flows);

  MonthlyValues energy{}; // MJ
  for (std::size_t k = 0; k < kMonths; ++k)
    energy[k] = heat[k] * DaylightSeconds(climate, k) / 1e6;
  ruvo.ModKeyNumbers(collector, "REP-INC-TDEL", delivered);
  ruvo.ModKeyNumbers(collector, "REP-TACT", rise);
  ruvo.ModKeyNumbers(collector, "REP-Q-TSC", wallHeat);
  WriteMonthly(ruvo, collector, "Q-TSC", energy);
}
