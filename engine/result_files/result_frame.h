#pragma once
#include <array>
#include <string>

#include "monthly_values.h"
#include "project/PROJECT.h"
#include "zone_energy/fuel_table.h"

// The frame that every section of the result text files shares: month
// labels, rules, fuel columns, number texts, the zone walk and the building
// case that selects sections.

// Labels of the twelve month rows, January first.
inline constexpr std::array<const char *, kMonths> kMonthLabels = {
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Widths of the hyphen rule under a section title.
inline constexpr int kShortRule = 70;
inline constexpr int kLongRule = 109; // overheating risk, renewable ratio, hot-water storage

// A rule of hyphens with its line end.
std::string RuleLine(int width);

// Fuel columns of the result files, in column order: label and fuel.
struct FuelColumn {
  const char *label;
  DeliveredFuel fuel;
};

inline constexpr std::array<FuelColumn, 12> kFuelColumns = {{
    {"NatGas", kDeliveredFuels[0]},
    {"LPG", kDeliveredFuels[1]},
    {"BioGas", kDeliveredFuels[2]},
    {"Oil", kDeliveredFuels[3]},
    {"Coal", kDeliveredFuels[4]},
    {"Anthracite", kDeliveredFuels[5]},
    {"Smokeless", kDeliveredFuels[6]},
    {"DualFuel", kDeliveredFuels[7]}, // its keywords spell DUELFUEL
    {"Biomass", kDeliveredFuels[8]},
    {"GridSupElec", kDeliveredFuels[9]},
    {"WasteHeat", kDeliveredFuels[10]},
    {"DH", kDeliveredFuels[11]},
}};

// A number in default stream formatting; an undefined value is "nan", with no sign.
std::string ReportNumber(double value);
// The same text appended to `text`.
void AppendReportNumber(std::string &text, double value);

// A number with a fixed count of decimals, independent of the locale ("0.0000").
std::string FixedNumber(double value, int decimals);

// The project's HVAC systems in input order and, in each, the zones it
// serves in list order: every zone once, none filtered.
template <typename Visit> void ForEachServedZone(const PROJECT &project, Visit visit) {
  for (const HVAC &hvac : project.hvacs)
    for (const ZONE &zone : hvac.zones)
      visit(hvac, zone);
}

// The name of the object at a store index, as its input line gives it.
const std::string &ObjectName(const PROJECT &project, int object);

// The case the project's GENERAL object describes: ACT-NOT "ACT", the user's
// building; "NOT" with a NOT-CASE above 4, the 2017 reference building.
bool IsActualCase(const PROJECT &project);
bool IsGeneratedCase(const PROJECT &project);
bool IsReference2017ResultCase(const PROJECT &project);
