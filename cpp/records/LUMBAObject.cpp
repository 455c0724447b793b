#include "LUMBAObject.h"

#include <iostream>

#include "files/textfile.h"

void LUMBAObject::TEST() const {
  std::cout << ' ' << pos[kObject] << " [" << pos[kOrdinal] << "] " << '\n';
}

std::string LUMBAObject::md5ready(const std::string &text) { return InsertCR(text); }
