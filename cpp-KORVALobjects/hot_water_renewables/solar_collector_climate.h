#pragma once
#include <string>
#include <vector>

#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "store/ruvo.h"

class SOLAR_COLLECTOR;

// The climate of a collector by month, January first: outdoor air
// temperature (C, "T003"), daylight hours per day ("TdlH") and days ("NJ"),
// from the tables of the collector's climate suffix.
struct CollectorClimate {
  std::string suffix;
  MonthlyValues outdoor{};
  MonthlyValues daylight{};
  MonthlyValues days{};
};
CollectorClimate ClimateOfCollector(const SOLAR_COLLECTOR &collector, const PROJECTTables &tables,
                                    const RUVO &ruvo);

// Daylight seconds of a month: days x daylight hours x 3600.
double DaylightSeconds(const CollectorClimate &climate, std::size_t m);

// One wall that carries the collector, as the links left it.
struct CollectorWall {
  double area = 0;     // INWALL-AREA, m2
  int orientation = 0; // ORIENTATION code id of the wall
  int pitchClass = 0;  // INCLINATION: pitch / 15, rounded down, plus 1
};

// The first WALL-N linked walls in link order; a link list shorter than
// WALL-N stops the run with the store's list message.
std::vector<CollectorWall> WallsOfCollector(const RUVO &ruvo, int collector);

// Monthly solar radiation on a wall, MJ/m2, month m from 0 (January): the
// climate's radiation table at the wall's orientation row and pitch class. An
// orientation without a row (outside 1 to 8) stops the run naming the
// collector.
double WallRadiation(const SOLAR_COLLECTOR &collector, const PROJECTTables &tables,
                     const RUVO &ruvo, const CollectorWall &wall, std::size_t m);

// A detail list of the collector: emptied when it holds no value yet (its
// first value -5555), else kept to be extended.
std::vector<double> DetailList(const RUVO &ruvo, int collector, const char *keyword);

// The last twelve values of a number list of the collector; a list of fewer
// than twelve stops the run with the store's list message.
MonthlyValues LastTwelve(const RUVO &ruvo, int collector, const char *keyword);
