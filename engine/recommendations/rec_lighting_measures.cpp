// The six lamp-type measures as rows of one table: the lamp types that fire a
// measure and the efficacy columns before and after the change.
#include "rec_lighting_measures.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/fatal.h"
#include "recommendation_records/rec_measure.h"
#include "records/LUMBAObject.h"
#include "store/valuetext.h"

namespace {

// The zone's own lamp type as the column before the change.
constexpr int kOwnType = 0;
// Payback factor of the lighting measures.
constexpr double kPaybackFactor = 30;
constexpr int kMaxTypes = 3;

struct LightingMeasure {
  const char *code;
  int types[kMaxTypes]; // lamp type ids that fire the measure, 0 for none
  int before;           // efficacy column before, or kOwnType
  int after;            // efficacy column after
};

// In the order of evaluation.
constexpr LightingMeasure kMeasures[] = {
    {"EPC-L1", {10, 0, 0}, 10, 13}, {"EPC-L5", {11, 12, 13}, kOwnType, 17},
    {"EPC-L2", {8, 0, 0}, 8, 9},    {"EPC-L7", {11, 0, 0}, 11, 13},
    {"EPC-L3", {15, 0, 0}, 15, 16}, {"EPC-L6", {15, 0, 0}, 15, 16},
};

bool Fires(const LightingMeasure &m, const int lampType) {
  return std::find(std::begin(m.types), std::end(m.types), lampType) != std::end(m.types) &&
         lampType != 0;
}

// Efficacy lm/W of the cell; a cell not above 0 (a missing one reads -5555)
// would make every saving infinite or negative.
double Efficacy(const PROJECTTables &tables, const RUVO &store, const LitZone &z,
                const int column) {
  const double e = tables.Value("tLUMINOUS-EFFICACY", z.row, column);
  if (!(e > 0))
    FatalStop("\nERROR: tLUMINOUS-EFFICACY row " + std::to_string(z.row) + " column " +
                  std::to_string(column) + " is " + NumberText(e) + ", not above 0, for zone \"" +
                  store.objects[z.object].name +
                  "\": its lighting recommendations cannot be "
                  "estimated\n",
              true);
  return e;
}

} // namespace

LitZone ReadLitZone(const RUVO &store, const int zone) {
  LitZone z;
  z.object = zone;
  z.lampType = store.Vcodid(zone, "LIGHT-TYPE");
  z.row = store.Vint(zone, "DRIVER2A") + 1;
  z.kwh = store.Vnum(zone, "KWH-LI");
  z.m = store.Vnum(zone, "MULTIPLIER");
  return z;
}

std::vector<LightingMeasureResult> EvaluateLightingMeasures(const LightingFrame &frame,
                                                            const RUVO &store,
                                                            const std::vector<LitZone> &zones) {
  PROJECTDefaults &defaults = frame.defaults;
  std::vector<LightingMeasureResult> results;
  for (const LightingMeasure &m : kMeasures) {
    const bool fired = std::any_of(zones.begin(), zones.end(),
                                   [&](const LitZone &z) { return Fires(m, z.lampType); });
    if (!fired)
      continue;
    // Price-weighted lighting energy SE (MJ) and lighting CO2 SC (kg) after the change.
    double SE = 0;
    double SC = 0;
    for (const LitZone &z : zones) {
      double r = 1;
      if (Fires(m, z.lampType)) {
        const int before = m.before == kOwnType ? z.lampType : m.before;
        const double after = Efficacy(frame.tables, store, z, m.after);
        r = Efficacy(frame.tables, store, z, before) / after;
      }
      SE += r * z.m * z.kwh * frame.PW;
      SC += frame.F * z.kwh * z.m * r;
    }
    MeasureResult result;
    result.energyImpact = LUMBAObject::fIMPACT_ENERGY(defaults, frame.QT, frame.QT - frame.K + SE);
    result.co2Impact = LUMBAObject::fIMPACT_CO2(defaults, frame.T, (frame.T - frame.CLI) + SC);
    result.payback =
        Payback(defaults.Value(MeasureCostName(m.code)), kPaybackFactor, frame.R, frame.A);
    result.grade = LUMBAObject::fCARBON_SAVING_POUND(defaults, result.payback * frame.FP);
    results.push_back({m.code, result});
  }
  return results;
}
