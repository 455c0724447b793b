#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sline.h"

// The lines of one object: its header line, then every comment, keyword and
// continuation line up to its end line. An object read from a file looks at
// that run of lines in its store's line list, so that a line is stored once;
// a copy of the object holds copies of the lines and shares the input text
// they view, so that it outlives the store it was copied from.
class ObjectLines {
public:
  using value_type = SLINE;
  using size_type = std::size_t;
  using const_iterator = const SLINE *;

  ObjectLines() = default;
  ObjectLines(const ObjectLines &other) : own(other.begin(), other.end()), viewed(other.viewed) {
    PointAtOwn();
  }
  ObjectLines(ObjectLines &&) noexcept = default; // a moved vector keeps its buffer
  ObjectLines &operator=(const ObjectLines &other) {
    if (this != &other) {
      own.assign(other.begin(), other.end());
      viewed = other.viewed;
      PointAtOwn();
    }
    return *this;
  }
  ObjectLines &operator=(ObjectLines &&) noexcept = default;

  // Looks at `count` lines of a store's line list from `first` on, which view
  // `text`; the list must neither move nor change its size while the object
  // looks at it.
  void View(const SLINE *first, size_type count, std::shared_ptr<const std::string> text) {
    own.clear();
    start = first;
    length = count;
    viewed = std::move(text);
  }
  void clear() { View(nullptr, 0, nullptr); }

  bool empty() const { return length == 0; }
  size_type size() const { return length; }
  const SLINE &operator[](size_type i) const { return start[i]; }
  const SLINE &front() const { return start[0]; }
  const SLINE &back() const { return start[length - 1]; }
  const_iterator begin() const { return start; }
  const_iterator end() const { return start + length; }

private:
  void PointAtOwn() {
    start = own.data();
    length = own.size();
  }

  std::vector<SLINE> own;                    // a copy's own lines; empty for a view
  std::shared_ptr<const std::string> viewed; // the text the lines view
  const SLINE *start = nullptr;              // the first line, in `own` or in the store
  size_type length = 0;
};
