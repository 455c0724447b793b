#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/nametable.h"

// Hash index from the names of a library file to positions in one of its
// lists. Names compare byte by byte; the first position given for a name
// stays. Lookups take a string_view, so a literal name costs no allocation.
class LibraryIndex {
public:
  LibraryIndex() = default;
  LibraryIndex(const LibraryIndex &other);
  LibraryIndex &operator=(const LibraryIndex &other);
  LibraryIndex(LibraryIndex &&) = default;
  LibraryIndex &operator=(LibraryIndex &&) = default;

  // Adds name -> position unless the name is already held; a negative
  // position adds nothing.
  void Add(std::string_view name, int position);

  // The position of the name, or -1 when it is not held.
  int Find(const std::string_view name) const { return index_.Find(name); }

  // Every name with its position, in name order.
  std::vector<std::pair<std::string, int>> InNameOrder() const;

  void Clear();

private:
  void Rebuild();

  // Owns the names the index views: a deque keeps them in place as it grows
  // and when it is moved.
  std::deque<std::pair<std::string, int>> entries_;
  NameTable index_;
};
