/*
 * Collects the zones to report and fills the records of the zone tables from the store, the guide
 * tables and the defaults. ZonesWithFanPower yields positions in store.objects, the kind of index
 * the two zone Fill functions take. Figures, standards and verdicts go to matching positions,
 * since the tables read them by position; a record has to be empty at the start.
 */
#include "report_c2_zones.h"

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/truncint.h"
#include "report/report_draw.h"
#include "store/sentinels.h"

namespace tolvek {

namespace {

constexpr int kSystemTypes = 9;

// The standard of a guide row: column 1 or 2 of tCOMP_GUIDE_CHECK, one decimal.
double GuideStandard(const PROJECTTables &tables, int guideRow, int column) {
  return RoundedTo(tables.Value("tCOMP_GUIDE_CHECK", guideRow, column), 1);
}

} // namespace

std::optional<std::deque<int>> ZonesWithFanPower(const RUVO &store, int check2Index) {
  const std::deque<double> ids = store.Vlnum(check2Index, "ZONE-SFP-ID");
  // Only the first entry decides whether the list counts as not given. That case returns nullopt,
  // while a list whose entries are all dropped below returns an empty list.
  if (ids.empty() || TruncateToInt(ids.front()) == kNotGiven)
    return std::nullopt;
  std::deque<int> zones;
  for (const double id : ids) {
    const int index = TruncateToInt(id);
    // The range is tested before the object is read. Objects of another class are skipped; order
    // and duplicates are kept.
    if (index >= 0 && static_cast<std::size_t>(index) < store.objects.size() &&
        store.objects[static_cast<std::size_t>(index)].classindex == kCheck2Zone)
      zones.push_back(index);
  }
  return zones;
}

void FillSystemTypeRecord(const PROJECTTables &tables, DATA &record) {
  for (int k = 1; k <= kSystemTypes; ++k)
    record.texts.push_back(tables.TValue("tCGUIDE_SFP_ZONE_DESC", k, 1));
}

void FillZoneSfpRecord(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                       const RUVO &store, int zoneIndex, DATA &record) {
  record.texts.push_back(store.objects[static_cast<std::size_t>(zoneIndex)].name);
  // The nine slots must exist before the loops write by position, and heat recovery is appended as
  // the tenth.
  record.values.assign(kSystemTypes, kNotGiven);
  record.values2.assign(kSystemTypes, kNotGiven);
  record.texts2.assign(kSystemTypes, "FAIL");
  const std::deque<double> sfp = store.Vlnum(zoneIndex, "SFP");
  const std::deque<std::string> verdicts = store.Vltext(zoneIndex, "SFP-PASS-FAIL");
  const std::deque<double> guides = store.Vlnum(zoneIndex, "HVACGUIDE-SFP");
  if (!sfp.empty() && guides.size() == sfp.size())
    for (std::size_t j = 0; j < sfp.size(); ++j) {
      const int guide = TruncateToInt(guides[j]);
      if (guide < 1)
        continue;
      // The default gives the column, counted from 0: if dCGUIDE_SFP_12 holds 3, guide 12 lands
      // under D. When two guides share a column, the later figure replaces the earlier.
      const int p = defaults.Vint("dCGUIDE_SFP_" + num2string(guide, 0));
      if (p < 0 || p >= kSystemTypes)
        continue;
      const auto at = static_cast<std::size_t>(p);
      record.values[at] = RoundedTo(sfp[j], 1);
      // Without a verdict the slot keeps what it had, at first FAIL.
      if (j < verdicts.size())
        record.texts2[at] = verdicts[j];
    }
  // The guide table counts from 1, the record from 0.
  for (int k = 1; k <= kSystemTypes; ++k)
    record.values2[static_cast<std::size_t>(k - 1)] =
        GuideStandard(tables, tables.Vint("tCGUIDE_SFP_ZONE_ID", 1, k), 1);
  record.values.push_back(RoundedTo(store.Vnum(zoneIndex, "HEAT-REC-SEFF"), 2));
  record.values2.push_back(RoundedTo(store.Vnum(zoneIndex, "HEAT-REC-MIN-EFF"), 2));
  record.texts2.push_back(store.Vtext(zoneIndex, "HEAT-REC-PASS-FAIL"));
}

void FillZoneLightRecord(const PROJECTTables &tables, const RUVO &store, int zoneIndex,
                         DATA &record) {
  record.texts.push_back(store.objects[static_cast<std::size_t>(zoneIndex)].name);
  record.texts2.assign(3, "FAIL");
  const double luminaire = store.Vnum(zoneIndex, "LIGHT-EFF-LUMIN");
  record.values.push_back(RoundedTo(luminaire, 0));
  record.values.push_back(RoundedTo(store.Vnum(zoneIndex, "LIGHT-EFF-LAMP"), 0));
  record.values.push_back(RoundedTo(store.Vnum(zoneIndex, "LAMP-BALLAST-EFF-DL"), 0));
  record.values.push_back(RoundedTo(store.Vnum(zoneIndex, "LIGHT-WATT"), 1));
  const int g1 = tables.Vint("tCGUIDE_LIGHT_ZONE_ID", 1, 1);
  const int g2 = tables.Vint("tCGUIDE_LIGHT_ZONE_ID", 1, 2);
  const int g3 = tables.Vint("tCGUIDE_LIGHT_ZONE_ID", 1, 3);
  // The luminaire standard comes from column 2 of its guide row, the other two from column 1.
  record.values2 = {GuideStandard(tables, g1, 2), GuideStandard(tables, g2, 1),
                    GuideStandard(tables, g3, 1)};
  // General lighting has one verdict: it goes to the luminaire when its unrounded efficacy is
  // above 0, otherwise to the lamp. The other slot keeps FAIL.
  record.texts2[luminaire > 0 ? 0 : 1] = store.Vtext(zoneIndex, "LIGHT-PASS-FAIL");
  record.texts2[2] = store.Vtext(zoneIndex, "DISP-LIGHT-PASS-FAIL");
}

} // namespace tolvek
