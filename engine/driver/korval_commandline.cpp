/*
 * Turns an option into its index, builds and recognises the ini text, and derives file names.
 * IsRewrittenIniText takes apart exactly what IniRewriteText puts together, so the two must change
 * together.
 */
#include "korval_commandline.h"

#include <cctype>
#include <cstring>

#include "files/textfile.h"

int OptionIndex(const std::string &option) {
  if (option.size() != 2 || option[0] != '/')
    return -1;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(option[1])));
  // strchr also matches the terminating null, which would give index 4 here.
  if (letter == '\0')
    return -1;
  const char *found = std::strchr(kOptionLetters, letter);
  return found == nullptr ? -1 : static_cast<int>(found - kOptionLetters);
}

std::string IniRewriteText(const std::string &currentDirectory, const std::string &inputFile) {
  const std::string directory = currentDirectory + "\\";
  const std::string input = directory + inputFile;
  return directory + kCrLf + input + kCrLf + directory + kCrLf;
}

bool IsRewrittenIniText(const std::string &text) {
  const std::size_t first = text.find(kCrLf);
  if (first == std::string::npos)
    return false;
  const std::string directory = text.substr(0, first);
  if (directory.size() < 2 || directory.back() != '\\')
    return false;
  const std::size_t second = text.find(kCrLf, first + 2);
  if (second == std::string::npos)
    return false;
  const std::string input = text.substr(first + 2, second - first - 2);
  // The strict size test demands a name after the directory: "C:\a\" alone fails, "C:\a\x.inp"
  // passes. Comparing to the end of the text rejects any further line.
  return input.size() > directory.size() && input.compare(0, directory.size(), directory) == 0 &&
         input.find_first_of("\r\n", directory.size()) == std::string::npos &&
         text.compare(second + 2, std::string::npos, directory + kCrLf) == 0;
}

std::string DerivedFileName(const std::string &inputFile, const std::string &suffix) {
  return ReplacedExtension(inputFile, suffix, ShortName::kKept);
}
