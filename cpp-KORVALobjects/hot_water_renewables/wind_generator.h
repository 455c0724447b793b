#pragma once
#include <string>

#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "monthly_values.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A wind turbine: hub-height wind speed, energy produced and displaced CO2.
class WIND_GENERATOR : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Monthly hub wind speed, power density, efficiency, electricity and CO2.
  void fKWH_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // A counted warning, on the console, in the log and in the listed
  // warnings, when the wind through the swept area gives more in a month
  // than the rated power delivers in every hour of it (the months the
  // electricity step holds at that limit).
  void WarnBeyondRating(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                        RUVO &ruvo) const;
};

// The months of a turbine before the building's share: hub wind speed (m/s),
// mean power density (W/m2), efficiency, the electricity of the wind through
// the swept area (kWh) and the same held at the rated power (kWh).
struct WindMonths {
  MonthlyValues speed{}, density{}, efficiency{}, kwh{}, held{};
};
WindMonths WindYield(const PROJECTDefaults &defaults, const PROJECTTables &tables, const RUVO &ruvo,
                     int turbine, const std::string &suffix);

// The most a turbine of rated power `power` (kW) delivers in a month of `days`
// days: the power in every hour, kWh. A turbine without a rating (a power
// not above 0) has no such limit: the efficiency table alone, below the
// Betz limit, bounds it.
double RatedMonthLimit(double power, double days);

// Row of the turbine efficiency table by hub wind speed, m/s: 1 below 3, one
// row a metre per second up to 8 for 8 to below 9, 8 from 9 and below 0.
int WindEfficiencyRow(double speed);

// Mean wind speed at the hub, m/s, of the logarithmic profile vr kr ln(H / z0)
// (EN 1991-1-4 4.3.2); 0 when the roughness length is not positive or the hub
// is not above it.
double HubWindSpeed(double reference, double terrainFactor, double roughness, double height);
