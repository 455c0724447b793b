#pragma once
#include <string>

// What a page for people shows for a stored value: a text that holds only
// marker numbers (-5555, -6666 or -1111, as "-6666" or "-6666.0", blanks
// around it allowed), alone or as a list "{ -5555, -5555 }", is not a value
// and shows as the word given; every other text shows as it is. Files that
// other programs read keep the markers.
bool IsMarkerText(const std::string &text);
// A stored number that is one of those markers.
bool IsMarkerValue(double value);
std::string ShownValue(const std::string &text, const char *notGiven = "-");
