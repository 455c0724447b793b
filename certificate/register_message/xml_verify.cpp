// "/V": the closing keyed digest of a register message recomputed and compared.
#include <fstream>

#include "commandline.h"
#include "common/runlog.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "library/zuld5.h"
#include "library/zulkeys.h"
#include "message.h"
#include "records.h"

namespace qorgen {

namespace {

constexpr const char *kVersionStart = "<!-- QORgen version: ";
constexpr const char *kVersionEnd = "End Version -->";
constexpr const char *kNoVersion = "previous_to_3.4.a";
constexpr std::size_t kLongestVersion = 50;
constexpr const char *kClosingMarker = "<!-- Removing this line, QOR message secure hash:";
constexpr std::size_t kDigestLength = 32;
constexpr int kMessageKey = 1; // of the certificate program's key list

// The text between the version comment's markers, less the blank before "End".
std::string MessageVersion(const std::string &text) {
  const std::string start = kVersionStart;
  const std::size_t p1 = text.find(start);
  const std::size_t p3 = text.find(kVersionEnd);
  // The end marker must lie at least one character past the start marker, so that the unsigned
  // length below cannot wrap.
  if (p1 == std::string::npos || p3 == std::string::npos || p3 < p1 + start.size() + 1)
    return kNoVersion;
  const std::size_t begin = p1 + start.size();
  const std::size_t length = p3 - 1 - begin;
  // A longer text counts as no version at all; it is not cut to 50 characters.
  return length > kLongestVersion ? kNoVersion : text.substr(begin, length);
}

} // namespace

bool XMLcheck(const std::string &messageFile) {
  {
    // MessageText gives an empty string for a failed stream, so the opening is checked here, where
    // the file can still be named.
    std::ifstream probe;
    OpenToRead(probe, messageFile);
    assure(probe, messageFile);
  }
  SendLog("\n  Processing XML file...");
  const std::string text = MessageText(messageFile);
  const std::string version = MessageVersion(text);
  // The version affects the log alone; the digest below decides the result.
  if (version == kQorgenVersion)
    SendLog("\n  QORgen version OK...   \n");
  else
    SendLog("\n  XML file was created using a different version of QORgen: " + version +
            "\n  If xml QORgen version is later than 3.3.a and validation fails, "
            "\n  please try again with the right version of QORgen\n");

  // Stays false when the closing marker is missing, which logs the same line as a digest that
  // differs.
  bool valid = false;
  const std::size_t p = text.find(kClosingMarker);
  if (p != std::string::npos) {
    ZULKEYS keys;
    keys.Init_QORgen();
    // The digest covers the text before the closing marker, the same stretch XML_Report_IR
    // digests, and both must use the same key. MessageText has dropped the CRs that were in the
    // digested form, so the text passes through md5ready first.
    const std::string digest =
        ZULD5::keyhash(keys.keysQORgen[kMessageKey], PROJECTObject::md5ready(text.substr(0, p)));
    // The extra 1 skips the blank between the colon and the digest. In a file cut off at the
    // marker this can point past the end, where substr would throw, hence the size test.
    const std::size_t at = p + std::string(kClosingMarker).size() + 1;
    const std::string stored = at < text.size() ? text.substr(at, kDigestLength) : std::string();
    valid = stored == digest;
  }
  SendLog(valid ? "\n\n  Validation OK...\n" : "\n\n  XML file has not been validated.");
  return valid;
}

} // namespace qorgen
