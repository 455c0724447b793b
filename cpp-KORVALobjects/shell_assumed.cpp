/*
 * Decides by four code comparisons joined with &&, so a zone marked SHELL-ASSUMED still gives
 * false when one COMPLIANCE code differs.
 */
#include "shell_assumed.h"

#include "code_ids.h"

bool IsShellAssumedZone(const RUVO &ruvo, const int compliance, const int zone) {
  return ruvo.Vcodid(compliance, "SHELL-AND-CORE") == kShellAndCore &&
         ruvo.Vcodid(compliance, "EPC-TYPE") == kNoCertificate &&
         ruvo.Vcodid(compliance, "BR-STAGE") == kShellStage &&
         ruvo.Vcodid(zone, "SHELL-ASSUMED") == kShellAssumedZone;
}
