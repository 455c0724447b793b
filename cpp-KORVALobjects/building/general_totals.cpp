// The building totals of the GENERAL object, in their fixed order.
#include "general.h"

#include <cstddef>

#include "common/fatal.h"
#include "store/valuetext.h"

void GENERAL::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo) {
  fAREA(defaults, tables, ruvo);
  fENERGY_DEMAND(defaults, tables, ruvo);
  fENERGY_END_USE(defaults, tables, ruvo);
  fENERGY_FUEL_TYPE(defaults, tables, ruvo);
  // Replaces the primary energy of the fuels by its value net of the
  // displaced electricity.
  fENERGY_RENEWABLES(defaults, tables, ruvo);
  fKG_CO2_CHP(defaults, tables, ruvo);
  // The building's CO2 takes the displaced CO2 written just before.
  fKG_CO2_DISP(defaults, tables, ruvo);
  fKG_CO2(defaults, tables, ruvo);
}

void GENERAL::fAREA(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo) {
  // Floor area (m2): every HVAC system's served area, AREA x MULTIPLIER.
  double area = 0;
  bool zones = false;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    zones = zones || ruvo.objects[i].classname == "ZONE";
    if (ruvo.objects[i].classname != "HVAC-SYSTEM")
      continue;
    const int system = static_cast<int>(i);
    area += ruvo.Vnum(system, "AREA") * ruvo.Vnum(system, "MULTIPLIER");
  }
  // Without a zone there is no floor area to rate, whatever the shell rule says.
  if (!zones)
    FatalStop("\n\nERROR: The building has no zone: " + ruvo.inpfile +
                  " holds no ZONE object. Every zone follows the HVAC-SYSTEM that serves it.\n",
              true);
  // The systems leave out the zones with assumed services only.
  if (area == 0)
    FatalStop("\n\nERROR: Calculation cannot run at \"as built\" stage with all zones in project "
              "defined as \"shell with assumed services\".\n",
              true);
  ruvo.ModKeyNumber(ObjectIndex(), "AREA", area);
}

void GENERAL::fKG_CO2_END_USE(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
