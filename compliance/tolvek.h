#pragma once
#include <istream>
#include <string>

#include "common/inilines.h"

namespace tolvek {

// The usage text, each line ended by a line end.
std::string show_help();

// The option of the first argument: 'F' or 'I' (either case given), 0 for
// anything else, "/?" included.
char OptionLetter(const std::string &argument);

// The key file's name: the input name with its last four characters replaced
// by "_inpkey.txt"; the name has at least four characters.
std::string KeyFileName(const std::string &inputFile);

// The driver of one run; it ends the process, with code 0 after a complete run.
[[noreturn]] void tolvek(int argc, char **argv);

} // namespace tolvek
