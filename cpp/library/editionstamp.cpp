/*
 * Turns a library edition and two per-m2 values into a stamp by hashing a seed text over and over.
 * DefaultsStamp and TablesStamp differ only in where the edition comes from and in the label.
 */
#include "editionstamp.h"

#include "PROJECTLibraryDef.h"
#include "PROJECTLibraryTab.h"
#include "store/valuetext.h"
#include "zuld5.h"

std::string StampSeedText(const double edition, const std::string_view label, const double co2PerM2,
                          const double primaryPerM2) {
  std::string seed = NumberText(edition);
  seed += label;
  seed += kStampEngineName;
  seed += NumberText(co2PerM2);
  seed += NumberText(primaryPerM2);
  return seed;
}

std::string ChainedStamp(const std::string &seed) {
  std::string digest = ZULD5::hash(seed);
  std::string chain;
  // Each step adds one digest and one seed, so this is the final length: a 60-character seed needs
  // 10 * (32 + 60) = 920.
  chain.reserve(kStampChainSteps * (digest.size() + seed.size()));
  for (int step = 0; step < kStampChainSteps; ++step) {
    chain += digest;
    chain += seed;
    digest = ZULD5::hash(chain);
  }
  return digest;
}

std::string DefaultsStamp(const PROJECTDefaults &defaults, const double co2PerM2,
                          const double primaryPerM2) {
  return ChainedStamp(
      StampSeedText(defaults.Value("dVERSION"), kDefaultsStampLabel, co2PerM2, primaryPerM2));
}

std::string TablesStamp(const PROJECTTables &tables, const double co2PerM2,
                        const double primaryPerM2) {
  return ChainedStamp(
      StampSeedText(tables.Value("tVERSION", 1, 1), kTablesStampLabel, co2PerM2, primaryPerM2));
}
