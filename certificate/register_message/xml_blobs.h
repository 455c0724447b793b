#pragma once
#include <string>

namespace qorgen {

// The model text without its HTTP-PROXY-PASSWORD keyword lines.
std::string ModelWithoutPassword(const std::string &model);

} // namespace qorgen
