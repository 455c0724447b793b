/*
 * Wraps a WholeFile so that report sections can hand over LF text: the constructor opens it, Write
 * converts and appends, and Close commits. A null out_ marks a skipped or closed file, on which
 * Write and Close do nothing.
 */
#include "result_file.h"

#include "common/derived_name.h"
#include "common/filestop.h"
#include "common/runlog.h"
#include "files/textfile.h"

std::string ResultFileName(const std::string &path, const std::string &suffix) {
  return ReplacedExtension(path, suffix, ShortName::kKept);
}

ResultFile::ResultFile(const std::string &name, const OnOpenFailure onFailure)
    : out_(std::make_unique<WholeFile>(name)) {
  if (out_->Good())
    return;
  if (onFailure == OnOpenFailure::kStop)
    assure_committed(*out_);
  out_.reset();
}

void ResultFile::Write(const std::string &text) {
  if (out_ != nullptr && !out_->Write(InsertCR(text)))
    assure_committed(*out_);
}

void ResultFile::Close() {
  if (out_ != nullptr)
    assure_committed(*out_);
  out_.reset();
}
