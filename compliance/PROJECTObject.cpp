/*
 * Prints a record's store index and its bracketed ordinal to standard output.
 */
#include "PROJECTObject.h"

#include <iostream>

namespace tolvek {

void PROJECTObject::TEST() const { std::cout << " " << index << " [" << ordinal << "] " << '\n'; }

} // namespace tolvek
