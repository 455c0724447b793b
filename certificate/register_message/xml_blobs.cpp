// The message's data blobs: the interface, engine and certificate inputs as
// base64 text, the file blobs optionally gzip-compressed in memory.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <string_view>

#include "PROJECT.h"
#include "blank_text.h"
#include "common/auxiliar.h"
#include "common/fatal.h"
#include "common/gzipmemory.h"
#include "common/runlog.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "library/zuld5.h"
#include "store/sentinels.h"
#include "xml_b64.h"
#include "xml_blobs.h"
#include "xml_escape.h"

namespace qorgen {

namespace {

constexpr const char *kBlobStart = "  \t<Data-Blob>\n";
constexpr const char *kBlobEnd = "  \t</Data-Blob>\n";
constexpr const char *kDataStart = "         <Data>\n";
constexpr const char *kDataEnd = "         </Data>\n";
constexpr const char *kZipSuffix = ".zip";

// The section's text as it is made: in the message's form (LF line ends) or
// in its on-disk form (CR LF), handed on in pieces of at most 512 encoded
// lines, so that neither the section nor a whole blob is ever held at once.
class BlobText {
public:
  BlobText(const std::function<void(const std::string &)> &write, const bool onDisk)
      : write_(write), onDisk_(onDisk) {}
  BlobText(const BlobText &) = delete;
  BlobText &operator=(const BlobText &) = delete;

  void Add(const std::string_view text) {
    if (onDisk_)
      AppendInsertingCR(piece_, text);
    else
      piece_ += text;
  }
  // The bytes' lines, handed on a slice of lines at a time.
  void Encoded(const std::string &bytes) {
    constexpr std::size_t kSlice = B64::kLineBytes * 512;
    for (std::size_t at = 0; at < bytes.size(); at += kSlice) {
      const std::size_t n = std::min(kSlice, bytes.size() - at);
      B64::AppendEncoded(piece_, bytes.data() + at, n, onDisk_ ? "\r\n" : "\n");
      Hand();
    }
  }
  // Hands on what is made so far.
  void Hand() {
    if (!piece_.empty())
      write_(piece_);
    piece_.clear();
  }

private:
  const std::function<void(const std::string &)> &write_;
  const bool onDisk_;
  std::string piece_;
};

struct FileBlob {
  const char *encoded;
  const char *missing;
  const char *wrongPath;
};

constexpr FileBlob kInterface = {
    "  \t<!-- The Interface Input Data encoded in base64. -->\n",
    "  \t<!-- The Interface Input Data is not available. -->\n",
    "  \t<!-- The Interface Input Data is not available. (Wrong path) -->\n"};
constexpr FileBlob kInterfaceAdd = {
    "  \t<!-- The Interface Additional File encoded in base64. -->\n",
    "  \t<!-- The Interface Additional File is not available. -->\n",
    "  \t<!-- The Interface Additional File is not available. -->\n"};
constexpr FileBlob kEngine = {
    "  \t<!-- The Calculation Engine Input Data encoded in base64. -->\n",
    "  \t<!-- The Calculation Engine Input Data is not available. -->\n",
    "  \t<!-- The Calculation Engine Input Data is not available. (Wrong path) -->\n"};

// True for an open error that means no file is at the path: nothing there,
// a folder on the way that is none, a link that leads nowhere, a folder.
bool NoFileAtPath(const FileError &error) {
  switch (error.SystemNumber()) {
  case ENOENT:
  case ENOTDIR:
  case ELOOP:
  case ENAMETOOLONG:
  case EISDIR:
    return true;
  default:
    return false;
  }
}

// Every byte of a regular file read as an input; false where no file is at
// the path. A file that is there and cannot be opened or read (no read
// right, an I/O error, a pipe, one above the input limit) is never left out
// of the message as if it were missing: the run stops on it.
bool ReadRegularFile(const std::string &path, std::string &bytes) {
  bool opened = false;
  const FileError error = ReadInput(path, bytes, opened);
  if (!error.Failed())
    return true;
  if (opened)
    StopOnFile("Could not read file", path, error.Code());
  if (!NoFileAtPath(error))
    StopOnFile("Could not open file", path, error.Code());
  return false;
}

// kMissingValueText, or a path of blanks only (the store's default for a path
// the input did not give).
bool PathNotGiven(const std::string &path) {
  return path == kMissingValueText || IsBlankText(path);
}

constexpr std::string_view kProxyPassword = "HTTP-PROXY-PASSWORD";

bool IsProxyPasswordLine(const std::string &text, std::size_t begin) {
  const std::string_view keyword = kProxyPassword;
  while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t'))
    ++begin;
  if (text.compare(begin, keyword.size(), keyword) != 0)
    return false;
  const std::size_t after = begin + keyword.size();
  return after >= text.size() || text[after] == ' ' || text[after] == '=' || text[after] == '\t';
}

} // namespace

// The model text without its proxy password lines.
std::string ModelWithoutPassword(std::string model) {
  if (model.find(kProxyPassword) == std::string::npos)
    return model;
  std::string out;
  out.reserve(model.size());
  std::size_t begin = 0;
  while (begin < model.size()) {
    std::size_t end = model.find('\n', begin);
    end = end == std::string::npos ? model.size() : end + 1;
    if (!IsProxyPasswordLine(model, begin))
      out.append(model, begin, end - begin);
    begin = end;
  }
  return out;
}

namespace {

// One file blob: its comment, or the whole element with its encoded bytes.
void WriteFileBlob(BlobText &out, const FileBlob &blob, const std::string &source,
                   const std::string &location, const bool compress) {
  std::string bytes;
  if (!ReadRegularFile(source, bytes)) {
    out.Add(blob.wrongPath);
    return;
  }
  if (compress) {
    std::string gzip;
    if (!GzipMemory(bytes, gzip))
      FatalStop("\nERROR: The file " + source + " could not be compressed for the xml message.\n",
                true);
    bytes.swap(gzip);
  }
  out.Add(blob.encoded);
  out.Add(kBlobStart);
  out.Add("         <File-Location>" + StripXMLQuotes(location) + "</File-Location>\n");
  out.Add(kDataStart);
  out.Encoded(bytes);
  out.Add("\n");
  out.Add(kDataEnd);
  out.Add(kBlobEnd);
  out.Hand();
}

} // namespace

std::string PROJECT::XML_Report_QOR_BLOB() {
  std::string out;
  WriteQorBlob([&out](const std::string &piece) { out += piece; }, false);
  return out;
}

void PROJECT::WriteQorBlob(const std::function<void(const std::string &)> &write,
                           const bool onDisk) {
  const int g = general_index;
  const auto path = [&](const char *keyword) { return StripQuotes(store.Vtext(g, keyword)); };
  const bool compress = store.Vcod(g, "COMPRESS-XML-MESSAGES") == "YES";
  const std::string interfacePath = path("PATH-FILE-INTERFACE");
  const std::string interfaceAddPath = path("PATH-FILE-INT-ADD");
  const std::string enginePath = path("PATH-FILE-ENGINE");
  const std::string qorgenPath = path("PATH-FILE-QORGEN");
  const std::string database = StripQuotes(interface_database_path);
  const std::string model = ModelWithoutPassword(store.String_INP_MOD());

  BlobText out(write, onDisk);
  const auto fileBlob = [&](const FileBlob &blob, const std::string &given,
                            const std::string &source) {
    if (PathNotGiven(given)) {
      out.Add(blob.missing);
      return;
    }
    SendLog("+");
    WriteFileBlob(out, blob, source, compress ? given + kZipSuffix : given, compress);
  };

  out.Add("\t<Unstructured-Data>\n");
  std::string interfaceSource = interfacePath;
  if (!PathNotGiven(interfacePath)) {
    const std::string tool = path("INTERFACE");
    if (tool.rfind("iKORVALie", 0) == 0 || tool.rfind("R-EVURIVE", 0) == 0)
      interfaceSource = database;
  }
  fileBlob(kInterface, interfacePath, interfaceSource);
  fileBlob(kInterfaceAdd, interfaceAddPath, interfaceAddPath);
  fileBlob(kEngine, enginePath, enginePath);

  if (PathNotGiven(qorgenPath)) {
    out.Add("  \t<!-- The QORgen Input Data is not available. -->\n");
  } else {
    SendLog("+");
    const int keyId = store.Vcodid(g, "CENGINE-VAL");
    if (keyId < 0 || keyId >= static_cast<int>(keys.keysQORgen.size()))
      FatalStop("\nERROR: CENGINE-VAL code id " + std::to_string(keyId) +
                    " names no key of the certificate program: the xml message cannot be "
                    "generated.\n",
                true);
    const std::string updated = ZULD5::keyhash(keys.keysQORgen[keyId], model);
    out.Add("  \t<!-- The QORgen Input Data encoded in base64. -->\n");
    out.Add(kBlobStart);
    out.Add("         <File-Location>" + StripXMLQuotes(qorgenPath) + "</File-Location>\n");
    out.Add("         <File-Type>inp</File-Type>\n");
    out.Add(kDataStart);
    out.Encoded(model);
    out.Add("\n");
    out.Add(kDataEnd);
    out.Add("  \t      <!-- original secure hash: " + original_hash + " -->\n");
    out.Add("  \t      <!-- qorgen updated secure hash: " + updated + " -->\n");
    out.Add(kBlobEnd);
  }
  out.Add("\t</Unstructured-Data>\n");
  out.Hand();
}

} // namespace qorgen
