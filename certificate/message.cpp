#include "message.h"

namespace qorgen {

bool XMLcheck(const std::string &) { return false; }

void XMLProcess(const std::string &, const std::string &) {}

} // namespace qorgen
