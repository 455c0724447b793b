#pragma once
#include <string>
#include <string_view>
#include <vector>

// The known name nearest to a word that is none of them, by edit distance
// (insertions, deletions, replacements and swaps of two neighbours), for a
// "did you mean" line; empty when no name is near enough to be a slip
// (more than a third of the word's letters, at least two, changed). Without
// one, the one name that shares the most hyphen-separated parts with the
// word (WIND-TURBINE: WIND-GENERATOR).
std::string NearestName(std::string_view word, const std::vector<std::string_view> &names);
