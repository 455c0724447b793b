#pragma once
#include <vector>

#include "sline.h"

// Runs the five line passes (comments, library entries, classification,
// headers, keyword lines with their list continuations) in order, each over all
// lines before the next. Appends the 0-based position of every line a pass
// leaves bad, by pass and then by line, each line once.
void RunLinePasses(std::vector<SLINE> &lines, std::vector<int> &badLines);
