#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

// The value texts that the calculation steps hand to RUVO::ModKey. Every step
// composes its texts with these and never by hand, so that the store always
// reads back the same forms.

// A number in default stream formatting (six significant digits).
std::string NumberText(double value);

// A number in fixed-point notation with four decimals (2.0000, -0.1250).
std::string FourDecimalText(double value);

// A number list: "{ ", the numbers in default stream formatting joined by
// ", ", then " }" (twelve monthly values January first). An empty list gives
// "{  }", which reads back as the one number 0.
std::string NumberListText(const std::deque<double> &values);
std::string NumberListText(const std::vector<double> &values);
std::string NumberListText(const std::array<double, 12> &values);
std::string NumberListText(const double (&values)[12]);

// A text or reference list: "{ ", every entry in double quotes joined by ", ",
// then " }", for example { "LTHW boiler", "Air heater" }.
std::string TextListText(const std::deque<std::string> &texts);
std::string TextListText(const std::vector<std::string> &texts);

// A reference: the referenced object's name in double quotes.
std::string ReferenceText(const std::string &name);

// A list without blanks: "{", the entries joined by ",", then "}" ({1.5,0.3},
// {PASS,FAIL}, one entry {1.5}); the form of the zones' fan-power lists and of
// the compliance program's verdict lists. Numbers in default stream formatting.
std::string CompactListText(const std::vector<double> &values);
std::string CompactListText(const std::vector<std::string> &texts);
