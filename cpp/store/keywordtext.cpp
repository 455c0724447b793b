#include "keywordtext.h"

#include "platform/numtext.h"

void KeywordText::AppendTo(std::string &out) const {
  if (!Unformed()) {
    out += formed;
    return;
  }
  char buffer[kNumberTextSize];
  if (HasNumber()) {
    out.append(buffer, FormatNumberInto(number, buffer));
    return;
  }
  out += "{ ";
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0)
      out += ", ";
    out.append(buffer, FormatNumberInto(numbers[i], buffer));
  }
  out += " }";
}

void KeywordText::Form() const {
  std::string text;
  AppendTo(text);
  text.shrink_to_fit();
  formed = std::move(text);
  numbers.clear();
  number = kNoNumber;
}

void KeywordText::Form(const double value) const {
  char buffer[kNumberTextSize];
  formed.assign(buffer, FormatNumberInto(value, buffer));
  numbers.clear();
  number = kNoNumber;
}
