#pragma once

// A regulation figure given to two decimals (CO2 and energy performance
// coefficients, renewable energy ratio): the quotient, formed first by the
// caller, times 100 taken to the nearest whole number with halves away from
// zero, then divided by 100 (7 / 8 gives 0.88, 1 / 8 gives 0.13). NaN stays NaN.
double TwoDecimalFigure(double quotient);
