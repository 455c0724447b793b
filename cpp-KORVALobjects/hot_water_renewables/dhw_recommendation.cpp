// The hot-water generator's improvement recommendations: its efficiency
// rating and the measures whose triggers hold, each rated against the
// building totals.
#include <string>

#include "dhw_generator.h"
#include "header_objects.h"
#include "recommendation_records/rec_measure.h"
#include "records/code_ids.h"
#include "zone_energy/delivered_energy.h"
#include "zone_energy/fuel_table.h"

namespace {

// Months of storage loss in a year.
constexpr double kMonths = 12;
// Payback factor of the hot-water measures.
constexpr double kPaybackFactor = 10;

// What one measure leaves of the generator's delivered energy Q (MJ) and of
// its hot-water CO2 C (kg).
struct After {
  double energy;
  double co2;
};

} // namespace

void DHW_GENERATOR::Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                                   const DATA_REC &comparison) {
  for (SES &solar : solarSystems)
    solar.Recommendation(defaults, tables, ruvo);

  const int own = ObjectIndex();
  const int general = HeaderGeneral(*this, ruvo);

  // Rating of the seasonal efficiency; none for hot water from the
  // space-heating generator.
  const double e = ruvo.Vnum(own, "HEAT-GEN-EFF");
  bool w1 = false;
  bool w2 = false;
  if (ruvo.Vcodid(own, "HEAT-GEN-TYPE") > kDhwFromSpaceHeatingBoiler) {
    const std::string rating =
        PerformanceRating(e, defaults.Value("REC_DEF1a"), defaults.Value("REC_DEF2"));
    ruvo.ModKey(own, "REC-PERFORMANCE", "\"" + rating + "\"");
    w1 = rating != "GOOD";
    w2 = rating == "POOR";
  }
  // Storage loss of an average month, MJ, above the default store's by REC_DEF12.
  double storeLoss = 0;
  bool w3 = false;
  if (ruvo.Vcodid(own, "STORE-SYSTEM") == kDhwStorage) {
    storeLoss = ruvo.Vnum(own, "STORE-LOSS");
    w3 = storeLoss > defaults.Value("REC_DEF12") * ruvo.Vnum(own, "STORE-LOSS-DEFAULT");
  }
  // A secondary circulation without a time switch.
  const bool w4 = ruvo.Vcodid(own, "SEC-CIRCULATION") == kDhwSecondaryCirculation &&
                  ruvo.Vcodid(own, "SEC-CIRC-TS") == kDhwUntimedCirculation;

  const int fuel = ruvo.Vcodid(own, "FUEL-TYPE");
  const double k = MeasureCo2Factor(tables, ruvo, general, fuel, fuel == kGridElectricityId);
  MeasureBase base = BuildingTotals(ruvo, general);
  base.energy = ruvo.Vnum(own, "Q-PRIM");
  base.weight = tables.Value("tFuel_Price_Weighting", 1, fuel);
  base.co2 = ruvo.Vnum(own, "KWH-DHW") * k;
  const double fuelPayback = tables.Value("tFuel_Payback", 1, fuel);
  const double area = ruvo.Vnum(general, "AREA");
  const double Q = base.energy;
  const double C = base.co2;

  // The year's storage loss that a better insulated store saves, MJ.
  const double storeSaving = defaults.Value("REC_DEF13") * kMonths * storeLoss;
  const double kept = 1 - defaults.Value("REC_DEF14");
  const double d1 = defaults.Value("REC_DEF1");
  const double d2a = defaults.Value("REC_DEF2a");
  const struct {
    const char *code;
    bool triggered;
    After after;
  } measures[] = {
      {"EPC-W1", w1, {ScaledBy(Q, e, d1), ScaledBy(C, e, d1)}},
      {"EPC-W2", w2, {ScaledBy(Q, e, d2a), ScaledBy(C, e, d2a)}},
      {"EPC-W3", w3, {Q - storeSaving, C - k / kMJPerKWh * storeSaving}},
      {"EPC-W4", w4, {kept * Q, kept * C}},
  };
  for (const auto &measure : measures) {
    if (!measure.triggered)
      continue;
    const double payback = Payback(defaults.Value(MeasureCostName(measure.code)), kPaybackFactor,
                                   comparison.dhw, area);
    const MeasureResult result =
        RateMeasure(defaults, base, EnergyAfter(base, measure.after.energy * base.weight),
                    Co2After(base, measure.after.co2), payback, fuelPayback);
    Write_Rec_Keyword(defaults, tables, ruvo, measure.code, result.energyImpact, result.co2Impact,
                      result.payback, result.grade);
  }
}

void DHW_GENERATOR::Write_Rec_Keyword(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo,
                                      const std::string &code, const int energyImpact,
                                      const int co2Impact, const double payback, const int grade) {
  WriteRecCodeList(ruvo, ObjectIndex(), code, {energyImpact, co2Impact, payback, grade});
}
