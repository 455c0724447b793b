#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"

// A wind turbine: hub-height wind speed, energy produced and displaced CO2.
class WIND_GENERATOR : public LUMBAObject {
public:
  void Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
  // Monthly hub wind speed, power density, efficiency, electricity and CO2.
  void fKWH_DISP(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) const;
  void Recommendation(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo);
};

// Row of the turbine efficiency table by hub wind speed, m/s: 1 below 3, one
// row a metre per second up to 8 for 8 to below 9, 8 from 9 and below 0.
int WindEfficiencyRow(double speed);

// Mean wind speed at the hub, m/s, of the logarithmic profile vr kr ln(H / z0)
// (EN 1991-1-4 4.3.2); 0 when the roughness length is not positive or the hub
// is not above it.
double HubWindSpeed(double reference, double terrainFactor, double roughness, double height);
