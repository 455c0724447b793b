// Whole-building rule set of the fabric, air tightness and solar gain: the
// measures the served zones' surfaces call for, with impacts looked up by the
// heating share and performance that the HVAC rule set left.
#include <string>
#include <vector>

#include "common/runlog.h"
#include "common/truncint.h"
#include "project/PROJECT.h"
#include "rec_comparison_scale.h"
#include "rec_envelope_walk.h"
#include "rec_heating_zero.h"
#include "recommendation_records/rec_measure.h"
#include "records/code_ids.h"

namespace {

// Payback factor of the fabric measures.
constexpr double kPaybackFactor = 140;
// PERF-HEAT-* code id NOT APPLICABLE, read as GOOD with a warning.
constexpr int kNotApplicable = 4;
constexpr int kGood = 1;
// Fixed ratings of reducing the solar gain: MEDIUM impacts, grade POOR.
constexpr int kSolarImpact = 2;
constexpr int kSolarGrade = 3;

struct FabricRow {
  FabricMeasure measure;
  const char *code;
};

constexpr FabricRow kFabric[] = {
    {FabricMeasure::kE4, "EPC-E4"}, {FabricMeasure::kE1, "EPC-E1"}, {FabricMeasure::kE2, "EPC-E2"},
    {FabricMeasure::kE3, "EPC-E3"}, {FabricMeasure::kE6, "EPC-E6"}, {FabricMeasure::kE7, "EPC-E7"},
    {FabricMeasure::kE5, "EPC-E5"}, {FabricMeasure::kE8, "EPC-E8"},
};

// The heating performance code id, NOT APPLICABLE logged with its cause and
// read as GOOD.
template <typename Cause>
int PerformanceColumn(const RUVO &store, const int rec, const char *keyword,
                      const std::string &warning, const Cause &cause) {
  const int code = store.Vcodid(rec, keyword);
  if (code != kNotApplicable)
    return code;
  SendLog(warning + "  " + cause() + ": the fabric measures are rated as for a " + keyword +
          " of GOOD\n");
  return kGood;
}

} // namespace

void PROJECT::ENVELOPE_Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables,
                                      PROJECT &comparison) {
  const int rec = recProjectIndex;
  const double windowLimit = defaults.Value("REC_DEF24");
  FabricTriggers triggers;
  bool solarGain = false;
  for (const HVAC &hvac : hvacs)
    for (const ZONE &zone : hvac.zones) {
      const int z = zone.ObjectIndex();
      for (const WALL &surface : zone.walls)
        SurfaceTriggers(ruvo, surface, windowLimit, triggers);
      ZoneTriggers(ruvo, z, triggers);
      if (!solarGain)
        solarGain = ruvo.Vcodid(z, "SOLAR-GAIN-OVER-LIMIT") == kSolarGainOverLimit;
      ruvo.ModKey(rec, "SOLAR-GAIN-OVER-LIMIT", solarGain ? "YES" : "NO");
    }

  // Impacts of every fabric measure by the heating share (%) and performance.
  const int energyBand = ShareBand(ruvo.Vnum(rec, "HEAT-PERCENT-ENERGY"));
  const int co2Band = ShareBand(ruvo.Vnum(rec, "HEAT-PERCENT-CO2"));
  const auto cause = [&]() {
    std::vector<int> objects;
    for (const HVAC &hvac : hvacs)
      objects.push_back(hvac.ObjectIndex());
    return HeatingZeroCause(ruvo, objects, ReadHvacFacts(tables, ruvo, objects));
  };
  const int ce = PerformanceColumn(
      ruvo, rec, "PERF-HEAT-ENERGY",
      "\n\nWARNING: building heating energy performance by HVAC systems is 0\n", cause);
  const int cc = PerformanceColumn(
      ruvo, rec, "PERF-HEAT-CO2",
      "\nWARNING: building heating CO2 performance by HVAC systems is 0\n", cause);
  const double fp = ruvo.Vnum(rec, "F-PAYBACK-HEAT");
  const int co2Impact = TruncateToInt(tables.Value("tRec_Pot_Impact", co2Band, cc));
  const int energyImpact = TruncateToInt(tables.Value("tRec_Pot_Impact", energyBand, ce));
  const double A = ruvo.Vnum(generalIndex, "AREA");
  // Comparison heating energy, kWh, scaled.
  const double R = comparison.ruvo.Vnum(comparison.generalIndex, "KWH-HEAT") *
                   ComparisonScale(tables, ruvo, complianceIndex);

  for (const FabricRow &row : kFabric) {
    if (!triggers(row.measure))
      continue;
    const double payback = Payback(defaults.Value(MeasureCostName(row.code)), kPaybackFactor, R, A);
    Write_Rec_Keyword(defaults, tables, row.code, energyImpact, co2Impact, payback,
                      LUMBAObject::fCARBON_SAVING_POUND(defaults, payback * fp));
  }
  if (solarGain)
    Write_Rec_Keyword(defaults, tables, "EPC-V1", kSolarImpact, kSolarImpact,
                      defaults.Value("dEPC_V1"), kSolarGrade);
}
