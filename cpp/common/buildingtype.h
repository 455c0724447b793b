#pragma once
#include <string>

// The report text of a building type by the code id of B-TYPE (1 to 24, in
// the order of the definitions file); the empty text for any other id.
std::string BuildingTypeText(int id);
