#pragma once

// Gain or loss utilisation factor of a month, EN ISO 13790 12.2.1:
// eta = (1 - x^a) / (1 - x^(a+1)), with x the month's ratio and a its
// parameter; x = 1 gives a / (a + 1). A negative ratio never reaches pow: the
// heating factor is then 1 / x, the cooling factor 1. Powers beyond the range
// of a double take the quotient divided through by x^(a+1); a ratio of 0 whose
// powers are not finite (a below 0) takes 1, as any positive a gives.
// A ratio or parameter of -1 (one that could not be formed) gives 1.
double UtilisationFactor(double x, double a, bool heating);
