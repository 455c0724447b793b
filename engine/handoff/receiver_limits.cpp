/*
 * Keeps one constant table of the lowest and highest figures the two receivers accept, and answers
 * questions about it. A caller finds an entry by class word and keyword, tests a figure against
 * it, and can ask for the accepted range in words. The first and one-past-last pointers let other
 * code walk the whole table. Nothing here changes after compilation, so the entry pointers handed
 * out stay valid for the whole run and there is no call order beyond looking up an entry before
 * using it.
 */
#include "receiver_limits.h"

#include <iterator>

#include "input_plausibility.h"
#include "store/valuetext.h"

namespace {

// A short name that keeps the rows readable. The comparisons below read this value as no limit, so
// it cannot serve as a real bound in a row.
constexpr double kNone = kNoReceiverLimit;
// The largest figure per m2 of floor area a year (kWh or kg CO2, either sign).
constexpr double kRate = 1e9;

// A row gives certificate class, compliance class, keyword, least and most. Keywords alone are not
// unique: AREA, ACT-AREA and KWH/M2-HEAT stand under both BUILDING-DATA and HVAC-SYSTEM-DATA, so a
// row is identified by class and keyword together. The lookup takes the first match, so a second
// row with the same pair would never be reached.
constexpr ReceiverLimit kLimits[] = {
    // The certificate's floor area, m2.
    {"GENERAL", "", "BUILDING-AREA", 0, kLargestCertificateArea},
    // The rating figures per m2: the actual building's below 0 when it
    // exports more than it uses, the generated buildings' never.
    {"QOR", "CHECK1", "KG-CO2-ACT/M2", -kRate, kRate},
    {"QOR", "CHECK1", "KG-CO2-REF/M2", 0, kRate},
    {"QOR", "", "KG-CO2-NOT/M2", 0, kRate},
    {"QOR", "CHECK1", "KWH-PRIM-ACT/M2", -kRate, kRate},
    {"QOR", "CHECK1", "KWH-PRIM-REF/M2", 0, kRate},
    {"QOR", "", "KWH-PRIM-NOT/M2", 0, kRate},
    // A payback in years.
    {"RECOMMENDATION", "", "PAY-BACK-NUM", kNone, kRate},
    // The audit of each calculated building: areas, coefficients, energies
    // and demands not below 0; exported electricity, renewable items and the
    // net totals of either sign.
    {"BUILDING-DATA", "BUILDING-DATA", "AREA", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "AREA-EXT", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "Q50-INF", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "BUILDING-W/K", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "BUILDING-W/M2K", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "U-VALUE-AVE", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "BUILDING-ALPHA", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-HEAT", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-COOL", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-AUX", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-LIGHT", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-DHW", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-EQUP", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-NATGAS", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-LPG", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-BIOGAS", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-OIL", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-COAL", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-ANTHRACITE", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-SMOKELESS", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-DUELFUEL", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-BIOMASS", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-SUPELEC", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-WASTEHEAT", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-DISTRICT-HEATING", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-DISP", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-PVS", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-WIND", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-CHP", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-SES", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-HEAT-PUMP", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-HEAT-DEMAND", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-COOL-DEMAND", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-DEMAND-ALL", 0, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KWH/M2-CONSUM-ALL", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "KG/M2-CO2", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "PRIM-KWH/M2", kNone, kNone},
    {"BUILDING-DATA", "BUILDING-DATA", "ACT-AREA", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "AREA", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "MJ/M2-HEAT-DEM", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "MJ/M2-COOL-DEM", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "KWH/M2-HEAT", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "KWH/M2-COOL", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "KWH/M2-AUX", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "HEAT-SSEFF", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "COOL-SSEER", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "HEAT-GEN-SEFF", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "COOL-GEN-SEER", 0, kNone},
    {"HVAC-SYSTEM-DATA", "HVAC-SYSTEM-DATA", "ACT-AREA", 0, kNone},
};

} // namespace

// Together with the end pointer this forms a half-open range over static storage; the caller owns
// nothing.
const ReceiverLimit *ReceiverLimitsBegin() { return std::begin(kLimits); }
// Points one past the last row, so it is for comparison and must not be dereferenced.
const ReceiverLimit *ReceiverLimitsEnd() { return std::end(kLimits); }

// Scans the rows in order and accepts either receiver's class word. For KG-CO2-ACT/M2, both QOR
// and CHECK1 lead to the same entry, -1e9 to 1e9. Words must match exactly, including case.
const ReceiverLimit *ReceiverLimitOf(const std::string_view classWord,
                                     const std::string_view keyword) {
  for (const ReceiverLimit &limit : kLimits)
    if (limit.keyword == keyword &&
        (limit.certificateClass == classWord || limit.complianceClass == classWord))
      return &limit;
  // Null means the table has no such entry. That differs from an entry with both limits absent,
  // such as KWH/M2-PVS, so test for null before passing the entry on by reference.
  return nullptr;
}

// Both bounds are inclusive: PAY-BACK-NUM takes 1e9 itself but nothing above it. A NaN fails any
// limit that is present, yet passes an entry that has none.
bool WithinReceiverLimits(const ReceiverLimit &limit, const double value) {
  return (limit.least == kNoReceiverLimit || value >= limit.least) &&
         (limit.most == kNoReceiverLimit || value <= limit.most);
}

// The wording expects at least one limit to be present, which holds for any entry that has just
// refused a figure.
std::string ReceiverRangeText(const ReceiverLimit &limit) {
  // AREA of BUILDING-DATA has a least of 0 and no most, so it is worded "at least" with the text
  // of 0.
  if (limit.most == kNoReceiverLimit)
    return "at least " + NumberText(limit.least);
  // PAY-BACK-NUM takes this branch: no least, and a most of 1e9.
  if (limit.least == kNoReceiverLimit)
    return "at most " + NumberText(limit.most);
  // Reached when both limits exist, as for KG-CO2-REF/M2 with 0 and 1e9.
  return "from " + NumberText(limit.least) + " to " + NumberText(limit.most);
}
