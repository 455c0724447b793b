#pragma once
// The rules and texts of a decompressed PDF content stream: every stroked
// one-segment path and every text object's start, font size and text.
#include <cstdlib>
#include <string>
#include <vector>

namespace pdf_content {

struct Segment {
  double x1, y1, x2, y2;
};

struct Text {
  double x, y, size;
  std::string text;
  std::string font; // the resource name, such as /F1
};

struct Content {
  std::vector<Segment> rules;
  std::vector<Text> texts;
};

// Reads the operators the drawings use: m, l, S (a rule), Tf, Td, Tj.
inline Content Parse(const std::string &stream) {
  Content content;
  std::vector<double> operands;
  std::vector<Segment> path;
  double size = 0, tx = 0, ty = 0;
  std::string pending, font, name;
  std::size_t i = 0;
  while (i < stream.size()) {
    const char c = stream[i];
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
      ++i;
      continue;
    }
    if (c == '(') { // a literal string, with its escapes
      pending.clear();
      int depth = 1;
      for (++i; i < stream.size() && depth > 0; ++i) {
        char s = stream[i];
        if (s == '\\' && i + 1 < stream.size()) {
          s = stream[++i];
          if (s >= '0' && s <= '7') { // up to three octal digits
            int code = 0;
            for (int d = 0; d < 3 && i < stream.size() && stream[i] >= '0' && stream[i] <= '7'; ++d)
              code = code * 8 + (stream[i++] - '0');
            --i;
            s = static_cast<char>(code);
          }
        } else if (s == '(') {
          ++depth;
        } else if (s == ')' && --depth == 0) {
          continue;
        }
        pending += s;
      }
      continue;
    }
    std::size_t end = i;
    while (end < stream.size() && stream[end] != ' ' && stream[end] != '\n' &&
           stream[end] != '\r' && stream[end] != '(')
      ++end;
    const std::string token = stream.substr(i, end - i);
    i = end;
    char *stop = nullptr;
    const double number = std::strtod(token.c_str(), &stop);
    if (!token.empty() && *stop == '\0' && token[0] != '/') {
      operands.push_back(number);
      continue;
    }
    if (token == "m" && operands.size() >= 2) {
      path.assign(1, {operands[operands.size() - 2], operands.back(), 0, 0});
    } else if (token == "l" && operands.size() >= 2 && !path.empty()) {
      path.back().x2 = operands[operands.size() - 2];
      path.back().y2 = operands.back();
    } else if (token == "S") {
      content.rules.insert(content.rules.end(), path.begin(), path.end());
      path.clear();
    } else if (token == "Tf" && !operands.empty()) {
      size = operands.back();
      font = name;
    } else if (token == "BT") {
      tx = ty = 0;
    } else if (token == "Td" && operands.size() >= 2) {
      tx += operands[operands.size() - 2];
      ty += operands.back();
    } else if (token == "Tj") {
      content.texts.push_back({tx, ty, size, pending, font});
    }
    if (token[0] == '/')
      name = token;
    else
      operands.clear();
  }
  return content;
}

} // namespace pdf_content
