// The certificate entry: the file name recorded, the record filled from the
// store, the page written and its digest kept.
#include <cmath>
#include <string>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/buildingtype.h"
#include "common/fatal.h"
#include "library/settings.h"
#include "pdf_qor_prepare.h"
#include "pdf_shared/pdf_finish.h"
#include "pdf_shared/pdfresults.h"
#include "qor_stage.h"

namespace qorgen {

namespace {

constexpr int kQorKeyEntry = 1; // the key lists' second text

// A value of the rating object that the page prints: a value that is not a
// finite number stops the run before any document, naming the keyword.
double PrintedValue(const RUVO &store, int object, const char *keyword) {
  const double value = store.Vnum(object, keyword);
  if (!std::isfinite(value))
    FatalStop("\nERROR: Keyword " + std::string(keyword) + " of QOR [" +
                  store.objects[object].name +
                  "] is not a finite number: no certificate is written\n",
              true);
  return value;
}

double Whole(double value) { return std::round(value); }
double TwoDecimalsOf(double value) { return redondea(value, 2); }

std::string Text(const RUVO &store, int object, const char *keyword) {
  return StripQuotes(store.Vtext(object, keyword));
}

// "A 2 (E 3) ": interface and engine with their versions.
std::string ToolText(const RUVO &store, int general) {
  return Text(store, general, "INTERFACE") + " " + Text(store, general, "INTERFACE-VERSION") +
         " (" + Text(store, general, "CENGINE") + " " + Text(store, general, "CENGINE-VERSION") +
         ") ";
}

void FillRatingValues(QORIR &rec, const RUVO &store, int qor) {
  const double primary = PrintedValue(store, qor, "KWH-PRIM-ACT/M2");
  rec.fSetKWH_PRIM(Whole(primary));
  rec.fSetQOR_BAND(store.Vtext(qor, "QOR-BAND").c_str());
  rec.fSetQOR_RATING(TwoDecimalsOf(PrintedValue(store, qor, "QOR-RATING")));
  rec.fSetKG_CO2(Whole(PrintedValue(store, qor, "KG-CO2-ACT/M2")));
  rec.fSetCO2_INDICATOR(TwoDecimalsOf(PrintedValue(store, qor, "CO2-INDICATOR")));
}

void FillGeneralTexts(QORIR &rec, const RUVO &store, int general) {
  // The report number as the user typed it, quotes and all.
  rec.fSetRRN_QOR(store.Vtext(general, "RRN-QOR").c_str());
  rec.fSetRRN_ADV(store.Vtext(general, "RRN-ADV").c_str());
  // B-ADDRESS-3 is not read: the address panel holds five lines.
  rec.fSetB_ADDRESS_0(Text(store, general, "B-ADDRESS-0").c_str());
  rec.fSetB_ADDRESS_1(Text(store, general, "B-ADDRESS-1").c_str());
  rec.fSetB_ADDRESS_2(Text(store, general, "B-ADDRESS-2").c_str());
  rec.fSetB_ADDRESS_4(Text(store, general, "B-ADDRESS-4").c_str());
  rec.fSetB_ADDRESS_5(Text(store, general, "B-POSTCODE").c_str());
}

} // namespace

void FillCertificateRecord(const PROJECT &project, QORIR &rec) {
  const RUVO &store = project.store;
  if (project.qors.empty())
    FatalStop("\nERROR: The input has no QOR object: no certificate is written\n", true);
  const QOR &rating = project.qors.front();
  const int qor = rating.object_index;
  const int general = project.general_index;

  rec.Illustration = rating.illustration_watermark;
  rec.Superseded = rating.superseded_watermark;
  rec.fSetCert_Background(rating.background.c_str());
  rec.Provisional = store.Vcodid(qor, "QOR-STAGE") == kProvisionalStage;
  FillRatingValues(rec, store, qor);
  FillGeneralTexts(rec, store, general);
  rec.fSetMAIN_FUEL_TYPE(store.Vcod(qor, "MAIN-FUEL-TYPE").c_str());
  rec.fSetBUILDING_ENVIRONMENT(store.Vcod(qor, "BUILDING-ENVIRONMENT").c_str());
  rec.fSetBUILDING_TYPE(BuildingTypeText(store.Vcodid(general, "B-TYPE")).c_str());
  rec.fSetBUILDING_AREA(store.Vtext(general, "BUILDING-AREA").c_str());
  rec.fSetTOOL(ToolText(store, general).c_str());
  rec.fSetC_REG_NUMBER(Text(store, general, "C-REG-NUMBER").c_str());
  rec.fSetC_ACCRED_SCHEME(Text(store, general, "C-ACCRED-SCHEME").c_str());
  rec.fSetC_EMP_TRAD_NUMBER(Text(store, general, "C-EMP-TRAD-NUMBER").c_str());
  rec.fSetISSUE_DATE(project.issue_date_text.c_str());
  rec.fSetVALID_DATE(project.valid_until_text.c_str());
  rec.Pause = store.Vcod(general, "PAUSE-KNOWN-ERRORS") == "YES";
}

void PROJECT::PDF_QOR_Report_IR(const std::string &inputFile) {
  const std::string file = ReportFileName(inputFile, ReportKind::Certificate);
  store.ModKey(general_index, "PATH-FILE-QORPDF", file);
  QORIR rec;
  FillCertificateRecord(*this, rec);
  certificate_digest = rec.PDF_QOR_Report(keys.keysQORgen[kQorKeyEntry], file.c_str(), &outputs);
}

} // namespace qorgen
