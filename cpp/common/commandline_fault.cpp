/*
 * Checks a command line in the order a user types it, first the option and then its file, and
 * returns a message for the first fault met. The accepted letters come from the caller and serve
 * both the test and the list of options shown in the message.
 */
#include "commandline_fault.h"

#include <cctype>
#include <fstream>

#include "files/filekind.h"
#include "files/openread.h"

namespace {

// "/F, /I or /X" for the letters "?FIX".
std::string OptionList(const std::string &letters) {
  std::string list;
  std::size_t left = 0;
  // The options are counted beforehand, without "?", because the separator depends on how many are
  // still to come.
  for (const char letter : letters)
    left += letter != '?';
  for (const char letter : letters) {
    if (letter == '?')
      continue;
    list += std::string("/") + letter;
    --left;
    list += left == 0 ? "" : left == 1 ? " or " : ", ";
  }
  return list;
}

bool IsOption(const std::string &option, const std::string &letters) {
  if (option.size() != 2 || option[0] != '/' || option[1] == '\0')
    return false;
  // Lower case is accepted as well, so `letters` must hold capitals. The cast is needed because
  // toupper is undefined for negative char values.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(option[1])));
  return letters.find(letter) != std::string::npos;
}

bool CanRead(const std::string &file) {
  // On some platforms a directory opens as a stream without error, so it is ruled out first.
  if (NamesDirectory(file))
    return false;
  std::ifstream in;
  OpenToRead(in, file);
  return static_cast<bool>(in);
}

} // namespace

std::string CommandLineFault(const int argc, char **argv, const std::string &program,
                             const std::string &letters) {
  const std::string options = OptionList(letters);
  if (argc < 2)
    return "ERROR: " + program + " was given no option and no file: give " + options +
           " and then the file, as shown below.\n";
  const std::string option = argv[1];
  // Tested before the letters, so the help is accepted even when `letters` has no "?".
  if (option == "/?")
    return "";
  if (!IsOption(option, letters))
    return "ERROR: \"" + option + "\" is not an option of " + program + ": give " + options +
           " and then the file, as shown below.\n";
  if (argc < 3)
    return "ERROR: The option " + option + " was given without its file: give the file after " +
           option + ", as shown below.\n";
  const std::string source = argv[2];
  // Only the ini file is tried here; the file after any other option is not opened.
  if (std::toupper(static_cast<unsigned char>(option[1])) == 'I' && !CanRead(source)) {
    // A file refused for its kind or size says why; a missing one needs no cause.
    const FileError error = InputError(source);
    const std::string cause =
        error.Refusing() == FileError::Refusal::kNone ? "" : " (" + error.Text() + ")";
    return "ERROR: The ini file \"" + source + "\" given after " + option + " could not be opened" +
           cause + ": give the ini file of the run, as shown below.\n";
  }
  return "";
}
