#pragma once
// The outside tools that read the PDFs the tests write: qpdf, pdfinfo and
// pdftotext (tools/packages.txt). PDFs are checked through them, never by
// comparing bytes.
#include <cstdio>
#include <string>
#include <sys/wait.h>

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

} // namespace pdf_tools
