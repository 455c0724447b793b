#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// Bounds of a user's renewable generators and district heat by their kind:
// what a photovoltaic array, a wind turbine and a solar air collector can
// take in, and how much of the district heat's primary energy is renewable.
// The reading and the check of a calculated building take them from here.

// The largest swept area (m2) a wind turbine may have per kW of its rated
// power.
inline constexpr double kLargestSweptAreaPerKw = 20;

// The factor on the library's largest module peak (kW/m2) that bounds a
// photovoltaic array's peak per m2 of its area.
inline constexpr double kModulePeakMargin = 2;

// The temperature rise of the air of a non-transpired collector per W/m2 of
// sun (AIR-TEMP-COEFF, K m2/W) at vanishing flow is its stagnation rise: its
// optical efficiency over its heat-loss coefficient, about 0.85 / 8 = 0.1
// for a glazed air collector and 0.04 for an unglazed one. 0.2 (a rise of
// 200 K at 1000 W/m2) lies beyond the best glazed flat-plate collectors.
inline constexpr double kMostAirTempCoefficient = 0.2;

// The share of the sun on its area that a non-transpired air collector
// delivers as heat: at most its optical efficiency, about 0.75 for the best
// glazed air collectors at a high flow. A transpired collector delivers at
// most its absorber's absorptivity (table "tTSC_absortivity").
inline constexpr double kMostAirCollectorEfficiency = 0.8;

// The reading's checks of a user's building, each refusing the value naming
// the object, the keyword, the value and the bound:
// - a photovoltaic peak within its area times kModulePeakMargin times the
//   library's largest module peak (table "T102_PVS_PEAK");
// - a wind turbine's swept area within kLargestSweptAreaPerKw per kW of its
//   POWER, or without one of the library's small-turbine size "dWind_size";
// - a non-transpired solar air collector's AIR-TEMP-COEFF at most
//   kMostAirTempCoefficient, and with its height, flow coefficient and
//   design flow delivering at most kMostAirCollectorEfficiency of the sun on
//   the largest area its walls' SC-AREA gives;
// - DH-PRIMF-RENEW of a GENERAL object at most the primary-energy factor of
//   the district heat: DH-PRIMF where it takes the place of the library's
//   (DH-CO2F and DH-PRIMF both given, 0 or more), else the library's.
// Only values the input gives are checked.
void CheckRenewableBounds(const RUVO &ruvo, const PROJECTDefaults &defaults,
                          const PROJECTTables &tables);
