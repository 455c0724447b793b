/*
 * Rounds a quotient to two decimals by handing it to redondea.
 */
#include "regulation_figure.h"

#include "auxiliar.h"

double TwoDecimalFigure(const double quotient) { return redondea(quotient, 2); }
