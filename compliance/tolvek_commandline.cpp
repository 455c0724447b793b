#include <cctype>

#include "tolvek.h"

namespace tolvek {

namespace {

constexpr std::size_t kExtensionLength = 4;

} // namespace

char OptionLetter(const std::string &argument) {
  if (argument.size() != 2 || argument[0] != '/')
    return 0;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(argument[1])));
  return letter == 'F' || letter == 'I' ? letter : 0;
}

std::string KeyFileName(const std::string &inputFile) {
  return inputFile.substr(0, inputFile.size() - kExtensionLength) + "_inpkey.txt";
}

} // namespace tolvek
