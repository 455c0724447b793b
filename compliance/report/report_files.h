#pragma once
#include <string>

namespace tolvek {

// The report's name: the input name with its last four characters replaced
// by ".pdf"; the key file's: by "_pdfkey.txt". The driver has made sure the
// name has four characters.
std::string ReportPdfName(const std::string &inputFile);
std::string ReportKeyFileName(const std::string &inputFile);

// The three lines of the report's key file, each ended by CR LF: the version,
// an empty security code and the date of the run's clock.
std::string ReportKeyFileText();

// True when both names lead to the same file (an input named like its report).
bool SameFile(const std::string &a, const std::string &b);

} // namespace tolvek
