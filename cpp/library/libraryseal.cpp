/*
 * Checks a file's seal over its name and text through ZULD5, and digests a kept text on first
 * request, holding the result until another is kept.
 */
#include "libraryseal.h"

#include <utility>

#include "files/nativepath.h"
#include "zuld5.h"

bool LibrarySealHolds(const std::string &path, const std::string &text) {
  ZULD5::Init();
  return ZULD5::flibcheck(FileNameOfPath(path), text);
}

void LibraryDigest::Keep(std::string text) {
  text_ = std::make_shared<const std::string>(std::move(text));
  digest_.clear();
  taken_ = false;
}

const std::string &LibraryDigest::Value() const {
  if (!taken_ && text_) {
    digest_ = ZULD5::hash(*text_);
    taken_ = true;
  }
  return digest_;
}
