#pragma once
#include <array>
#include <string>

// The standard activity keywords that every ACTIVITY object and every zone
// carries, in the row order of the activity library's layout table "CONF".

// How a keyword's value is written into the store.
enum class ActivityForm {
  kNumber, // one value, the last column of its range
  kList,   // every value of its range, as a number list
  kWord,   // one value turned into a code word by the keyword's rule
};

// A code word keyword: the library values that give its named words, and the
// word of every other value. otherValue is the value the library generator
// writes for otherWord.
struct ActivityWordRule {
  double firstValue;
  const char *firstWord;
  double secondValue;
  const char *secondWord; // nullptr for a rule of one named word
  double otherValue;
  const char *otherWord;
};

struct StandardActivityKeyword {
  const char *name;
  ActivityForm form;
  const ActivityWordRule *rule; // kWord only
};

constexpr int kStandardActivityCount = 54;

// Element k - 1 is layout row k.
const std::array<StandardActivityKeyword, kStandardActivityCount> &StandardActivityKeywords();

// The keyword at layout row `row` (1 to 54).
const StandardActivityKeyword &StandardActivityAt(int row);

// The code word that the rule gives a library value (exact comparison).
std::string ActivityWord(const ActivityWordRule &rule, double value);
