/*
 * Escapes in one pass over the input, so the "&" of an added "&lt;" is never escaped again.
 */
#include "htmdr_escape.h"

std::string HtmlText(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    default:
      out.push_back(c);
    }
  }
  return out;
}
