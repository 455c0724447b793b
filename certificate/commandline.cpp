/*
 * Builds the usage text and interprets single command-line arguments. Each function works from its
 * arguments and constants alone, so they can be called in any order. Absence is reported through
 * the return value: 0 for an unusable option, a marker text for a password not given.
 */
#include "commandline.h"

#include <cctype>
#include <cstring>

#include "common/derived_name.h"
#include "files/textfile.h"

namespace qorgen {

namespace {

// The width is a minimum: a longer line is kept whole, never cut, and the line end comes on top of
// the width.
std::string Padded(const std::string &line, const std::size_t width) {
  std::string text = line;
  if (text.size() < width)
    text.append(width - text.size(), ' ');
  return text + "\n";
}

} // namespace

std::string show_help() {
  std::string text =
      "QORgen produces a building's energy rating certificate and its advisory report from an "
      "input file written by an approved calculation tool: the asset rating compares the actual "
      "building's calculated primary energy per m2 of floor area and year with that of a notional "
      "building to which a fixed improvement factor applies, and the advisory report holds the "
      "improvement advice of the calculation or of the energy assessor.\n\n";
  text += Padded("QORgen /?|/F|/I|/V|/X source [RRN]", 70) + "\n";
  static const char *const kOptionLines[] = {
      "  /?      Displays this help",
      "  /F      To run an input INP file specified as the second parameter",
      "  /I      To run QORgen with the configuration of the QORgen.ini file",
      "          supplied as the second parameter.",
      "  /V      To check that the xml message specified as the second para-",
      "          meter has not been tampered with.",
      "  /X      To run an input XML file specified as the second parameter:",
      "          the certificate input it holds is written beside it and run",
      "          with the RRN (Report Reference Number), the third parameter.",
      "  source  Specifies the INP, INI or XML file required by the previous",
      "          options."};
  for (const char *line : kOptionLines)
    text += Padded(line, 70);
  text += "\n";
  text += Padded("   e.g. QORgen /F inp/test_qor.inp", 74);
  text += Padded("   e.g. QORgen /I QORgen.ini", 75);
  text += Padded("   e.g. QORgen /V inp/0000-0000-0000-0000-0000.xml", 74);
  text += Padded("   e.g. QORgen /X inp/000000.Project_Name.xml 0000-0000-0000-0000-0000", 74);
  text += "\n\n";
  text += std::string("QORgen ") + kQorgenVersion + "\n";
  text += Padded("Made by the KORVALIE suite developers for the national energy agency", 70) + "\n";
  return text;
}

const std::string &NoPassword() {
  // Kept for the whole run, so the returned reference stays valid; callers tell "not given" by
  // comparing with it.
  static const std::string marker(4, '\xF1');
  return marker;
}

std::string getpps(const std::string &argument) {
  if (argument.find("pps=") == std::string::npos)
    return NoPassword();
  // Cuts at the first "=" of the whole argument, so "pps=a=b" gives "a=b". A bare "pps=" gives an
  // empty text, which differs from the marker.
  return argument.substr(argument.find('=') + 1);
}

char OptionLetter(const std::string &option) {
  if (option.size() != 2 || option[0] != '/')
    return 0;
  // toupper is undefined for negative values, which a plain char may hold, hence the cast.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(option[1])));
  // strchr also finds the closing null, so zero is excluded explicitly. "/f" gives 'F'; "/Z" gives
  // 0.
  return std::strchr("?FIVX", letter) != nullptr && letter != 0 ? letter : 0;
}

std::string DerivedName(const std::string &name, const std::string &suffix) {
  return ReplacedExtension(name, suffix, ShortName::kKept);
}

} // namespace qorgen
