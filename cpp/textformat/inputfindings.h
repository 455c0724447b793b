#pragma once
#include <cstddef>
#include <string>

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
