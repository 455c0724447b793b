#pragma once
#include "library/PROJECTLibraryDef.h"

// Store loss factor, kWh per litre per day, by the code id of a store's
// STORE-INSULAT-TYPE and its insulation thickness (negative taken as 0):
// 1 DHW_4; 2 DHW_11 + DHW_12 / (DHW_13 + t); 3 DHW_11 + DHW_14 / (DHW_15 + t);
// any other id 0.
double StoreLossFactor(const PROJECTDefaults &defaults, int insulationType, double thickness);

// Monthly loss of a store, kWh: (DHW_10 x served area)^(1/3) x factor x
// 365 / 12 days x volume^(2/3), volume in litres.
double MonthlyStoreLoss(const PROJECTDefaults &defaults, double servedArea, double factor,
                        double volume);
