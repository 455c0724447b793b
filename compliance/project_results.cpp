#include "PROJECT.h"
#include "common/runlog.h"
#include "textformat/filetext.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

// A banner line padded with blanks to 70 characters, ended by a line end.
std::string Padded(std::string line) {
  line.resize(70, ' ');
  return line + "\n";
}

} // namespace

void PROJECT::Results(const std::string &inputPath) const {
  const std::size_t keep = inputPath.size() >= 4 ? inputPath.size() - 4 : 0;
  const std::string name = inputPath.substr(0, keep) + ".csv";
  const std::string rule(70, '*');
  WriteFileText(
      name, rule + "\n" + Padded("") +
                Padded("          COMPLIANCE MODULE FOR IRISH BUILDING REGULATIONS            ") +
                Padded("") + rule + "\n" + "                  Version: " + kTolvekVersion +
                "           " + "\n");
}

} // namespace tolvek
