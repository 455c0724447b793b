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

bool ReadIniLines(std::istream &in, RunPlaces &places) {
  std::string lines[3];
  int count = 0;
  while (count < 3 && std::getline(in, lines[count])) {
    if (!lines[count].empty() && lines[count].back() == '\r')
      lines[count].pop_back();
    ++count;
  }
  if (count < 2)
    return false;
  places.installDirectory = lines[0];
  places.inputFile = lines[1];
  places.logDirectory = count == 3 ? lines[2] : lines[0];
  return true;
}

std::string KeyFileName(const std::string &inputFile) {
  return inputFile.substr(0, inputFile.size() - kExtensionLength) + "_inpkey.txt";
}

} // namespace tolvek
