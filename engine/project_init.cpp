/*
 * The shorter Init forwards to the longer one, whose empty body leaves the project unchanged.
 */
#include "PROJECT.h"

void PROJECT::Init(const std::string &definitions, const std::string &input, const int platform,
                   PROJECTDefaults &defaults, PROJECTTables &tables, PROJECTTables &activity,
                   PROJECTDefaults &unloaded, PROJECTTables &guide,
                   const std::string &coolSetPointMode) {
  // The tenth argument selects the other overload; without it this function would call itself
  // endlessly.
  Init(definitions, input, platform, defaults, tables, activity, unloaded, guide, coolSetPointMode,
       std::string());
}

void PROJECT::Init(const std::string &, const std::string &, int, PROJECTDefaults &,
                   PROJECTTables &, PROJECTTables &, PROJECTDefaults &, PROJECTTables &,
                   const std::string &, const std::string &) {}
