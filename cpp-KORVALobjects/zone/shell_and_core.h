#pragma once
#include "store/ruvo.h"

// Shell-and-core buildings at the "as built" stage: zones defined as a shell
// with assumed services carry no services of their own and stay out of the
// served floor areas and system sums.

// The rule applies when the COMPLIANCE object's SHELL-AND-CORE, EPC-TYPE and
// BR-STAGE hold the shell-and-core, no-certificate and as-built codes. The
// codes are read in that order, each only when the one before it matched.
bool ShellRuleApplies(const RUVO &store, int compliance);

// The zone's SHELL-ASSUMED holds the shell-assumed code.
bool MarkedShellAssumed(const RUVO &store, int zone);

// A zone with assumed services: the rule applies and the zone is marked so
// (its code read last).
bool IsShellAssumedZone(const RUVO &store, int compliance, int zone);
