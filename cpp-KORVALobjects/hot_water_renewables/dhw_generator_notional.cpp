// The notional version of a hot-water generator in a generated building: a
// dedicated gas boiler with the standard storage, circulation and efficiency
// of the notional tables and defaults at column NOT-CASE.
#include "dhw_generator.h"

#include "building_kind.h"
#include "common/auxiliar.h"
#include "header_objects.h"
#include "hvac/bivalent_notional.h"
#include "notional_object.h"
#include "object_kinds.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

namespace {

// Storage of the 2017 reference generator: the actual volume, the standard
// insulation and, with secondary circulation, the actual loop and pump with
// the standard loss and time switch.
void AddStorage(NotionalObject &generator, const PROJECTDefaults &defaults, const RUVO &ruvo,
                const int object) {
  const double volume = ruvo.Vnum(object, "STORE-VOL");
  generator.AddNumber("STORE-VOL",
                      volume == kNotGiven ? ruvo.Vnum(object, "STORE-VOL-DEFAULT") : volume);
  generator.AddCode("STORE-INSULAT-TYPE", defaults.TValue("dNOT_HW_INSUL_TYPE"));
  generator.AddNumber("STORE-INSULAT-THICK", defaults.Value("dNOT_HW_INSUL_THICK"));
  generator.AddCode("SEC-CIRCULATION", ruvo.Vcod(object, "SEC-CIRCULATION"));
  if (ruvo.Vcodid(object, "SEC-CIRCULATION") != kDhwSecondaryCirculation)
    return;
  generator.AddNumber("SEC-LOOP-LENGTH", ruvo.Vnum(object, "SEC-LOOP-LENGTH"));
  generator.AddNumber("SEC-CIRC-LOSS/M", defaults.Value("dNOT_HW_SEC_CIRC_LOSS"));
  generator.AddNumber("SEC-PUMP-POWER", ruvo.Vnum(object, "SEC-PUMP-POWER"));
  generator.AddCode("SEC-CIRC-TS", defaults.TValue("dNOT_HW_SEC_CIRC_TIME"));
}

} // namespace

void DHW_GENERATOR::Notional(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                             RUVO &ruvoNot, const int position) {
  NotionalObject generator(ruvo.ObjectAt(position).name, kKindDhwGenerator, "DHW-GENERATOR");
  generator.AddCode("HEAT-GEN-TYPE", "Dedicated hot water boiler");
  fADJUST_BH_NOT(defaults, tables, ruvo, position);
  generator.AddCode("FUEL-TYPE", "Natural Gas");

  const int general = HeaderGeneral(*this, ruvo);
  const int notCase = ruvo.Vint(general, "NOT-CASE");
  if (IsReference2017Case(notCase)) {
    generator.AddCode("STORE-SYSTEM", ruvo.Vcod(position, "STORE-SYSTEM"));
    if (ruvo.Vcodid(position, "STORE-SYSTEM") == kDhwStorage)
      AddStorage(generator, defaults, ruvo, position);
    // Every source at the standard efficiency S: a source of share 0 gets 0.
    const BivalentSources lists = ReadBivalentSources(ruvo, position, "-NOT", true);
    std::deque<double> terms;
    std::deque<double> efficiencies;
    for (std::size_t i = 0; i < lists.fuels.size(); ++i) {
      const double load = EntryOr(lists.loads, i, 0.0);
      const double term =
          fHEAT_GEN_EFF_BH(defaults, tables, ruvo, EntryOr(lists.sources, i, std::string()),
                           lists.fuels[i], EntryOr(lists.types, i, std::string()), load, general);
      terms.push_back(term);
      efficiencies.push_back(term == 0 || load == 0 ? 0 : 1 / (term / load));
    }
    // A generator without sources, or with shares adding up to 0, gets 1
    // rather than the inverse of 0.
    const double sum = Sum_deque(terms);
    generator.AddNumber("HEAT-GEN-EFF", sum == 0 ? 1 : 1 / sum);
    if (!efficiencies.empty())
      generator.Add("BH-HEAT-GEN-EFF", kTypeLNUM, NumberListText(efficiencies));
  } else {
    generator.AddCode("STORE-SYSTEM", "NO");
    generator.AddNumber("HEAT-GEN-EFF", tables.Value("DHW_NOT_EFF", 1, notCase));
  }

  generator.Add("BH-LOAD", kTypeLNUM, ruvo.Vtext(position, "BH-LOAD-NOT"));
  generator.Add("BH-FUEL-TYPE", kTypeLTEXT, ruvo.Vtext(position, "BH-FUEL-TYPE-NOT"));
  generator.Add("BH-HEAT-SOURCE", kTypeLTEXT, ruvo.Vtext(position, "BH-HEAT-SOURCE-NOT"));
  generator.Add("BH-HEAT-GEN-TYPE", kTypeLTEXT, ruvo.Vtext(position, "BH-HEAT-GEN-TYPE-NOT"));
  generator.AppendTo(ruvoNot);
}

void DHW_GENERATOR::fADJUST_BH_NOT(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo,
                                   const int object) {
  BivalentSources lists = ReadBivalentSources(ruvo, object, "", true);
  if (ruvo.Vcodid(object, "HEAT-GEN-TYPE") == kDhwFromSpaceHeatingBoiler &&
      ruvo.Vcodid(object, "CHP") == kDhwChp)
    AddChpSource(lists, LastChpSupply(ruvo, "BUILD-CHP-DHEAT"), true);
  WriteNotionalSources(ruvo, object, lists, true);
}

double DHW_GENERATOR::fHEAT_GEN_EFF_BH(PROJECTDefaults &, PROJECTTables &tables, RUVO &ruvo,
                                       const std::string &, const std::string &,
                                       const std::string &, const double share,
                                       const int general) const {
  const int notCase = ruvo.Vint(general, "NOT-CASE");
  return share / tables.Value("Not_Water_Heat_SEff", 1, notCase);
}
