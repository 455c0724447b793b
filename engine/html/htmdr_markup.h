#pragma once
#include <string>

// Markup that several parts of the data-reflection page share. Every function
// returns whole lines, each ended by LF.

// The spacer row of four empty cells, one line, without its line end.
inline constexpr char kHtmdrSpacerRow[] =
    "<tr><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td><td>&nbsp</td></tr>";

// The opening line of a 10-point Arial paragraph, with its line end.
inline constexpr char kHtmdrParagraphOpen[] =
    "<p class=MsoNormal><span style='font-size:10.0pt;mso-bidi-font-size:12.0pt;\t\t\n";

// `count` no-break spaces as raw bytes 0xA0 (Windows-1252), no entity.
std::string HtmdrNoBreakSpaces(int count);

// The empty paragraph ahead of a table: the paragraph opening, a tab run of
// `tabs` tab stops holding `spaces` no-break spaces, and a "\t\t" line.
std::string HtmdrSpacerParagraph(int tabs, int spaces);

// The two lines that open a table.
std::string HtmdrTableOpening();

// The two lines that close a table: "</table>\t\t" and "\t\t".
std::string HtmdrTableClosing();
