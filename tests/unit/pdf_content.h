#pragma once
// The rules and texts of a decompressed PDF content stream: every stroked
// segment (a path may hold several, each begun by m) and every text's start,
// font size and text.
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
  std::string font;           // the resource name, such as /F1
  double fill[3] = {0, 0, 0}; // the RGB fill colour the text is shown in
};

struct Content {
  std::vector<Segment> rules;
  std::vector<Text> texts;
};

// Reads the operators the drawings use: m, l, S (a rule), Tf, Td, Tm (its
// translation), Tj, TL, T*, ' and rg.
inline Content Parse(const std::string &stream) {
  Content content;
  std::vector<double> operands;
  std::vector<Segment> path;
  double size = 0, tx = 0, ty = 0;
  double fill[3] = {0, 0, 0};
  double leading = 0;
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
      path.push_back({operands[operands.size() - 2], operands.back(), 0, 0});
    } else if (token == "l" && operands.size() >= 2 && !path.empty()) {
      path.back().x2 = operands[operands.size() - 2];
      path.back().y2 = operands.back();
    } else if (token == "S") {
      content.rules.insert(content.rules.end(), path.begin(), path.end());
      path.clear();
    } else if (token == "f" || token == "F" || token == "f*" || token == "B" || token == "B*" ||
               token == "b" || token == "b*" || token == "s" || token == "n") {
      path.clear(); // a filled or unpainted path holds no rule
    } else if (token == "Tf" && !operands.empty()) {
      size = operands.back();
      font = name;
    } else if (token == "BT") {
      tx = ty = 0;
    } else if (token == "Td" && operands.size() >= 2) {
      tx += operands[operands.size() - 2];
      ty += operands.back();
    } else if (token == "Tm" && operands.size() >= 6) {
      tx = operands[operands.size() - 2];
      ty = operands.back();
    } else if (token == "TL" && !operands.empty()) {
      leading = operands.back();
    } else if (token == "T*" || token == "'") { // next line (and, for ', show)
      ty -= leading;
      if (token == "'")
        content.texts.push_back({tx, ty, size, pending, font, {fill[0], fill[1], fill[2]}});
    } else if (token == "Tj") {
      content.texts.push_back({tx, ty, size, pending, font, {fill[0], fill[1], fill[2]}});
    } else if (token == "rg" && operands.size() >= 3) {
      for (int k = 0; k < 3; ++k)
        fill[k] = operands[operands.size() - 3 + static_cast<std::size_t>(k)];
    }
    if (token[0] == '/')
      name = token;
    else
      operands.clear();
  }
  return content;
}

} // namespace pdf_content
