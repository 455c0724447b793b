/*
 * Splits the shell test into a building-wide rule on the COMPLIANCE object and a mark on the zone.
 * IsShellAssumedZone needs both, so a mark has no effect where the rule does not apply.
 */
#include "shell_and_core.h"

#include "records/code_ids.h"

bool ShellRuleApplies(const RUVO &store, const int compliance) {
  return store.Vcodid(compliance, "SHELL-AND-CORE") == kShellAndCore &&
         store.Vcodid(compliance, "EPC-TYPE") == kNoCertificate &&
         store.Vcodid(compliance, "BR-STAGE") == kShellStage;
}

bool MarkedShellAssumed(const RUVO &store, const int zone) {
  return store.Vcodid(zone, "SHELL-ASSUMED") == kShellAssumedZone;
}

bool IsShellAssumedZone(const RUVO &store, const int compliance, const int zone) {
  return ShellRuleApplies(store, compliance) && MarkedShellAssumed(store, zone);
}
