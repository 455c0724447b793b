/*
 * Names a result file after a given path and writes text to it, flushing and checking the stream
 * after each write.
 */
#include "result_file.h"

#include "platform/nativepath.h"
#include "platform/textfile.h"
#include "runlog.h"

namespace {

constexpr std::string::size_type kExtensionLength = 4;

} // namespace

std::string ResultFileName(const std::string &path, const std::string &suffix) {
  // Guards the unsigned subtraction below, which would wrap for a shorter path.
  if (path.size() < kExtensionLength)
    return path + suffix;
  // "house.inp" with ".sim" gives "house.sim".
  return path.substr(0, path.size() - kExtensionLength) + suffix;
}

ResultFile::ResultFile(const std::string &name, const OnOpenFailure onFailure) : name_(name) {
  out_.open(NativePath(name_), std::ios::binary | std::ios::trunc);
  if (onFailure == OnOpenFailure::kStop)
    assure(out_, name_);
}

void ResultFile::Write(const std::string &text) {
  // After a tolerated failed open the text is dropped.
  if (!out_.is_open())
    return;
  out_ << InsertCR(text);
  out_.flush();
  if (!out_)
    assure_closed(out_, name_);
}

void ResultFile::Close() {
  if (out_.is_open())
    assure_closed(out_, name_);
}
