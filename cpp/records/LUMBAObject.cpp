#include "LUMBAObject.h"

#include "platform/textfile.h"

std::string LUMBAObject::md5ready(const std::string &text) { return InsertCR(text); }
