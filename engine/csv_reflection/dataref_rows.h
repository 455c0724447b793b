#pragma once
#include <string>

// Title text of a data-reflection table of one of a list: "2/5 Window" for
// the ordinal 2, the count 5 and the kind " Window".
std::string DataReflectionTitle(int ordinal, int count, const std::string &kind);
