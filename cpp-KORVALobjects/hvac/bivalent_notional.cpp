/*
 * Takes an object's bivalent source lists to its -NOT keywords, with combined heat and power
 * folded in on the way. LastChpSupply finds the generator, ReadBivalentSources fills the lists,
 * AddChpSource changes them in memory, and nothing reaches the store before WriteNotionalSources.
 * The read, the append and the write need the same withTypes value, so that the type list keeps
 * step with the sources.
 */
#include "bivalent_notional.h"

#include "object_kinds.h"
#include "store/valuetext.h"

namespace {

void WriteTextList(RUVO &ruvo, const int object, const std::string &keyword,
                   const std::deque<std::string> &entries) {
  ruvo.ModKey(object, keyword, entries.empty() ? kUndefinedListText : TextListText(entries));
}

void WriteNumberList(RUVO &ruvo, const int object, const std::string &keyword,
                     const std::deque<double> &entries) {
  if (entries.empty())
    ruvo.ModKey(object, keyword, kUndefinedListText);
  else
    ruvo.ModKeyNumbers(object, keyword, entries);
}

} // namespace

ChpSupply LastChpSupply(const RUVO &ruvo, const std::string &shareKeyword) {
  ChpSupply supply;
  // There is no early exit, so a later generator overwrites both fields: shares 0.2 and then 0.3
  // give 0.3, not 0.5.
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    if (ruvo.objects[i].classindex != kKindChpGenerator)
      continue;
    const int chp = static_cast<int>(i);
    supply.fuel = ruvo.Vcod(chp, "FUEL-TYPE");
    supply.share = ruvo.Vnum(chp, shareKeyword);
  }
  return supply;
}

BivalentSources ReadBivalentSources(const RUVO &ruvo, const int object, const std::string &suffix,
                                    const bool withTypes) {
  BivalentSources lists;
  lists.sources = TextEntries(ruvo, object, "BH-HEAT-SOURCE" + suffix);
  if (withTypes)
    lists.types = TextEntries(ruvo, object, "BH-HEAT-GEN-TYPE" + suffix);
  lists.fuels = TextEntries(ruvo, object, "BH-FUEL-TYPE" + suffix);
  lists.loads = NumberEntries(ruvo, object, "BH-LOAD" + suffix);
  return lists;
}

void AddChpSource(BivalentSources &lists, const ChpSupply &chp, const bool withTypes) {
  lists.sources.push_back("LTHW boiler");
  if (withTypes)
    lists.types.push_back(kChpGeneratorType);
  lists.fuels.push_back(chp.fuel);
  // The scaling comes before the append, or the new share would be scaled too. Loads 0.4 and 0.6
  // with share 0.25 become 0.3, 0.45 and 0.25, which still add up to 1.
  for (double &load : lists.loads)
    load *= 1 - chp.share;
  lists.loads.push_back(chp.share);
}

void WriteNotionalSources(RUVO &ruvo, const int object, const BivalentSources &lists,
                          const bool withTypes) {
  WriteTextList(ruvo, object, "BH-HEAT-SOURCE-NOT", lists.sources);
  if (withTypes)
    WriteTextList(ruvo, object, "BH-HEAT-GEN-TYPE-NOT", lists.types);
  WriteTextList(ruvo, object, "BH-FUEL-TYPE-NOT", lists.fuels);
  WriteNumberList(ruvo, object, "BH-LOAD-NOT", lists.loads);
}
