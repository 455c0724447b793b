/*
 * Runs the checks over a calculated building and turns their findings into a single stop of the
 * run. CheckCalculatedBuilding lets recorded refusals act first, collects breaches through
 * FindBreaches and returns quietly when there are none. Otherwise BreachStopText words the list,
 * and the number of breaches goes to the error count with it.
 */
#include "calculated_check.h"

#include "common/fatalnote.h"
#include "common/refusals.h"

namespace {

const char *BuildingName(const CheckedBuilding building) {
  switch (building) {
  case CheckedBuilding::kReference2017:
    return "the 2017 reference building";
  case CheckedBuilding::kRatingReference:
    return "the rating's notional building";
  default:
    return "the building";
  }
}

} // namespace

Breaches FindBreaches(const PROJECT &project, const CheckedBuilding building) {
  Breaches found;
  CheckEnvelopeCoefficients(project, found);
  CheckEnergySigns(project, found);
  CheckHeatingAndCoolingPlant(project, found);
  CheckHotWaterPlant(project, found);
  CheckChpUnits(project, found);
  CheckRenewableYields(project, found);
  // The only check that needs the kind of building: it decides which rating keywords the figures
  // are held against.
  CheckReceiverFigures(project, building, found);
  return found;
}

std::string BreachStopText(const Breaches &found, const CheckedBuilding building) {
  std::string text = "ERROR: The calculation of " + std::string(BuildingName(building)) +
                     " gives a value that no building can have";
  // A single breach continues the sentence after a colon; two give ", 2 in all:" and an indented
  // line for each.
  if (found.size() == 1) {
    text += ": " + BreachLine(found.front()) + ". ";
  } else {
    text += ", " + std::to_string(found.size()) + " in all:\n";
    for (const Breach &breach : found)
      text += "  " + BreachLine(breach) + ".\n";
  }
  if (building == CheckedBuilding::kActual)
    text += "Check those inputs; no report of the run is written.";
  else
    text += "The engine generated this building from the input: this is a fault of the "
            "engine, not of the input; no report of the run is written.";
  return text;
}

void CheckCalculatedBuilding(const PROJECT &project, const CheckedBuilding building) {
  // A refusal recorded after the reading still stops the run before its documents.
  StopOnRecordedRefusals();
  const Breaches found = FindBreaches(project, building);
  if (found.empty())
    return;
  // Each breach counts as an error of the run's error file.
  StopCountingErrors("\n" + BreachStopText(found, building) + "\n", found.size(), true);
}
