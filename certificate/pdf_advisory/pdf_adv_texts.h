/*
 * Supplies the advisory report's fixed wording, as plain constants where the words stand alone and
 * as functions where the scheme name or the register address is joined in. The section writers
 * hand each text to AdvBox as one string without line breaks.
 */
#pragma once
#include <string>

#include "scheme_name.h"

namespace qorgen {

// Our own wording of the advisory report's free paragraphs. The register's
// address comes from the settings.

inline std::string AdvStatutoryParagraph() {
  return std::string("Statutory Instrument No. 666 of 2006 requires that the certificate of the ") +
         kRatingSchemeName +
         " (QOR) must be accompanied by an ''Advisory Report'' setting out recommendations for "
         "cost-effective improvements to the energy performance of the building.";
}

// The caller uses the same address as its link target, so print and link agree. The link area is
// placed from the y of this paragraph's last line, so the wording's length affects where the
// address falls relative to it.
inline std::string AdvRegisterParagraph(const std::string &address) {
  return "This Advisory Report has been lodged on the QOR register. Access to this report, to the "
         "data used to compile it and to previous similar documents relating to the same "
         "building can be obtained by request through the register's web address (" +
         address + ") using the report reference number of this document.";
}

// The glossary draws this in a box with a fixed top, and the next paragraph's top is fixed too, so
// longer wording does not push that one down.
inline constexpr const char *kAdvPaybackParagraph =
    "The payback periods are based primarily on data from published good practice guides and "
    "from energy survey reports gathered for the scheme. They are average figures calculated "
    "using a simple payback method. The source data is assumed to be correct and accurate, using "
    "up to date information, and applicable to Ireland.";

inline std::string AdvAssessorCondition() {
  return std::string("Produced by a registered ") + kRatingSchemeName + " Assessor";
}

inline constexpr const char *kAdvLodgedCondition =
    "Lodged on the register managed by the national energy agency.";

} // namespace qorgen
