#pragma once
#include <array>
#include <string>

#include "monthly_values.h"
#include "project/PROJECT.h"

// What the sections of the HTML results report "_output.htm" share.

// The empty paragraph between two blocks of the report, two lines.
inline constexpr char kHtmSpacerParagraph[] =
    "<p class=\"MsoNormal\" style=\"margin-top: 0; margin-bottom: 0\"><span lang=\"EN-GB\">\n"
    "&nbsp;&nbsp;</span></p>\n";

// One end use of the energy charts and table: label, colour and the GENERAL
// keywords of its annual and monthly delivered energy (kWh).
struct HtmEndUse {
  const char *label;
  const char *colour;
  const char *annual;
  const char *monthly;
};

// Heating, cooling, auxiliary energy, hot water, lighting, equipment: the order
// of the monthly chart's series and of the table's columns.
inline constexpr std::array<HtmEndUse, 6> kHtmEndUses = {{
    {"Heating", "#DC143C", "KWH-HEAT", "KWH-HEAT-M"},
    {"Cooling", "#4169E1", "KWH-COOL", "KWH-COOL-M"},
    {"Auxiliary", "#2E8B57", "KWH-AUX", "KWH-AUX-M"},
    {"HWS", "#FF8C00", "KWH-DHW", "KWH-DHW-M"},
    {"Lighting", "#7FFFD4", "KWH-LI", "KWH-LI-M"},
    {"Equipment**", "#FFDEAD", "KWH-EQUP", "KWH-EQUP-M"},
}};
inline constexpr std::size_t kHtmEquipment = 5; // never part of a total
inline constexpr char kHtmTotalLabel[] = "TOTAL";
inline constexpr char kHtmTotalColour[] = "#696969";

// Values per end use, in the order of kHtmEndUses.
using HtmEndUseValues = std::array<double, 6>;

// The total of the end uses without equipment, added as heating + cooling +
// auxiliary + lighting + hot water.
double HtmTotal(const HtmEndUseValues &v);

// The building area AREA of the GENERAL object (m2); an area of 0 stops the
// run through the store's division check, naming GENERAL and AREA.
double HtmBuildingArea(const PROJECT &project);

// The twelve monthly values of a GENERAL keyword divided by the area, January
// first; a list of fewer than twelve stops the run through the checked reader.
MonthlyValues HtmMonthlyPerArea(const PROJECT &project, const char *keyword, double area);
