#pragma once
#include "library/PROJECTLibraryTab.h"

// Monthly solar irradiation on an inclined plane, MJ/m2, for the climate of a
// WEATHER code id and a month from 1 to 12: the cell (row, column) of that
// month's radiation table, which the text table of names (one row per WEATHER
// code id, one column per month) names. Rows are the orientations of the
// radiation tables (1 South, 2 South-East, ... 5 North, ... 8 South-West),
// columns the inclination classes 1 to 7 (0 to 90 degrees by 15).
double PlaneRadiation(const PROJECTTables &tables, int weather, int month, int row, int column);

// Row of the radiation tables for a wall ORIENTATION code id (1 South,
// 2 South-East, ... 5 North, ... 8 South-West, in turning order): ids 1 to 8
// give rows 5, 4, 3, 2, 1, 8, 7, 6. 0 for any other id, which has no row.
int RadiationRowOfOrientation(int orientation);
