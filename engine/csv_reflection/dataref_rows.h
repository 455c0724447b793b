#pragma once
#include <string>
#include <string_view>

// Title text of a data-reflection table of one of a list: "2/5 Window" for
// the ordinal 2, the count 5 and the kind " Window".
std::string DataReflectionTitle(int ordinal, int count, const std::string &kind);

// Appends a row of a data-reflection table without its line end: n cells
// ".,", then the label, the value and the comment, each after a comma.
void AppendTableRow(std::string &out, int n, std::string_view label, std::string_view value,
                    std::string_view comment);
// A text as one CSV cell: in double quotes, its own doubled, when it holds a
// comma, a double quote or a line break; otherwise as it is.
std::string CsvCell(std::string_view text);

// Appends a subtitle line without its line end: n cells ".,", then the text.
void AppendTableSubtitle(std::string &out, int n, std::string_view text);
