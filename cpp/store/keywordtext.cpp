/*
 * Keeps a text in sixteen bytes whose last byte, the tag, tells how to read the other fifteen.
 * Setters release what is held, then write new bytes and a new tag; readers go by the tag. Numbers
 * stay numbers until view() has Form() turn them into text, while AppendTo() writes them out and
 * leaves them as they are.
 */
#include "keywordtext.h"

#include <cstring>
#include <utility>

#include "platform/numtext.h"

KeywordText::KeywordText(const KeywordText &other) { CopyFrom(other); }

KeywordText::KeywordText(KeywordText &&other) noexcept { MoveFrom(other); }

KeywordText &KeywordText::operator=(const KeywordText &other) {
  if (this != &other) {
    Release();
    CopyFrom(other);
  }
  return *this;
}

KeywordText &KeywordText::operator=(KeywordText &&other) noexcept {
  if (this != &other) {
    Release();
    MoveFrom(other);
  }
  return *this;
}

void KeywordText::assign(const std::string_view text) {
  // The text may be this one's own: it is copied before the old one goes.
  if (text.size() <= kInline) {
    char chars[kInline];
    std::memcpy(chars, text.data(), text.size());
    Release();
    Keep(std::string_view(chars, text.size()));
    return;
  }
  KeywordText copy(text);
  *this = std::move(copy);
}

// `list` must not be the one held here, because Release() destroys that before the copy is made.
void KeywordText::SetNumbers(const ValueList<double> &list) {
  Release();
  if (list.empty()) {
    SetTag(0);
    return;
  }
  new (bytes) ValueList<double>(list);
  SetTag(kNumbers);
}

void KeywordText::SetNumber(const double value) {
  Release();
  std::memcpy(bytes, &value, sizeof value);
  SetTag(kNumber);
}

KeywordText::Block *KeywordText::Long() const {
  Block *block = nullptr;
  std::memcpy(&block, bytes, sizeof block);
  return block;
}

double KeywordText::Number() const {
  double value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::string_view KeywordText::view() const {
  if (Unformed())
    Form();
  if (Tag() == kLong) {
    const Block *const block = Long();
    return std::string_view(reinterpret_cast<const char *>(block + 1), block->size);
  }
  // For a text kept in place the tag is its length, and the view points into this object, so it
  // ends with the next change or move.
  return std::string_view(reinterpret_cast<const char *>(bytes), Tag());
}

void KeywordText::AppendTo(std::string &out) const {
  char buffer[kNumberTextSize];
  switch (Tag()) {
  case kNumber:
    out.append(buffer, FormatNumberInto(Number(), buffer));
    return;
  case kNumbers: {
    const ValueList<double> &numbers = Numbers();
    out += "{ ";
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (i > 0)
        out += ", ";
      out.append(buffer, FormatNumberInto(numbers[i], buffer));
    }
    out += " }";
    return;
  }
  default:
    out += view();
  }
}

void KeywordText::Keep(const std::string_view text) {
  if (text.size() <= kInline) {
    std::memcpy(bytes, text.data(), text.size());
    SetTag(static_cast<unsigned char>(text.size()));
    return;
  }
  // One allocation takes the header and the characters after it, with no terminator; the first
  // owner is counted here.
  void *const room = ::operator new(sizeof(Block) + text.size());
  Block *const block = new (room) Block{1, static_cast<std::uint32_t>(text.size())};
  std::memcpy(block + 1, text.data(), text.size());
  std::memcpy(bytes, &block, sizeof block);
  SetTag(kLong);
}

void KeywordText::CopyFrom(const KeywordText &other) {
  if (other.Tag() == kNumbers) {
    new (bytes) ValueList<double>(other.Numbers());
    SetTag(kNumbers);
    return;
  }
  std::memcpy(bytes, other.bytes, sizeof bytes);
  // The copied bytes include the pointer, so the block gains an owner; the count is a plain
  // integer, not atomic.
  if (Tag() == kLong)
    ++Long()->owners;
}

void KeywordText::MoveFrom(KeywordText &other) noexcept {
  if (other.Tag() == kNumbers) {
    new (bytes) ValueList<double>(std::move(other.Numbers()));
    other.Numbers().~ValueList();
    SetTag(kNumbers);
  } else {
    std::memcpy(bytes, other.bytes, sizeof bytes);
  }
  // A moved block keeps its owner count; the zero tag stops `other` from releasing it too.
  other.SetTag(0);
}

// The tag stays as it was, so a caller must set a new one before the next release, or the same
// block is given up twice.
void KeywordText::Release() {
  if (Tag() == kNumbers) {
    Numbers().~ValueList();
  } else if (Tag() == kLong) {
    Block *const block = Long();
    if (--block->owners == 0) {
      block->~Block();
      ::operator delete(block);
    }
  }
}

void KeywordText::Form() const {
  KeywordText &self = const_cast<KeywordText &>(*this); // all it changes is mutable
  if (Tag() == kNumber) {
    char buffer[kNumberTextSize];
    self.Keep(std::string_view(buffer, FormatNumberInto(Number(), buffer)));
    return;
  }
  std::string text;
  // The text is built before Release() destroys the numbers: 1 and 2.5 give "{ 1, 2.5 }", ten
  // characters, kept in place with tag 10.
  AppendTo(text);
  self.Release();
  self.Keep(text);
}
