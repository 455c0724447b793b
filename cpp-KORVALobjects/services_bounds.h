#pragma once
#include "library/PROJECTLibraryTab.h"
#include "store/ruvo.h"

// The least specific fan power, W/(l/s), of a system that moves its air
// through ducts: a third of the best class of EN 16798-3 (SFP0, at most
// 0.3 W/(l/s)); no ducted system moves air for less.
inline constexpr double kLeastDuctedSfp = 0.1;

// The most luminous flux a lamp with its ballast or driver gives per W of
// white light, lm/W. The luminous efficacy of radiation of a white light of
// good colour rendering is about 250 to 300 lm/W, so no lamp exceeds the
// lower end; the best white LEDs with their drivers give about 220.
inline constexpr double kMostLampEfficacy = 250;

// The most power, W per m2 of the floor it serves, of a hot-water
// generator's secondary circulation pump, and the most a pump of a small
// building may draw whatever its floor (W). The library's default pump
// (0.25 W per m of loop plus 25 W, on a loop of 2 m per square root of the
// m2 served) draws about 0.3 W/m2 on 100 m2 and less on more: both bounds
// are more than ten times what it draws.
inline constexpr double kMostCirculationPumpPerArea = 5;
inline constexpr double kMostSmallCirculationPump = 500;

// The most power of a solar thermal system's loop pump, W per m2 of its
// collectors' aperture, and on any area (W): ten times each term of the
// library's default pump, 50 W plus 5 W per m2.
inline constexpr double kMostSolarPumpPerArea = 50;
inline constexpr double kMostSmallSolarPump = 500;

// The checks of a user's fans, lighting and pumps against what they serve;
// each refusal names the object, the keyword, the value and the bound:
// - an HVAC system's SFP, where its TYPE moves air through ducts (tSYS_VENT
//   1), at least kLeastDuctedSfp: a ducted system has fans;
// - a zone's LAMP-BALLAST-EFF (lighting by efficiencies) and
//   LAMP-BALLAST-EFF-DL (display efficacy given) at most kMostLampEfficacy;
// - a zone's LIGHT-ACT-WATT (lighting by wattage) at least what lights its
//   AREA to its LIGHT-LUX-DESIGN at kMostLampEfficacy;
// - a hot-water generator's SEC-PUMP-POWER, with secondary circulation, at
//   most kMostCirculationPumpPerArea per m2 of the zones it serves (their
//   AREA times MULTIPLIER), and never below kMostSmallCirculationPump;
// - a solar thermal system's AUX-POWER, given for a pumped loop, at most
//   kMostSolarPumpPerArea per m2 of its AREA, never below
//   kMostSmallSolarPump.
// Only values the input gives are judged. Runs after the zones took their
// activity, which gives the illuminance a design falls back on.
void CheckServicesBounds(const RUVO &ruvo, const PROJECTTables &tables);
