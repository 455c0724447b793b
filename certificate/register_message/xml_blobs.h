#pragma once
#include <string>

namespace qorgen {

// The model text without its HTTP-PROXY-PASSWORD keyword lines (the text
// itself when it holds no such keyword).
std::string ModelWithoutPassword(std::string model);

} // namespace qorgen
