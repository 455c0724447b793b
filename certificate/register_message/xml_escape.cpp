#include "xml_escape.h"

namespace qorgen {

namespace {

// Unicode code points of the Windows-1252 bytes 0x80 to 0x9F; 0 where the
// code page has no character (or one the message writes as "?").
constexpr int kCp1252High[32] = {8364, 0,    8218, 402,  8222, 8230, 8224, 8225, 710,  8240, 352,
                                 8249, 338,  0,    0,    0,    0,    8216, 8217, 8220, 8221, 8226,
                                 8211, 8212, 732,  8482, 353,  8250, 339,  0,    0,    376};

bool ControlWithoutXmlForm(const unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

void AppendReference(std::string &out, const int codePoint) {
  out += "&#";
  out += std::to_string(codePoint);
  out += ';';
}

} // namespace

std::string StripXMLQuotes(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"')
      continue;
    if (c == '&')
      out += "&amp;";
    else if (c == '\'')
      out += "&apos;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (ControlWithoutXmlForm(c))
      out += '?';
    else if (c < 0x80)
      out += ch;
    else if (c < 0xA0 && kCp1252High[c - 0x80] != 0)
      AppendReference(out, kCp1252High[c - 0x80]);
    else if (c > 0xA0 && c != 0xAD)
      AppendReference(out, c);
    else
      out += '?';
  }
  return out;
}

} // namespace qorgen
