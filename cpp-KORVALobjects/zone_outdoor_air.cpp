#include "valuetext.h"
#include "zone.h"

// Least form until the set-up derives the demand-controlled rate: the design
// list as it stands, its length checked where the rates are read.
void ZONE::fOA_FLOW_PERS(RUVO &ruvo) const {
  ruvo.ModKey(ObjectIndex(), "OA-FLOW-PERS",
              NumberListText(ruvo.Vlnum(ObjectIndex(), "OA-FLOW-PERS-DES")));
}
