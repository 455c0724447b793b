/*
 * Writes a list of numbers as text in braces, either straight to a string or kept as formed text.
 */
#include "keywordtext.h"

#include "platform/numtext.h"

void KeywordText::AppendTo(std::string &out) const {
  if (!Unformed()) {
    out += formed;
    return;
  }
  char buffer[kNumberTextSize];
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
  // Cleared last, because AppendTo reads the numbers to build the text.
  numbers.clear();
}
