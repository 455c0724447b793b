// The advisory report's data: file name, administrative values and the four
// recommendation lists, handed to the page writer.
#include <cstddef>
#include <deque>

#include "PROJECT.h"
#include "common/auxiliar.h"
#include "common/buildingtype.h"
#include "pdf_adv.h"
#include "pdf_adv_prepare.h"
#include "pdf_adv_work.h"
#include "pdf_shared/pdf_finish.h"

namespace qorgen {

namespace {

constexpr int kUserCode = 1;         // CODE id of the assessor's own recommendation
constexpr int kMprnLength = 12;      // a meter number of this length loses its first character
constexpr std::size_t kKeyEntry = 2; // the key of the key-file check digests the report

// Most entries each list passes to the record.
constexpr std::size_t kShortCap = 15, kMediumCap = 10, kLongCap = 5, kOtherCap = 10;

using Append = void (ADVIR::*)(const char *, const char *);

void AddList(const PROJECT &project, ADVIR &record, const std::deque<int> &list, std::size_t cap,
             Append append, bool userTexts) {
  const RUVO &store = project.store;
  for (std::size_t i = 0; i < list.size() && i < cap; ++i) {
    const int o = list[i];
    const int code = store.Vcodid(o, "CODE");
    const std::string text = userTexts && code == kUserCode
                                 ? StripQuotes(store.Vtext(o, "REC-TEXT"))
                                 : project.tables.TValue("sRec", code, 2);
    const std::string impact = store.Vcod(o, "CO2-IMPACT");
    (record.*append)(text.c_str(), impact.c_str());
  }
}

} // namespace

void FillAdvRecord(const PROJECT &project, ADVIR &record) {
  const RUVO &store = project.store;
  const QOR &rating = project.qors.front();
  const int g = project.general_index;
  const int q = rating.object_index;
  const auto stripped = [&](const char *keyword) { return StripQuotes(store.Vtext(g, keyword)); };
  const auto set = [](ADVIR &r, void (ADVIR::*setter)(const char *), const std::string &text) {
    (r.*setter)(text.c_str());
  };

  record.Illustration = rating.illustration_watermark;
  set(record, &ADVIR::fSetCert_Background, rating.background);
  record.Superseded = rating.superseded_watermark;
  set(record, &ADVIR::fSetQOR_BAND, store.Vtext(q, "QOR-BAND"));
  set(record, &ADVIR::fSetIR_LOGO, store.Vtext(g, "IRLOGO"));
  // The report number as the user typed it, quotes and all.
  set(record, &ADVIR::fSetRRN_ADV, store.Vtext(g, "RRN-ADV"));
  set(record, &ADVIR::fSetB_ADDRESS_0, stripped("B-ADDRESS-0"));
  set(record, &ADVIR::fSetB_ADDRESS_1, stripped("B-ADDRESS-1"));
  set(record, &ADVIR::fSetB_ADDRESS_2, stripped("B-ADDRESS-2"));
  set(record, &ADVIR::fSetB_ADDRESS_3, stripped("B-ADDRESS-3"));
  set(record, &ADVIR::fSetB_ADDRESS_4, stripped("B-ADDRESS-4"));
  set(record, &ADVIR::fSetB_ADDRESS_5, stripped("B-POSTCODE"));
  set(record, &ADVIR::fSetBUILDING_ENVIRONMENT, store.Vcod(q, "BUILDING-ENVIRONMENT"));
  set(record, &ADVIR::fSetMAIN_FUEL_TYPE, store.Vcod(q, "MAIN-FUEL-TYPE"));
  set(record, &ADVIR::fSetBUILDING_AREA, store.Vtext(g, "BUILDING-AREA"));
  set(record, &ADVIR::fSetB_TYPE, BuildingTypeText(store.Vcodid(g, "B-TYPE")));
  set(record, &ADVIR::fSetTOOL,
      stripped("INTERFACE") + " " + stripped("INTERFACE-VERSION") + " using calculation engine " +
          stripped("CENGINE") + " " + stripped("CENGINE-VERSION") + " ");
  std::string mprn = StripQuotes(store.V1ltext(g, "MPRN", 0));
  if (mprn.size() == kMprnLength)
    mprn = mprn.substr(1);
  set(record, &ADVIR::fSetMPRN, mprn);
  set(record, &ADVIR::fSetC_NAME, stripped("C-NAME"));
  set(record, &ADVIR::fSetC_REG_NUMBER, stripped("C-REG-NUMBER"));
  set(record, &ADVIR::fSetC_ACCRED_SCHEME, stripped("C-ACCRED-SCHEME"));
  set(record, &ADVIR::fSetC_EMP_TRAD_NUMBER, stripped("C-EMP-TRAD-NUMBER"));
  set(record, &ADVIR::fSetISSUE_DATE, project.issue_date_text);
  set(record, &ADVIR::fSetVALID_DATE, project.valid_until_text);

  AddList(project, record, project.short_recs_sorted, kShortCap, &ADVIR::fAddShortRec, false);
  AddList(project, record, project.medium_recs_sorted, kMediumCap, &ADVIR::fAddMediumRec, false);
  AddList(project, record, project.long_recs_sorted, kLongCap, &ADVIR::fAddLongRec, false);
  AddList(project, record, project.other_recs_sorted, kOtherCap, &ADVIR::fAddOtherRec, true);
}

void PROJECT::PDF_ADV_Report_IR(const std::string &inputFile) {
  const std::string file = ReportFileName(inputFile, ReportKind::Advisory);
  store.ModKey(general_index, "PATH-FILE-ADVPDF", file);
  ADVIR record;
  FillAdvRecord(*this, record);

  const std::string key = kKeyEntry < keys.keysQORgen.size() ? keys.keysQORgen[kKeyEntry] : "";
  adv_digest = record.PDF_ADV_Report(key, file.c_str(), &outputs);
}

} // namespace qorgen
