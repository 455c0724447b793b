#include "korval_commandline.h"

#include <cctype>
#include <cstring>

#include "files/textfile.h"

int OptionIndex(const std::string &option) {
  if (option.size() != 2 || option[0] != '/')
    return -1;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(option[1])));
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

std::string DerivedFileName(const std::string &inputFile, const std::string &suffix) {
  return ReplacedExtension(inputFile, suffix, ShortName::kKept);
}
