// The rating record: code rewrites, watermark flags and the certificate
// number check.
#include "records.h"
#include "store/ruvo.h"

namespace qorgen {

namespace {
constexpr int kOtherFuelId = 15;             // MAIN-FUEL-TYPE reported as "Other"
constexpr int kUnconditionedEnvironment = 7; // BUILDING-ENVIRONMENT reported as "Unconditioned"
} // namespace

void QOR::Init(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  if (store.Vcodid(object_index, "MAIN-FUEL-TYPE") == kOtherFuelId)
    store.ModKey(object_index, "MAIN-FUEL-TYPE", "Other");
  if (store.Vcodid(object_index, "BUILDING-ENVIRONMENT") == kUnconditionedEnvironment)
    store.ModKey(object_index, "BUILDING-ENVIRONMENT", "Unconditioned");
}

// Every certificate is watermarked for illustration; the register message is
// produced unless the run re-creates a lodged input with its reference number.
void QOR::EACheck(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  illustration_watermark = true;
  superseded_watermark = false;
  store.ModKey(general_index, "PRODUCE-MESSAGES", "YES");
  if (with_rrn)
    store.ModKey(general_index, "PRODUCE-MESSAGES", "NO");
}

void QOR::Calc(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store) {
  EACheck(defaults, tables, store);
  CO2_INDICATOR(defaults, tables, store);
  QOR_RATING(defaults, tables, store, std::string());
}

void QOR::Validation(PROJECTDefaults &, PROJECTTables &, RUVO &store) {
  const std::string number = store.Vtext(object_index, "CERTIFICATE-NUMBER");
  const std::string band = store.Vtext(object_index, "QOR-BAND");
  if (number != band)
    store.ModKey(object_index, "CERTIFICATE-NUMBER", "Certificate Not Validated");
}

} // namespace qorgen
