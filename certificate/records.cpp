#include "records.h"

#include "platform/textfile.h"

namespace qorgen {

std::string PROJECTObject::md5ready(std::string text) { return InsertCR(text); }

void GENERAL::Checks(PROJECTDefaults &, PROJECTTables &, RUVO &, std::string, std::string) {}

void QOR::Init(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
void QOR::Calc(PROJECTDefaults &, PROJECTTables &, RUVO &) {}
void QOR::Validation(PROJECTDefaults &, PROJECTTables &, RUVO &) {}

} // namespace qorgen
