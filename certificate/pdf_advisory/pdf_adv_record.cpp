// Setters and list appends of the advisory report record.
#include "pdf_adv.h"
#include "pdf_shared/pdf_background.h"

namespace qorgen {

namespace {
std::string Copy(const char *text) { return text == nullptr ? std::string() : std::string(text); }

void Append(std::vector<std::string> &recs, std::vector<std::string> &impacts, const char *rec,
            const char *impact) {
  recs.push_back(Copy(rec));
  impacts.push_back(Copy(impact));
}
} // namespace

void ADVIR::fSetQOR_BAND(const char *text) { QOR_BAND = Copy(text); }
void ADVIR::fSetIR_LOGO(const char *text) { IR_LOGO = Copy(text); }
void ADVIR::fSetRRN_ADV(const char *text) { RRN_ADV = Copy(text); }
void ADVIR::fSetB_ADDRESS_0(const char *text) { B_ADDRESS_0 = Copy(text); }
void ADVIR::fSetB_ADDRESS_1(const char *text) { B_ADDRESS_1 = Copy(text); }
void ADVIR::fSetB_ADDRESS_2(const char *text) { B_ADDRESS_2 = Copy(text); }
void ADVIR::fSetB_ADDRESS_3(const char *text) { B_ADDRESS_3 = Copy(text); }
void ADVIR::fSetB_ADDRESS_4(const char *text) { B_ADDRESS_4 = Copy(text); }
void ADVIR::fSetB_ADDRESS_5(const char *text) { B_ADDRESS_5 = Copy(text); }
void ADVIR::fSetMAIN_FUEL_TYPE(const char *text) { MAIN_FUEL_TYPE = Copy(text); }
void ADVIR::fSetBUILDING_ENVIRONMENT(const char *text) { BUILDING_ENVIRONMENT = Copy(text); }
void ADVIR::fSetB_TYPE(const char *text) { B_TYPE = Copy(text); }
void ADVIR::fSetBUILDING_AREA(const char *text) { BUILDING_AREA = Copy(text); }
void ADVIR::fSetTOOL(const char *text) { TOOL = Copy(text); }
void ADVIR::fSetMPRN(const char *text) { MPRN = Copy(text); }
void ADVIR::fSetC_NAME(const char *text) { C_NAME = Copy(text); }
void ADVIR::fSetC_REG_NUMBER(const char *text) { C_REG_NUMBER = Copy(text); }
void ADVIR::fSetC_ACCRED_SCHEME(const char *text) { C_ACCRED_SCHEME = Copy(text); }
void ADVIR::fSetC_EMP_TRAD_NUMBER(const char *text) { C_EMP_TRAD_NUMBER = Copy(text); }
void ADVIR::fSetISSUE_DATE(const char *text) { ISSUE_DATE = Copy(text); }
void ADVIR::fSetVALID_DATE(const char *text) { VALID_DATE = Copy(text); }
void ADVIR::fSetCert_Background(const char *text) { Cert_Background = Copy(text); }
void ADVIR::fSetP_NAME(const char *text) { P_NAME = Copy(text); }
void ADVIR::fSetC_EMP_TRAD_NAME(const char *text) { C_EMP_TRAD_NAME = Copy(text); }
void ADVIR::fSetC_EMP_TRAD_ADDRESS(const char *text) { C_EMP_TRAD_ADDRESS = Copy(text); }
void ADVIR::fSetC_REL_PART_DISC(const char *text) { C_REL_PART_DISC = Copy(text); }
void ADVIR::fSetENG_HERITAGE(const char *text) { ENG_HERITAGE = Copy(text); }

void ADVIR::fAddShortRec(const char *rec, const char *impact) {
  Append(ShortRec, ShortImpact, rec, impact);
}
void ADVIR::fAddMediumRec(const char *rec, const char *impact) {
  Append(MediumRec, MediumImpact, rec, impact);
}
void ADVIR::fAddLongRec(const char *rec, const char *impact) {
  Append(LongRec, LongImpact, rec, impact);
}
void ADVIR::fAddOtherRec(const char *rec, const char *impact) {
  Append(OtherRec, OtherImpact, rec, impact);
}

void ADVIR::pHPDF_background(const PdfDoc &doc, const PdfPage &page, HPDF_Font font) const {
  PaintBackgroundText(doc, page, font, Cert_Background, kAdvBackgroundAlpha);
}

} // namespace qorgen
