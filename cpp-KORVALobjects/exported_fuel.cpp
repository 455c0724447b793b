// The refusal of exported electricity as the fuel of a user's system.
#include "exported_fuel.h"

#include <deque>

#include "common/auxiliar.h"
#include "common/refusals.h"
#include "records/code_ids.h"

namespace {

void Refuse(const std::string &owner, const char *keyword) {
  RecordRefusal(std::string("ERROR: Keyword ") + keyword + " of " + owner + " is \"" +
                kFuelDisplacedElectricity.word +
                "\", the electricity the building exports, which no system can take as its "
                "fuel. Give the fuel the system is supplied with (\"Grid Supplied "
                "Electricity\" for electricity from the grid)");
}

} // namespace

void RefuseExportedElectricity(const RUVO &ruvo, const int object, const std::string &owner) {
  // FUEL-TYPE is stored as one code and compared directly. A match does not end the function, so
  // an object with both keywords on this fuel is refused once for each.
  if (ruvo.Vcodid(object, "FUEL-TYPE") == kFuelDisplacedElectricity)
    Refuse(owner, "FUEL-TYPE");
  // The list holds words, so every entry is turned into its fuel id before the comparison; the
  // first match returns, giving one refusal however often the fuel is repeated.
  const std::deque<std::string> fuels = ruvo.Vltext(object, "BH-FUEL-TYPE");
  for (const std::string &fuel : fuels)
    if (FuelTypeId(fuel) == kFuelDisplacedElectricity)
      return Refuse(owner, "BH-FUEL-TYPE");
}
