/*
 * Supplies what the two hand-off writers share: banner, key, file pair and the per-m2 figures of
 * the actual building. A caller builds its whole text first, fetches the key through HandoffKey
 * and passes both to WriteHandoffFiles. ActualRates divides by HandoffArea, so printed lines and
 * stamps can rest on one pair of quotients.
 */
#include "handoff_file.h"

#include "common/derived_name.h"
#include "common/fatal.h"
#include "common/runlog.h"
#include "handoff_object.h"
#include "library/zuld5.h"
#include "records/LUMBAObject.h"
#include "store/ruvo.h"
#include "textformat/filetext.h"

namespace {
constexpr const char *kKeyFileSuffix = "_inpkey.txt";
constexpr std::size_t kHandoffKeyPosition = 2;
} // namespace

std::string HandoffBanner(const std::string &title) {
  return "$ \n$ " + title + "\n$ Created on " + Ahora() + "$ \n";
}

std::string HandoffKeyFileName(const std::string &file) {
  return ReplacedExtension(file, kKeyFileSuffix, ShortName::kDropped);
}

const std::string &HandoffKey(const std::deque<std::string> &receiverKeys) {
  // The position counts from zero, so a list of two texts stops here and a list of three passes.
  if (receiverKeys.size() <= kHandoffKeyPosition)
    FatalStop("\nERROR: The key tables of the hand-off files are not filled\n", true);
  return receiverKeys[kHandoffKeyPosition];
}

void WriteHandoffFiles(const std::string &file, const std::string &text, const std::string &key) {
  // The digest covers this converted text, so the conversion comes first and one string serves
  // both uses.
  const std::string onDisk = LUMBAObject::md5ready(text);
  WriteFilePair(file, onDisk, HandoffKeyFileName(file), ZULD5::keyhash(key, onDisk));
}

double HandoffArea(const RUVO &store, const int general) {
  const double area = store.Vnum(general, "AREA");
  return area == 0 ? 1.0 : area;
}

ActualRatesPerM2 ActualRates(const RUVO &store, const int general, const std::string &objectName) {
  const double area = HandoffArea(store, general);
  const ActualRatesPerM2 rates{store.Vnum(general, "KG-CO2") / area,
                               store.Vnum(general, "KWH-PRIM-IR") / area};
  RequireFinite(rates.co2, objectName, "KG-CO2-ACT/M2");
  RequireFinite(rates.primary, objectName, "KWH-PRIM-ACT/M2");
  return rates;
}
