#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class RUVO;

// Digits the listing gives a line number: ceil(log10(x) + 0.00001), the number
// of decimal digits of x below 99998; 1 for 0 (an empty input).
int NumberWidth(std::size_t x);

// "[", the line number right-aligned to the width of the line count, "]  ".
void AppendNumberField(std::size_t j, int width, std::string &out);

// What the console adds after the input error notice: the number of errors,
// then the first few of them as the error file gives them, each line finding
// followed by what its keyword takes (the class's keywords, the limits, the
// code words allowed) as the definitions hold it.
std::string InputFindingsText(const RUVO &store);

// The same explanations for the listing and the error file: for each input
// line that an error marks, by its position from 0 in increasing order, what
// the keyword of its last error takes; lines with nothing to add are left out.
std::vector<std::pair<std::size_t, std::string>> LineErrorExplanations(const RUVO &store);

// The code of the store finding of a class with too few objects, whose `info`
// says what to add.
inline constexpr int kTooFewObjectsCode = -9;

// The indent of an explanation under its line.
inline constexpr const char *kExplanationIndent = "           ";
