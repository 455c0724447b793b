#include "calculated_check.h"

#include "common/fatal.h"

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
  CheckReceiverFigures(project, building, found);
  return found;
}

void CheckCalculatedBuilding(const PROJECT &project, const CheckedBuilding building) {
  const Breaches found = FindBreaches(project, building);
  if (found.empty())
    return;
  std::string text = "\nERROR: The calculation of " + std::string(BuildingName(building)) +
                     " gives a value that no building can have: " + BreachLine(found.front()) + ".";
  if (building == CheckedBuilding::kActual)
    text += " Check those inputs; no report of the run is written.";
  else
    text += " The engine generated this building from the input: this is a fault of the "
            "engine, not of the input; no report of the run is written.";
  if (found.size() > 1)
    text += " (" + std::to_string(found.size() - 1) + " more)";
  FatalStop(text + "\n", true);
}
