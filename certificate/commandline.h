#pragma once
#include <istream>
#include <string>

#include "common/derived_name.h"
#include "common/inilines.h"

namespace qorgen {

inline constexpr const char *kQorgenVersion = "v5.6.a.0";

// The usage text, every line ended by a line end.
std::string show_help();

// The text after the first "=" of an argument that holds "pps="; the none
// marker otherwise.
std::string getpps(const std::string &argument);
// Four bytes 0xF1: no password given.
const std::string &NoPassword();

// The option letter, upper-cased, of "/" + one of "?FIVX"; 0 otherwise.
char OptionLetter(const std::string &option);

// The name with its last four characters replaced by the suffix.
std::string DerivedName(const std::string &name, const std::string &suffix);

} // namespace qorgen
