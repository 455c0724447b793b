#pragma once
#include <string>

#include "breach.h"
#include "project/PROJECT.h"

// The check of a calculated building before any of its documents is
// written: coefficients, demands, losses and delivered energy not below 0,
// no plant beyond its fuel and kind, no renewable beyond its generator, and
// every figure the receivers will be handed within their limits.

// Every breach of the calculated building, in the order of the checks.
Breaches FindBreaches(const PROJECT &project, CheckedBuilding building);

// The stop's text for the breaches found (at least one): each breach on a
// line of its own, naming the object, the quantity and the keywords that
// drive it; a breach of a generated building is named as the engine's fault.
std::string BreachStopText(const Breaches &found, CheckedBuilding building);

// Stops the run with exit code 1 when a breach is found, listing every one;
// nothing is written before the stop. A refusal recorded and not yet listed
// stops it first.
void CheckCalculatedBuilding(const PROJECT &project, CheckedBuilding building);

// The checks, one concern each; each adds what it finds.
void CheckEnvelopeCoefficients(const PROJECT &project, Breaches &found);
void CheckEnergySigns(const PROJECT &project, Breaches &found);
void CheckHeatingAndCoolingPlant(const PROJECT &project, Breaches &found);
void CheckHotWaterPlant(const PROJECT &project, Breaches &found);
void CheckChpUnits(const PROJECT &project, Breaches &found);
void CheckRenewableYields(const PROJECT &project, Breaches &found);
void CheckReceiverFigures(const PROJECT &project, CheckedBuilding building, Breaches &found);
