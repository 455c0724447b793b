#pragma once
#include <istream>
#include <string>

#include "common/derived_name.h"
#include "common/inilines.h"

// The engine's command line, ini file and derived file names, as plain
// functions of their texts.

// Option letters in the order of their index: "/?" 0, "/F" 1, "/I" 2, "/W" 3.
inline constexpr const char *kOptionLetters = "?FIW";
enum KorvalOption : int { kOptionHelp = 0, kOptionFile = 1, kOptionIni = 2, kOptionWrite = 3 };

// The index of the option in kOptionLetters, the letter taken in either case;
// -1 when the option is not exactly a slash and one of those letters.
int OptionIndex(const std::string &option);

// The text of "KORVALIE.ini" that a "/F" run writes: the current directory
// and a backslash, that text and the input name as typed, and the first line
// again, each line ended by CR LF.
std::string IniRewriteText(const std::string &currentDirectory, const std::string &inputFile);

// Whether a "KORVALIE.ini" text is of the form IniRewriteText writes (three
// CR LF lines: a directory ending in a backslash, that directory and a name,
// the directory again), the only form a "/F" run replaces: any other is the
// user's own file.
bool IsRewrittenIniText(const std::string &text);

// The input name with its last four characters replaced by the suffix; the
// name must have them (HasExtension).
std::string DerivedFileName(const std::string &inputFile, const std::string &suffix);
