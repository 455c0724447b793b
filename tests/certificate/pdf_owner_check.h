#pragma once
// qpdf's encryption report of a PDF opened with a password, for the tests of
// the certificate program's encrypted reports.
#include <cstdio>
#include <filesystem>
#include <string>

#include "unit/pdf_tools.h"

namespace qorgen_test {

// qpdf's encryption report with the password given on its standard input,
// so it never reaches a command line or a file. qpdf reads at most the
// first 32 bytes of a password of this revision.
inline std::string EncryptionWithPassword(const std::string &pdf, const std::string &password) {
  const std::string report = pdf + ".enc.txt";
  std::FILE *pipe = popen(("qpdf --show-encryption --password-file=- " + pdf_tools::Quoted(pdf) +
                           " >" + pdf_tools::Quoted(report) + " 2>&1")
                              .c_str(),
                          "w");
  if (pipe == nullptr)
    return std::string();
  const std::string sent = password.substr(0, 32);
  std::fwrite(sent.data(), 1, sent.size(), pipe);
  pclose(pipe);
  const std::string text = pdf_tools::RunTool("cat " + pdf_tools::Quoted(report)).output;
  std::filesystem::remove(report);
  return text;
}

} // namespace qorgen_test
