#include "libraryindex.h"

#include <algorithm>

LibraryIndex::LibraryIndex(const LibraryIndex &other) : entries_(other.entries_) { Rebuild(); }

LibraryIndex &LibraryIndex::operator=(const LibraryIndex &other) {
  if (this != &other) {
    entries_ = other.entries_;
    Rebuild();
  }
  return *this;
}

void LibraryIndex::Add(std::string_view name, int position) {
  if (index_.count(name) != 0)
    return;
  entries_.emplace_back(std::string(name), position);
  index_.emplace(entries_.back().first, position);
}

int LibraryIndex::Find(std::string_view name) const {
  const auto found = index_.find(name);
  return found == index_.end() ? -1 : found->second;
}

std::vector<std::pair<std::string, int>> LibraryIndex::InNameOrder() const {
  std::vector<std::pair<std::string, int>> ordered(entries_.begin(), entries_.end());
  std::sort(ordered.begin(), ordered.end());
  return ordered;
}

void LibraryIndex::Clear() {
  index_.clear();
  entries_.clear();
}

void LibraryIndex::Rebuild() {
  index_.clear();
  for (const auto &entry : entries_)
    index_.emplace(entry.first, entry.second);
}
