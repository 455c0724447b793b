#pragma once
#include <string>

// The one line that says what is wrong with a program's command line, ended
// by a line end, or empty when the option and its source can be taken:
// nothing given, an option alone, an option that is not a slash and one of
// `letters` ("?" among them for the help), or an ini file after "/I" that
// cannot be read. "/?" asks for the help and is no fault.
std::string CommandLineFault(int argc, char **argv, const std::string &program,
                             const std::string &letters);
