#pragma once
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// Rating texts of the whole-building HVAC recommendations.
inline constexpr const char *kNotApplicable = "NOT APPLICABLE";

// Rating of a weighted efficiency: NOT APPLICABLE when it is not above 0,
// else GOOD above `good`, FAIR above `fair`, else POOR.
const char *EfficiencyRating(double value, double good, double fair);

// Actual value a against the comparison value b, all strict: NOT APPLICABLE
// when a is not above 0. Scaled: GOOD below b, FAIR below b x scale, where
// scale is the comparison factor 2.0 / tCurrent_BR_TYP. Multiplier: GOOD below
// good x b, FAIR below fair x b. Else POOR.
const char *ScaledRating(double a, double b, double scale);
const char *MultiplierRating(double a, double b, double good, double fair);

// part / total x 100, or 0 when the total is 0: a share of the building, %.
double PercentOf(double part, double total);

// Stores a rating text as the code word of the keyword (unquoted).
void WriteRating(RUVO &store, int object, const char *keyword, const char *rating);
// Stores a number in default number formatting.
void WriteNumber(RUVO &store, int object, const char *keyword, double value);
