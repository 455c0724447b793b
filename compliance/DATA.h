#pragma once
#include <deque>
#include <string>

namespace tolvek {

// The contents of one table or block of the compliance report: its writer
// appends, its drawer reads by position. Owned by the step that makes it;
// handed by reference, never copied. It checks nothing across its columns.
class DATA {
public:
  std::deque<std::string> texts;  // first text column (or the wrapped lines)
  std::deque<std::string> texts2; // second text column
  std::deque<std::string> texts3; // third text column
  std::deque<double> values;      // first number column
  std::deque<double> values2;     // second number column
  std::deque<double> values3;     // third number column
  std::deque<double> values4;     // fourth number column
  std::string line;               // a single line of text

  DATA();
  ~DATA();
  DATA(const DATA &) = delete;
  DATA &operator=(const DATA &) = delete;
};

} // namespace tolvek
