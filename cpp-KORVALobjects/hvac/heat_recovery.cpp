/*
 * Replaces a heat-recovery code word that is no longer used in the store and sends the warning
 * about it to the log and the listed warnings.
 */
#include "heat_recovery.h"

#include "common/runlog.h"
#include "records/code_ids.h"

namespace {

// Heat-recovery code ids no longer used (a zone's and a system's ids agree).
bool ObsoleteHeatRecovery(const int id) {
  return id == kObsoleteHeatPipes || id == kObsoleteThermalWheel;
}

} // namespace

void WarnObsoleteReplaced(RUVO &ruvo, const std::string &chosen, const std::string &replacement) {
  SendLog("\n\nWARNING: " + chosen + "\n" + replacement + "\n");
  WriteLog();
  ruvo.AddListedWarning("WARNING: " + chosen + ". " + replacement +
                        ": the results and every report show the replacement.");
}

void ReplaceObsoleteHeatRecovery(RUVO &ruvo, const int object, const std::string &label) {
  // Any other id leaves the object unchanged and gives no warning.
  if (!ObsoleteHeatRecovery(ruvo.Vcodid(object, "HEAT-REC-SYSTEM")))
    return;
  // The warning has to come before the ModKey below, because it quotes the old code word, which
  // that call overwrites.
  WarnObsoleteReplaced(
      ruvo,
      "Heat Recovery system type [" + ruvo.Vcod(object, "HEAT-REC-SYSTEM") +
          "] has been chosen for " + label + " [" + ruvo.ObjectAt(object).name + "]",
      "This type is no longer used and has been replaced by type 'Run around coil'");
  ruvo.ModKey(object, "HEAT-REC-SYSTEM", "Run around coil");
}
