/*
 * Supplies the one record method with a body here, handing its work to InsertCR.
 */
#include "records.h"

#include "files/textfile.h"

namespace qorgen {

std::string PROJECTObject::md5ready(std::string text) { return InsertCR(text); }

} // namespace qorgen
