/*
 * An empty signature check: neither file is read, no outcome stored.
 */
#include "PROJECT.h"

void PROJECT::INP_Validate(const std::string &, const std::string &) {}
