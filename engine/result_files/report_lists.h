#pragma once
#include <array>
#include <string>
#include <string_view>

#include "monthly_values.h"
#include "project/PROJECT.h"

// Checked reads of the stored lists that the zone and collector sections of
// the result text files print: a list shorter than the position read ends the
// run naming the object, the keyword and the position.

// The twelve monthly values of a list, January first.
MonthlyValues MonthList(const RUVO &ruvo, int object, std::string_view keyword);

// Positions in a collector's detail lists: twelve months per wall, and per
// operating mode twelve months for each of its walls.
struct CollectorPositions {
  int walls; // W
  static int WallMonth(int w, int m) { return 12 * w + m; }
  static int ModeMonth(int v, int m) { return 12 * v + m; }
  int ModeWallMonth(int v, int w, int m) const { return 12 * walls * v + 12 * w + m; }
};

// The store index that element w of an object's reference-index list holds;
// a value that is no object index of the store ends the run naming the
// object, the keyword and the value.
int StoredObjectIndex(const RUVO &ruvo, int object, std::string_view keyword, int w);

// The outdoor temperatures of the project's climate, K: the table "T003"
// with the weather suffix, plus 273.5.
MonthlyValues AmbientTemperatures(const PROJECT &project, const PROJECTTables &tables);
