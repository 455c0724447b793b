#pragma once
#include <array>
#include <string>
#include <vector>

#include "chartpalette.h"
#include "store/ruvo.h"

// The building totals by end use that the report reads on GENERAL: annual
// kWh and the twelve monthly values.
inline constexpr std::array<const char *, kEndUses> kAnnualEndUseKeywords = {
    "KWH-HEAT", "KWH-COOL", "KWH-AUX", "KWH-DHW", "KWH-LI", "KWH-EQUP"};
inline constexpr std::array<const char *, kEndUses> kMonthlyEndUseKeywords = {
    "KWH-HEAT-M", "KWH-COOL-M", "KWH-AUX-M", "KWH-DHW-M", "KWH-LI-M", "KWH-EQUP-M"};

// What the main calculation output shows of the building, read from its
// GENERAL object before anything is drawn. Per-m2 values are divided by
// AREA; an AREA of 0 stops the run in the store's list division.
struct MainOutputValues {
  std::string name;                                       // P-NAME as the store holds it
  int buildingType = 0;                                   // code id of B-TYPE
  double area = 0;                                        // m2
  std::array<double, kEndUses> annual{};                  // kWh per year, end-use order
  std::array<std::vector<double>, kEndUses> monthlyPerM2; // kWh/m2, January first
  double co2ElectricityPerM2 = 0;                         // kg CO2/m2
  double co2FuelsPerM2 = 0;                               // the other fuels together
  double co2DisplacedPerM2 = 0;
  bool otherRenewables = false;        // RENEWABLE-MAIN names non-calculated renewables
  std::vector<double> heatDemandPerM2; // kWh/m2, January first
  std::vector<double> coolDemandPerM2;
  double heatDemandSumPerM2 = 0; // the twelve months, each divided by AREA
  double coolDemandSumPerM2 = 0;
};

MainOutputValues ReadMainOutputValues(const RUVO &store, int general);

// The first twelve values of a comparison series (fewer when it has fewer).
std::vector<double> FirstTwelve(const std::vector<double> &series);
