#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "store/sentinels.h"

// One line of a definitions file, parsed: a comment, class, keyword or
// code-word line. The fields are the texts before each comma (the text after
// the last comma is not a field); there is no quoting and no trimming. A
// record holds only the members its kind sets; the others keep their initial
// values (limits and counts -6666, "absent").
class CSVLINE {
public:
  // Values of `kind`.
  static constexpr int kIgnored = -1; // no comma, or field 1 not 1, 2 or 3
  static constexpr int kComment = 0;  // field 0 is exactly "$" (the seal line too)
  static constexpr int kClass = 1;
  static constexpr int kKeyword = 2;
  static constexpr int kCode = 3;

  int kind = kIgnored;
  std::string raw; // the line as read, without its line end
  int id = 0;
  std::string name;
  int type = 0;         // keyword value type 1 to 7
  std::string refclass; // reference target class, or with refbykey the code keyword naming it
  bool refbykey = false;
  std::string defval;
  double emin = kNotGiven; // error limits
  double emax = kNotGiven;
  double wmin = kNotGiven; // warning limits
  double wmax = kNotGiven;
  double cmin = kNotGiven; // certification-warning limits
  double cmax = kNotGiven;
  std::string note;
  int mincount = kNotGiven; // least and greatest number of objects of a class
  int maxcount = kNotGiven;
  std::string classtext;

  // Cuts `raw` into its fields afresh and fills the record by its kind.
  void Init();

  // The fields of `raw`.
  std::vector<std::string> Fields() const;
  // Field k of `raw`, or an empty text when the line has fewer fields.
  std::string Field(std::size_t k) const;
};
