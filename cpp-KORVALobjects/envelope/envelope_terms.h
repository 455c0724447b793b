#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "records/code_ids.h"
#include "store/ruvo.h"
#include "store/sentinels.h"

// Terms shared by the steps of walls, windows and doors.

// Suffix of the climate tables: "_" and the WEATHER code word of the GENERAL
// object; "_DUB" for a record without one (index -1).
std::string WeatherSuffix(const RUVO &ruvo, int general);

// One column of a monthly climate table: rows 1 to 12, January first.
MonthlyValues MonthlyColumn(const PROJECTTables &tables, const std::string &table, int column);

// Adjustment factor b of a transmission coefficient by the code id of the
// wall's TYPE: D011 towards the outside, a ventilated or unconditioned space
// reached from outside and the ground; 0 towards conditioned space and the
// same zone; D011_UNCON_CAS towards unconditioned space inside the building.
double AdjustmentFactor(const PROJECTDefaults &defaults, int wallType);

// False for the two wall types towards a connected space (conditioned space,
// the same zone), whose adjustment factor is 0.
bool TransmitsHeat(int wallType);

// MonthlyValues solar gain through an opaque surface, MJ: D039 x I x U x A with I
// the "T010" irradiation on the wall's orientation (EN ISO 13790 11.3.4,
// D039 = absorptance x external surface resistance).
MonthlyValues OpaqueSolarGain(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                              const RUVO &ruvo, int general, int wall, double uValue, double area);

// The sum of AREA x MULTIPLIER over the wall records against the outside air
// (TYPE EXTERNAL), m2, in list order.
template <typename Walls> double ExposedArea(const Walls &walls, const RUVO &ruvo) {
  double area = 0;
  for (const auto &record : walls) {
    const int wall = record.ObjectIndex();
    if (ruvo.Vcodid(wall, "TYPE") == kAdjacentOutside)
      area += ruvo.Vnum(wall, "AREA") * ruvo.Vnum(wall, "MULTIPLIER");
  }
  return area;
}

// The sum of AREA x MULTIPLIER over a list of opening records, in list order.
template <typename Openings> double OpeningArea(const Openings &openings, const RUVO &ruvo) {
  double area = 0;
  for (const auto &opening : openings)
    area +=
        ruvo.Vnum(opening.ObjectIndex(), "AREA") * ruvo.Vnum(opening.ObjectIndex(), "MULTIPLIER");
  return area;
}

// `sum` plus H-TR x MULTIPLIER of every record of a list (bridges, windows or
// doors), W/K, added one by one in list order.
template <typename Records>
double AddWeightedCoefficients(double sum, const Records &records, const RUVO &ruvo) {
  for (const auto &record : records)
    sum += ruvo.Vnum(record.ObjectIndex(), "H-TR") * ruvo.Vnum(record.ObjectIndex(), "MULTIPLIER");
  return sum;
}
