// "/X": the certificate input embedded in a register message written back
// to a file, then tidied.
#include <fstream>
#include <iostream>

#include "files/nativepath.h"
#include "files/textfile.h"
#include "message.h"
#include "textformat/filetext.h"
#include "xml_b64.h"

namespace qorgen {

namespace {

constexpr const char *kFileType = "<File-Type>";
constexpr const char *kBlobStart = "<Data-Blob>";
constexpr const char *kDataStart = "<Data>";
constexpr const char *kDataEnd = "</Data>";
constexpr const char *kBase64Characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr const char *kObjectEnd = "..";

// The base64 text of the certificate input blob; false, with the reason,
// when the blob or its data markers are missing or out of order.
bool InputBlobText(const std::string &text, std::string &base64, std::string &why) {
  const std::size_t type = text.find(kFileType);
  if (type == std::string::npos) {
    why = "it holds no certificate input blob";
    return false;
  }
  const std::size_t blob = text.rfind(kBlobStart, type);
  if (blob == std::string::npos) {
    why = "it holds no certificate input blob";
    return false;
  }
  const std::size_t end = text.find(kDataEnd, blob + 1);
  if (end == std::string::npos) {
    why = "its certificate input blob has no end of data";
    return false;
  }
  const std::size_t start = text.substr(blob, end - blob).find(kDataStart);
  if (start == std::string::npos) {
    why = "its certificate input blob has no start of data";
    return false;
  }
  // After the marker and the line end of its line; both lie before the end marker.
  const std::size_t first = blob + start + std::string(kDataStart).size() + 1;
  base64 = first < end ? text.substr(first, end - first) : std::string();
  const std::size_t last = base64.find_last_of(kBase64Characters);
  base64.resize(last == std::string::npos ? 0 : last + 1);
  if (base64.empty()) {
    why = "its certificate input blob holds no data";
    return false;
  }
  return true;
}

} // namespace

bool XMLProcess(const std::string &messageFile, const std::string &inputFile, std::string &why) {
  std::cout << "\nReading XMLfile...\n";
  const std::string text = MessageText(messageFile);
  B64 codec;
  if (!InputBlobText(text, codec.text, why))
    return false;
  std::cout << "\nProcessing " << inputFile << std::flush;
  if (!codec.b64decode(inputFile)) {
    why = "the file " + inputFile + " could not be written";
    return false;
  }
  if (!inpclean(inputFile)) {
    why = "the file " + inputFile + " could not be rewritten";
    return false;
  }
  return true;
}

bool inpclean(const std::string &path) {
  std::string text = MessageText(path);
  const std::size_t last = text.rfind(kObjectEnd);
  if (last != std::string::npos)
    text.resize(last + std::string(kObjectEnd).size());
  text += '\n';
  return TryWriteFileText(path, InsertCR(text));
}

} // namespace qorgen
