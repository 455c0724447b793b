/*
 * Reads the option letter from an argument and derives the key file's name.
 */
#include <cctype>

#include "common/derived_name.h"
#include "tolvek.h"

namespace tolvek {

char OptionLetter(const std::string &argument) {
  if (argument.size() != 2 || argument[0] != '/')
    return 0;
  // The unsigned cast keeps toupper defined for negative characters; "/f" gives 'F'.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(argument[1])));
  return letter == 'F' || letter == 'I' ? letter : 0;
}

std::string KeyFileName(const std::string &inputFile) {
  return ReplacedExtension(inputFile, "_inpkey.txt", ShortName::kKept);
}

} // namespace tolvek
