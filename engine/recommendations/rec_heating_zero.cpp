/*
 * Builds the text that explains a zero heating efficiency. Each system is sorted into those that
 * do not heat, listed with their TYPE, and those that heat but have a value not above 0. The
 * heating systems' reasons take precedence; the other list is used only when there are none.
 */
#include "rec_heating_zero.h"

#include "platform/numtext.h"
#include "store/ruvo.h"

namespace {

std::string Named(const RUVO &store, const int object) {
  const BObject &o = store.ObjectAt(object);
  return o.classname + " \"" + o.name + "\"";
}

} // namespace

std::string HeatingZeroCause(const RUVO &store, const std::vector<int> &objects,
                             const std::vector<HvacFacts> &facts) {
  std::string heating;
  std::string others;
  // Needs an object for each entry of facts, as both are read with the same index.
  for (std::size_t k = 0; k < facts.size(); ++k) {
    const HvacFacts &s = facts[k];
    const std::string name = Named(store, objects[k]);
    if (!s.heats) {
      others +=
          (others.empty() ? "" : ", ") + name + " (TYPE " + store.Vcod(objects[k], "TYPE") + ")";
      continue;
    }
    // Heat delivered to served zones counts too, so a system with Q-PRIM-HEAT 0 can still pass.
    double served = 0;
    for (const auto &[q, kwh] : s.served)
      served += q;
    std::string why;
    if (!(s.eta > 0))
      why = "HEAT-GEN-SEFF " + FormatNumber(s.eta);
    else if (!(s.qHeat + served > 0))
      why = "primary heating energy Q-PRIM-HEAT " + FormatNumber(s.qHeat) +
            " MJ (its zones call for no heating)";
    else
      continue;
    heating += (heating.empty() ? "" : "; ") + name + " has " + why;
  }
  if (!heating.empty())
    return heating;
  if (facts.empty())
    return "the building has no HVAC-SYSTEM";
  return "no HVAC-SYSTEM is of a TYPE that heats: " + others;
}
