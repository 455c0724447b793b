#pragma once
#include <string>

// Texts of the main calculation output derived from the building's values.

// The building name from the value text of P-NAME as the store holds it
// (quotes included): the first character dropped, then the first 30 of the
// rest, or the rest without its last character when it is not longer; empty
// for a text shorter than two characters.
std::string BuildingNameText(const std::string &value);

// The CO2 displaced per m2 rounded to a whole number (halves away from zero),
// with the note on non-calculated renewables on a line of its own.
std::string Co2DisplacedText(double perM2, bool otherRenewables);

// "Building area is " AREA " m2".
std::string AreaLine(double area);

// The date and time of the title band: Ahora's text without its line end.
std::string TitleDate(const std::string &ahora);
