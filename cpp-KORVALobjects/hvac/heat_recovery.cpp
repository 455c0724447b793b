#include "heat_recovery.h"

#include "common/runlog.h"
#include "records/code_ids.h"

namespace {

// Heat-recovery code ids no longer used (a zone's and a system's ids agree).
bool ObsoleteHeatRecovery(const int id) {
  return id == kObsoleteHeatPipes || id == kObsoleteThermalWheel;
}

} // namespace

void ReplaceObsoleteHeatRecovery(RUVO &ruvo, const int object, const std::string &label) {
  if (!ObsoleteHeatRecovery(ruvo.Vcodid(object, "HEAT-REC-SYSTEM")))
    return;
  SendLog("\n\nWARNING: Heat Recovery system type [" + ruvo.Vcod(object, "HEAT-REC-SYSTEM") +
          "] has been chosen for " + label + " [" + ruvo.ObjectAt(object).name +
          "]\nThis type is no longer used and has been replaced by type 'Run around coil'\n");
  WriteLog();
  ruvo.ModKey(object, "HEAT-REC-SYSTEM", "Run around coil");
}
