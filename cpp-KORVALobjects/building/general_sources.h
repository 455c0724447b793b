#pragma once
#include "monthly_values.h"
#include "store/ruvo.h"

// The building's auxiliary electricity outside the HVAC systems, kWh a month,
// as the building totals count it: the secondary-circulation pumps of a
// hot-water generator, the pump of a solar thermal system (times its
// MULTIPLIER) or the fan of a solar air collector. A generator or solar
// thermal system that serves no area adds nothing; a pump month of -1 (pump
// power not derivable) counts 0, the generator keeping its marker. Returns
// false, leaving kwh as it is, for an object of any other class.
bool AuxiliaryElectricity(const RUVO &store, int object, MonthlyValues &kwh);
