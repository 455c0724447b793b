#include "cvline.h"

#include <algorithm>

#include "platform/numtext.h"

namespace {
const std::string kNoField;
} // namespace

const std::string &CSVLINE::Field(const std::size_t k) const {
  return k < fields.size() ? fields[k] : kNoField;
}

void CSVLINE::Init() {
  fields.clear();
  kind = kIgnored;
  fields.reserve(static_cast<std::size_t>(std::count(raw.begin(), raw.end(), ',')));
  std::size_t start = 0;
  for (std::size_t comma = raw.find(','); comma != std::string::npos;
       comma = raw.find(',', start)) {
    fields.emplace_back(raw, start, comma - start);
    start = comma + 1;
  }
  if (fields.empty())
    return;
  if (Field(0) == "$") {
    kind = kComment;
    return;
  }
  switch (ParseInt(Field(1))) {
  case kClass:
    pObj();
    kind = kClass;
    break;
  case kKeyword:
    pKey();
    kind = kKeyword;
    break;
  case kCode:
    pCod();
    kind = kCode;
    break;
  default:
    break;
  }
}

void CSVLINE::pKey() {
  id = ParseInt(Field(2));
  name = Field(3);
  type = ParseInt(Field(4));
  defval = Field(5);
  const bool numeric = type == 1 || type == 5;
  if (numeric) {
    emin = ParseNumber(Field(6));
  } else {
    refclass = Field(6);
    refbykey = Field(7) == "K";
  }
  emax = ParseNumber(Field(7));
  wmin = ParseNumber(Field(8));
  wmax = ParseNumber(Field(9));
  cmin = ParseNumber(Field(10));
  cmax = ParseNumber(Field(11));
  note = Field(12);
}

void CSVLINE::pObj() {
  id = ParseInt(Field(2));
  name = Field(3);
  mincount = ParseInt(Field(4));
  maxcount = ParseInt(Field(5));
  classtext = Field(6);
}

void CSVLINE::pCod() {
  id = ParseInt(Field(2));
  name = Field(3);
}
