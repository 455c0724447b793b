#pragma once
#include "library/PROJECTLibraryDef.h"
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// Terms of the correction of a zone's room demand for radiant heat emission.

// X = dAbsorbCoeff x drad_factor1 x dSurfaceResistance x tRadiant_Prop(1, t)
// x drad_factor2, t the code id of the serving system's TYPE.
double RadiantProportionTerm(const PROJECTDefaults &defaults, const PROJECTTables &tables,
                             int systemType);

// Total radiant efficiency tRad_Tot_Eff(1, t); a cell of -6666 gives the
// serving system's RADIANT-EFF / HEAT-GEN-SEFF. A HEAT-GEN-SEFF of 0 there
// stops the run naming the system and the zone.
double RadiantEfficiency(const PROJECTTables &tables, const RUVO &ruvo, int hvac, int zone);

// Mean of the twelve OA-FLOW-PERS values; with ACT-DBS-ACU "YES" each is first
// divided by the hours of its month, NJ(1, m) x 24.
double MeanOutdoorAir(const PROJECTTables &tables, const RUVO &ruvo, int zone);
