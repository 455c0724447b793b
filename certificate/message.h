#pragma once
#include <string>

namespace qorgen {

// Verifies a register message and logs its verdict; the least form verifies
// nothing and returns false.
bool XMLcheck(const std::string &messageFile);
// Writes the certificate input embedded in a message; the least form writes nothing.
void XMLProcess(const std::string &messageFile, const std::string &inputFile);

} // namespace qorgen
