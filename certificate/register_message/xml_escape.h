#pragma once
#include <string>

namespace qorgen {

// A free text of the input as character data of the register message: its
// double quotes dropped, & ' < > as entities, Windows-1252 bytes from 0x80 up
// as decimal character references, and the bytes without a character as "?".
// Control bytes other than tab, LF and CR also become "?": XML has no form
// for them. The result holds only bytes below 0x80.
std::string StripXMLQuotes(std::string text);

} // namespace qorgen
