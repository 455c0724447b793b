#pragma once
// The outside tools that read the PDFs the tests write: qpdf, pdfinfo and
// pdftotext (tools/packages.txt). PDFs are checked through them, never by
// comparing bytes.
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace pdf_tools {

struct ToolResult {
  int status = -1; // exit code of the command
  std::string output;
};

// Runs the command (paths of the test's own directory only) and collects its
// standard output.
inline ToolResult RunTool(const std::string &command) {
  ToolResult result;
  std::FILE *pipe = popen(command.c_str(), "r");
  if (pipe == nullptr)
    return result;
  char buffer[4096];
  std::size_t read;
  while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    result.output.append(buffer, read);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string Quoted(const std::string &path) { return "'" + path + "'"; }

// The object id of page n's (from 1) first content stream, as qpdf lists
// the pages; empty when the page is not there.
inline std::string ContentObject(const std::string &pdf, int n) {
  const std::string pages = RunTool("qpdf --show-pages " + Quoted(pdf)).output;
  std::size_t at = std::string::npos;
  for (int page = 0; page < n; ++page) {
    at = pages.find("content:", at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos)
      return std::string();
  }
  const std::size_t id = pages.find_first_of("0123456789", at);
  return pages.substr(id, pages.find(' ', id) - id);
}

// The dictionary of page n's content stream.
inline std::string ContentDictionary(const std::string &pdf, int n) {
  return RunTool("qpdf --show-object=" + ContentObject(pdf, n) + " " + Quoted(pdf)).output;
}

// Page n's content stream, decrypted and decompressed.
inline std::string ContentText(const std::string &pdf, int n) {
  return RunTool("qpdf --show-object=" + ContentObject(pdf, n) + " --filtered-stream-data " +
                 Quoted(pdf))
      .output;
}

// A word as "pdftotext -bbox" finds it: its text (with pdftotext's escapes
// of &, < and >) and its box in points from the page's top-left corner.
struct WordBox {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of page n (from 1), in pdftotext's order.
inline std::vector<WordBox> Words(const std::string &pdf, int n) {
  const std::string page = std::to_string(n);
  std::istringstream in(
      RunTool("pdftotext -bbox -f " + page + " -l " + page + " " + Quoted(pdf) + " -").output);
  std::vector<WordBox> words;
  for (std::string line; std::getline(in, line);) {
    WordBox w;
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"",
                    &w.xMin, &w.yMin, &w.xMax, &w.yMax) != 4)
      continue;
    const std::size_t open = line.find('>') + 1;
    w.text = line.substr(open, line.find("</word>") - open);
    words.push_back(w);
  }
  return words;
}

// Two boxes share more than an edge (a margin of 0.01 point).
inline bool Overlap(const WordBox &a, const WordBox &b) {
  constexpr double kEdge = 0.01;
  return a.xMin < b.xMax - kEdge && b.xMin < a.xMax - kEdge && a.yMin < b.yMax - kEdge &&
         b.yMin < a.yMax - kEdge;
}

} // namespace pdf_tools
