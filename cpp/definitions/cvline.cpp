/*
 * Parses one definitions line into its record. Init cuts the raw text into views of its first 13
 * fields, takes the kind from the first two, and lets the filler for that kind copy or parse the
 * rest. Fields and Field work apart from this: they cut the whole line again on each call, without
 * the limit of 13, and return copies.
 */
#include "cvline.h"

#include <array>
#include <string>

#include "platform/numtext.h"

namespace {

// The fields a record reads, viewing the line: the first kReadFields texts
// before a comma.
constexpr std::size_t kReadFields = 13;

class LineFields {
public:
  // "a,b,c" gives the two fields "a" and "b", since a field is stored only when its comma is
  // found.
  explicit LineFields(const std::string_view raw) {
    std::size_t start = 0;
    for (std::size_t comma = raw.find(','); comma != std::string_view::npos && count < kReadFields;
         comma = raw.find(',', start)) {
      at[count++] = raw.substr(start, comma - start);
      start = comma + 1;
    }
  }

  bool Empty() const { return count == 0; }
  std::string_view operator[](const std::size_t k) const {
    // A field past the end reads as empty, so the fillers need no length checks on a short line.
    return k < count ? at[k] : std::string_view();
  }
  // Through a NUL-ended copy, as the parsers read a field up to a NUL.
  int Int(const std::size_t k) { return ParseInt(NulEnded(k)); }
  double Number(const std::size_t k) { return ParseNumber(NulEnded(k)); }

private:
  // The result lasts only until the next call, which reuses the same buffers. Fields of up to 31
  // characters fit the short one with their NUL; longer ones go to the string.
  const char *NulEnded(const std::size_t k) {
    const std::string_view field = (*this)[k];
    if (field.size() < sizeof shortCopy) {
      field.copy(shortCopy, field.size());
      shortCopy[field.size()] = '\0';
      return shortCopy;
    }
    longCopy.assign(field);
    return longCopy.c_str();
  }

  std::array<std::string_view, kReadFields> at;
  std::size_t count = 0;
  char shortCopy[32]; // the field a parser reads
  std::string longCopy;
};

// Every record's id and name; a code-word record has no more.
void FillIdAndName(CSVLINE &line, LineFields &fields) {
  line.id = fields.Int(2);
  line.name.assign(fields[3]);
}

void FillKeyword(CSVLINE &line, LineFields &fields) {
  FillIdAndName(line, fields);
  line.type = fields.Int(4);
  line.defval.assign(fields[5]);
  // Types 1 and 5 take field 6 as the number emin; the other types take the same field as the
  // reference class and leave emin alone.
  const bool numeric = line.type == 1 || line.type == 5;
  if (numeric) {
    line.emin = fields.Number(6);
  } else {
    line.refclass.assign(fields[6]);
    line.refbykey = fields[7] == "K";
  }
  line.emax = fields.Number(7);
  line.wmin = fields.Number(8);
  line.wmax = fields.Number(9);
  line.cmin = fields.Number(10);
  line.cmax = fields.Number(11);
  line.note.assign(fields[12]);
}

void FillClass(CSVLINE &line, LineFields &fields) {
  FillIdAndName(line, fields);
  line.mincount = fields.Int(4);
  line.maxcount = fields.Int(5);
  line.classtext.assign(fields[6]);
}

} // namespace

std::vector<std::string> CSVLINE::Fields() const {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma = raw.find(','); comma != std::string::npos;
       comma = raw.find(',', start)) {
    fields.emplace_back(raw, start, comma - start);
    start = comma + 1;
  }
  return fields;
}

std::string CSVLINE::Field(const std::size_t k) const {
  const std::vector<std::string> fields = Fields();
  return k < fields.size() ? fields[k] : std::string();
}

void CSVLINE::Init() {
  kind = kIgnored;
  LineFields fields(raw);
  if (fields.Empty())
    return;
  // Tested before field 1 is parsed, so a comment may hold anything after its first comma.
  if (fields[0] == "$") {
    kind = kComment;
    return;
  }
  switch (fields.Int(1)) {
  case kClass:
    FillClass(*this, fields);
    kind = kClass;
    break;
  case kKeyword:
    FillKeyword(*this, fields);
    kind = kKeyword;
    break;
  case kCode:
    FillIdAndName(*this, fields);
    kind = kCode;
    break;
  default:
    break;
  }
}
