#pragma once
#include <string>

namespace qorgen {

// A value line of the message: indentation, start tag, content, end tag, LF.
inline void XmlValueLine(std::string &out, const char *indent, const char *tag,
                         const std::string &content) {
  out += indent;
  out += '<';
  out += tag;
  out += '>';
  out += content;
  out += "</";
  out += tag;
  out += ">\n";
}

// A frame line: indentation and one tag alone ("Name" or "/Name"), LF.
inline void XmlFrameLine(std::string &out, const char *indent, const char *tag) {
  out += indent;
  out += '<';
  out += tag;
  out += ">\n";
}

} // namespace qorgen
