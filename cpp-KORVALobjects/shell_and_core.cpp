#include "shell_and_core.h"

namespace {

// Code ids of the shell-and-core rule.
constexpr int kShellAndCore = 1;    // COMPLIANCE SHELL-AND-CORE: YES
constexpr int kNoCertificate = 1;   // COMPLIANCE EPC-TYPE: no certificate asked for
constexpr int kAsBuilt = 2;         // COMPLIANCE BR-STAGE: the building as built
constexpr int kAssumedServices = 1; // ZONE SHELL-ASSUMED: YES

} // namespace

bool ShellRuleApplies(const RUVO &store, const int compliance) {
  return store.Vcodid(compliance, "SHELL-AND-CORE") == kShellAndCore &&
         store.Vcodid(compliance, "EPC-TYPE") == kNoCertificate &&
         store.Vcodid(compliance, "BR-STAGE") == kAsBuilt;
}

bool MarkedShellAssumed(const RUVO &store, const int zone) {
  return store.Vcodid(zone, "SHELL-ASSUMED") == kAssumedServices;
}

bool IsShellAssumedZone(const RUVO &store, const int compliance, const int zone) {
  return ShellRuleApplies(store, compliance) && MarkedShellAssumed(store, zone);
}
