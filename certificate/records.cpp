#include "records.h"

#include "platform/textfile.h"

namespace qorgen {

std::string PROJECTObject::md5ready(std::string text) { return InsertCR(text); }

} // namespace qorgen
