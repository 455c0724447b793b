#pragma once
#include <string>

#include "common/refusals.h"
#include "store/ruvo.h"

// Checks of a user's building that its keywords' limits alone cannot make:
// each records a refusal naming the object, the keyword, the value given and
// what is allowed, and the reading goes on; once its checks are made the
// reading stops with exit code 1, before anything is calculated, listing
// every refusal (common/refusals.h).

// The least efficiency or efficiency ratio the calculation divides by: a
// smaller one would make a fuel of the heat or cold it delivers near
// infinite.
inline constexpr double kLeastEfficiency = 0.01;

// The least value other than 0 of a CHP unit's share ratio, a height, a
// wall's length or a window's aspect ratio, which the calculation divides by.
inline constexpr double kLeastDivisor = 0.01;

// The least floor area (m2) of a building: its figures per m2 divide by it.
inline constexpr double kLeastFloorArea = 1;

// The largest floor area (m2) the certificate program takes.
inline constexpr double kLargestCertificateArea = 1000000;

// "CLASS [name]" of an object, for a message.
std::string ObjectText(const RUVO &ruvo, int object);

// The value of a number keyword as the input gave it, for a message.
std::string GivenValueText(const RUVO &ruvo, int object, const char *keyword);

// The upper error limit of the keyword in the definitions, or kNotGiven.
double LargestAllowed(const RUVO &ruvo, int object, const char *keyword);

// "from L to U" of the keyword's error limits in the definitions, the lower
// one raised to `least`.
std::string AllowedRangeText(const RUVO &ruvo, int object, const char *keyword, double least);

// Records the refusal "ERROR: Keyword `keyword` of `owner` is `value``why`"
// (owner such as "HVAC-SYSTEM [Radiators]") and returns: the run stops after
// the reading's checks. A refusal of another form: RecordRefusal.
void RefuseValue(const std::string &owner, const char *keyword, const std::string &value,
                 const std::string &why);

// True when the user's input gives the keyword on the object.
bool GivenInInput(const RUVO &ruvo, int object, const char *keyword);

// True when the object's class declares the keyword: a definitions file of
// fewer classes or keywords has nothing there to judge.
bool DeclaresKeyword(const RUVO &ruvo, int object, const char *keyword);

// The checks of the whole building read from a user's input:
// - no keyword that the calculation writes (the renewable ratio's pass and
//   its figures);
// - every CHP unit: fuel not the exported electricity, heat and cooling
//   ratios of 0 (no share) or at least kLeastDivisor, and heat and
//   electricity together no more than its fuel;
// - a construction's CM of at least two values (a warning for more);
// - a zone's HEIGHT, a wall's LENGTH and a window's ASPECT-RATIO 0 or at
//   least kLeastDivisor;
// - a floor area (`floorArea`, m2) of at least kLeastFloorArea and, on a
//   certificate run, within what the certificate program takes;
// - the envelope within its zones' geometry (CheckEnvelopeGeometry).
void CheckUsersBuilding(RUVO &ruvo, double floorArea);
