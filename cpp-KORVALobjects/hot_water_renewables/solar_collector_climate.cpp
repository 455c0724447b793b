/*
 * Reads that the collector steps share: monthly climate rows, the walls that carry the collector
 * and the number lists kept for it. Everything here takes the store as const, so the callers do
 * the writing. Walls keep their link order, and callers build lists of twelve months per wall from
 * it. Months count from 0, with 1 added where the radiation table is asked.
 */
#include "solar_collector_climate.h"

#include <deque>
#include <string>

#include "common/fatal.h"
#include "envelope/envelope_terms.h"
#include "envelope/plane_radiation.h"
#include "header_objects.h"
#include "records/code_ids.h"
#include "solar_collector.h"
#include "store/sentinels.h"
#include "zone/zone_ventilation.h"

CollectorClimate ClimateOfCollector(const SOLAR_COLLECTOR &collector, const PROJECTTables &tables,
                                    const RUVO &ruvo) {
  CollectorClimate climate;
  climate.suffix = WeatherSuffix(ruvo, collector.GeneralIndex());
  climate.outdoor = MonthlyRow(tables, "T003" + climate.suffix);
  climate.daylight = MonthlyRow(tables, "TdlH" + climate.suffix);
  // The days of a month are the same in every climate, so this table name takes no suffix.
  climate.days = MonthlyRow(tables, "NJ");
  return climate;
}

double DaylightSeconds(const CollectorClimate &climate, const std::size_t m) {
  // 31 days of 10 daylight hours give 1,116,000 s. A zero in either row gives 0, which the
  // efficiency step tests before dividing by it.
  return climate.days[m] * climate.daylight[m] * 3600;
}

std::vector<CollectorWall> WallsOfCollector(const RUVO &ruvo, const int collector) {
  const int n = ruvo.Vint(collector, "WALL-N");
  std::vector<CollectorWall> walls;
  for (int j = 0; j < n; ++j) {
    CollectorWall wall;
    wall.area = ruvo.V1lnum(collector, "INWALL-AREA", j);
    wall.orientation = ruvo.V1lint(collector, "ORIENTATION", j);
    wall.pitchClass = ruvo.V1lint(collector, "INCLINATION", j);
    walls.push_back(wall);
  }
  return walls;
}

double WallRadiation(const SOLAR_COLLECTOR &collector, const PROJECTTables &tables,
                     const RUVO &ruvo, const CollectorWall &wall, const std::size_t m) {
  const int row = RadiationRowOfOrientation(wall.orientation);
  // Row 0 marks an orientation without radiation data and must be caught before the table is read
  // with it.
  if (row == 0) {
    const BObject &object = ruvo.ObjectAt(collector.ObjectIndex());
    FatalStop("\nERROR: " + object.classname + " \"" + object.name +
                  "\" is linked to a wall of ORIENTATION code " + std::to_string(wall.orientation) +
                  ", outside the compass orientations 1 to " +
                  std::to_string(kCompassOrientations) + " of the radiation tables\n",
              true);
  }
  const int weather = ruvo.Vcodid(HeaderGeneral(collector, ruvo), "WEATHER");
  return PlaneRadiation(tables, weather, static_cast<int>(m) + 1, row, wall.pitchClass);
}

std::vector<double> DetailList(const RUVO &ruvo, const int collector, const char *keyword) {
  const std::deque<double> held = ruvo.Vlnum(collector, keyword);
  // Only the first value is tested. Returning an empty list keeps the marker from staying in front
  // of the values that callers append.
  if (held.empty() || held.front() == kMissingValue)
    return {};
  return std::vector<double>(held.begin(), held.end());
}

MonthlyValues LastTwelve(const RUVO &ruvo, const int collector, const char *keyword) {
  const std::deque<double> values = ruvo.Vlnum(collector, keyword);
  MonthlyValues last{};
  // The sizes are unsigned, so with a shorter list the subtraction below would wrap round to a
  // huge start.
  if (values.size() < last.size())
    return ReadMonthly(ruvo, collector, keyword); // stops at the first missing month
  // The flow adjustment appends twelve values per iteration, so the newest flows stand at the end:
  // a list of 36 starts at 24.
  const std::size_t start = values.size() - last.size();
  for (std::size_t m = 0; m < last.size(); ++m)
    last[m] = values[start + m];
  return last;
}
