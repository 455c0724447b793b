#pragma once
#include <string>
#include <vector>

#include "store/ruvo.h"

// The figures per m2 of floor area that the audit of a calculated building
// hands on, as both the audit writer and the check of the calculated
// building read them from the store.
struct AuditRate {
  const char *keyword; // the audit's keyword
  double value;
};

// The BUILDING-DATA figures from the energy by end use to PRIM-KWH/M2, in
// the audit's order: the GENERAL object's totals over its AREA (m2).
std::vector<AuditRate> BuildingAuditRates(const RUVO &store, int general);

// The HVAC-SYSTEM-DATA figures per m2 of the system's AREA, in the audit's
// order; none for a system of no area (the audit writes "0.0").
std::vector<AuditRate> SystemAuditRates(const RUVO &store, int system);
