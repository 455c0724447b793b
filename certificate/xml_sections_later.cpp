// Sections of the register message still to come: each returns no lines yet.
#include "PROJECT.h"

namespace qorgen {

std::string PROJECT::XML_Report_QOR() const { return std::string(); }

std::string PROJECT::XML_Report_QOR_BLOB() { return std::string(); }

std::string PROJECT::XML_Report_ADV() const { return std::string(); }

} // namespace qorgen
