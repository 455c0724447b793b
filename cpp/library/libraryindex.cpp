/*
 * Maps names to positions through a hash table that views strings held in a deque beside it. The
 * two must change together.
 */
#include "libraryindex.h"

#include <algorithm>

// A copied table would still view the other object's strings, so it is rebuilt over the new ones.
LibraryIndex::LibraryIndex(const LibraryIndex &other) : entries_(other.entries_) { Rebuild(); }

LibraryIndex &LibraryIndex::operator=(const LibraryIndex &other) {
  if (this != &other) {
    entries_ = other.entries_;
    Rebuild();
  }
  return *this;
}

void LibraryIndex::Add(std::string_view name, int position) {
  if (position < 0)
    return;
  const std::uint64_t hash = NameTable::Hash(name);
  if (index_.Find(name, hash) >= 0)
    return;
  entries_.emplace_back(std::string(name), position);
  // Passes the stored string, as the caller's characters may not last.
  index_.Add(entries_.back().first, hash, position);
}

std::vector<std::pair<std::string, int>> LibraryIndex::InNameOrder() const {
  std::vector<std::pair<std::string, int>> ordered(entries_.begin(), entries_.end());
  std::sort(ordered.begin(), ordered.end());
  return ordered;
}

void LibraryIndex::Clear() {
  index_.Clear();
  entries_.clear();
}

void LibraryIndex::Rebuild() {
  index_.Clear();
  for (const auto &entry : entries_)
    index_.Add(entry.first, entry.second);
}
