#include "shell_assumed.h"

#include "hvac_codes.h"

bool IsShellAssumedZone(const RUVO &ruvo, const int compliance, const int zone) {
  return ruvo.Vcodid(compliance, "SHELL-AND-CORE") == kShellAndCore &&
         ruvo.Vcodid(compliance, "EPC-TYPE") == kShellEpcType &&
         ruvo.Vcodid(compliance, "BR-STAGE") == kShellStage &&
         ruvo.Vcodid(zone, "SHELL-ASSUMED") == kShellAssumedZone;
}
