/*
 * Returns an object to its initial state; clearing the keywords also drops their class slots.
 */
#include "BObject.h"

#include <iostream>

void BObject::Reset() {
  name = " ";
  classindex = 0;
  classname = " ";
  keys.clear();
  lines.clear();
}

void BObject::TEST() const { std::cout << std::endl; }
