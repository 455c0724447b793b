#include "given_address.h"

#include <string>

#include "common/auxiliar.h"
#include "common/building_address.h"
#include "common/runlog.h"
#include "input_plausibility.h"

void WarnGivenAddressOverwritten(RUVO &ruvo, const int general) {
  if (!GivenInInput(ruvo, general, "B-ADDRESS"))
    return;
  const std::string given = ruvo.Vtext(general, "B-ADDRESS");
  const std::string joined = JoinedBuildingAddress(ruvo, general);
  // Quotes are stripped on both sides, so a difference in quoting alone gives no warning.
  if (StripQuotes(given) == StripQuotes(joined))
    return;
  std::string warning = "WARNING: B-ADDRESS of GENERAL [" + ruvo.ObjectAt(general).name +
                        "] is replaced by the lines B-ADDRESS-0 to B-ADDRESS-3 (" + joined +
                        "): give the building's address in B-ADDRESS-0 to B-ADDRESS-2, its "
                        "county in B-COUNTY and its Eircode in B-POSTCODE, which the certificate "
                        "shows";
  if (GivenInInput(ruvo, general, "B-CITY"))
    warning += "; B-CITY is shown on no certificate document";
  warning += ".";
  SendLog("\n" + warning + "\n");
  ruvo.AddListedWarning(warning);
}
