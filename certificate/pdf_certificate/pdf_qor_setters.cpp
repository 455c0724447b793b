// The certificate record's text setters: each replaces its field with a copy
// of the text (a null pointer gives the empty text).
#include "pdf_shared/pdfresults.h"

namespace qorgen {

namespace {
// The null test comes first because building a std::string from a null pointer is undefined. The
// result owns its characters, so a caller may pass c_str() of a temporary, as FillGeneralTexts
// does with Text(...).
std::string Copy(const char *text) { return text != nullptr ? text : ""; }
} // namespace

// Stored unaltered: any quotes in the number stay, since stripping is left to the caller.
void QORIR::fSetRRN_QOR(const char *text) { RRN_QOR = Copy(text); }
void QORIR::fSetRRN_ADV(const char *text) { RRN_ADV = Copy(text); }
void QORIR::fSetP_NAME(const char *text) { P_NAME = Copy(text); }
void QORIR::fSetB_ADDRESS_0(const char *text) { B_ADDRESS[0] = Copy(text); }
void QORIR::fSetB_ADDRESS_1(const char *text) { B_ADDRESS[1] = Copy(text); }
void QORIR::fSetB_ADDRESS_2(const char *text) { B_ADDRESS[2] = Copy(text); }
// FillGeneralTexts does not call this one; the later slots keep their own index instead of closing
// the gap.
void QORIR::fSetB_ADDRESS_3(const char *text) { B_ADDRESS[3] = Copy(text); }
void QORIR::fSetB_ADDRESS_4(const char *text) { B_ADDRESS[4] = Copy(text); }
// For the certificate this last slot receives the postcode, B-POSTCODE, not a further street line.
void QORIR::fSetB_ADDRESS_5(const char *text) { B_ADDRESS[5] = Copy(text); }
void QORIR::fSetMAIN_FUEL_TYPE(const char *text) { MAIN_FUEL_TYPE = Copy(text); }
void QORIR::fSetBUILDING_ENVIRONMENT(const char *text) { BUILDING_ENVIRONMENT = Copy(text); }
void QORIR::fSetBUILDING_TYPE(const char *text) { BUILDING_TYPE = Copy(text); }
// The area is held as text, so no rounding or unit is applied here.
void QORIR::fSetBUILDING_AREA(const char *text) { BUILDING_AREA = Copy(text); }
void QORIR::fSetNOS_LEVEL(const char *text) { NOS_LEVEL = Copy(text); }
void QORIR::fSetTOOL(const char *text) { TOOL = Copy(text); }
void QORIR::fSetMPRN(const char *text) { MPRN = Copy(text); }
void QORIR::fSetC_NAME(const char *text) { C_NAME = Copy(text); }
// Besides the record's own use, PDF_QOR_Report puts this number into the document information, so
// it must be set before the report is written.
void QORIR::fSetC_REG_NUMBER(const char *text) { C_REG_NUMBER = Copy(text); }
void QORIR::fSetC_ACCRED_SCHEME(const char *text) { C_ACCRED_SCHEME = Copy(text); }
void QORIR::fSetC_EMP_TRAD_NAME(const char *text) { C_EMP_TRAD_NAME = Copy(text); }
void QORIR::fSetC_EMP_TRAD_ADDRESS(const char *text) { C_EMP_TRAD_ADDRESS = Copy(text); }
void QORIR::fSetC_EMP_TRAD_NUMBER(const char *text) { C_EMP_TRAD_NUMBER = Copy(text); }
void QORIR::fSetC_REL_PART_DISC(const char *text) { C_REL_PART_DISC = Copy(text); }
// Dates are taken as finished text, without parsing; FillCertificateRecord supplies both from the
// project's date texts.
void QORIR::fSetISSUE_DATE(const char *text) { ISSUE_DATE = Copy(text); }
void QORIR::fSetVALID_DATE(const char *text) { VALID_DATE = Copy(text); }

} // namespace qorgen
