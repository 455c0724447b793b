// Compliance-guide number of a hot-water generator: the guide table of its
// generator type and fuel.
#include <string>

#include "dhw_generator.h"
#include "records/code_ids.h"
#include "store/sentinels.h"
#include "store/valuetext.h"

void DHW_GENERATOR::fCOMP_GUIDE_NO(PROJECTDefaults &, PROJECTTables &, RUVO &ruvo,
                                   PROJECTTables &guide) {
  const int generator = ObjectIndex();
  const int type = ruvo.Vcodid(generator, "HEAT-GEN-TYPE");
  // Hot water from the space-heating boiler: its guide value is the system's.
  double value = kNoCode;
  if (type != kDhwFromSpaceHeatingBoiler)
    value = guide.Value("tCOMPGUIDE_DHW_" + std::to_string(type) + "_" +
                            std::to_string(ruvo.Vcodid(generator, "FUEL-TYPE")),
                        1, 1);
  ruvo.ModKeyNumber(generator, "HVACGUIDE-DHW", value);
}
