/*
 * Derives a fan's P-EFF-CONNECT from its shaft power, its electrical figures and its parent's
 * system type, and appends fans to the notional store.
 */
#include "fan.h"

#include "notional_copy.h"
#include "store/valuetext.h"

namespace {

constexpr int kSinglePhase = 2;
constexpr int kThreePhase = 3;
constexpr double kSqrt3 = 1.7320508075688772;

} // namespace

void FAN::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  fP_EFF_CONNECT(defaults, tables, ruvo);
}

void FAN::fP_EFF_CONNECT(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo) {
  const int own = ObjectIndex();
  const double flowFactor = tables.Value("T019", ruvo.Vcodid(ParentIndex(), "SYSTEM-TYPE"),
                                         ruvo.Vcodid(own, "FLOW-CTRL-TYPE"));
  double k = 1;
  const int fanType = ruvo.Vcodid(own, "FAN-TYPE");
  if (fanType == kSinglePhase)
    k = ruvo.Vnum(own, "POWER-FACTOR");
  else if (fanType == kThreePhase)
    k = ruvo.Vnum(own, "POWER-FACTOR") * kSqrt3;
  // Electrical power W and motor efficiency.
  const double shaft = ruvo.Vnum(own, "P-SHAFT");
  const double p = ruvo.Vnum(own, "FAN-U-ELE") * ruvo.Vnum(own, "FAN-I") * k;
  // The zero test avoids a division by p. With P-SHAFT 2 and p 2500, eta is 1000 x 2 / 2500 = 0.8
  // and the result is 2 / 0.8 = 2.5 times the flow factor; when neither power is 0, the shaft
  // power thus cancels out and p / 1000 remains.
  const double eta = p == 0 ? 1 : 1000 * shaft / p;
  // A fan without shaft power draws none, whatever its electrical figures.
  ruvo.ModKeyNumber(own, "P-EFF-CONNECT", eta == 0 ? 0 : shaft * flowFactor / eta);
}

void FAN::Notional(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo, RUVO &ruvoNot,
                   const int position) {
  AppendNotionalCopy(ruvo, ruvoNot, position, {10, "FAN", "P-SHAFT"});
}
