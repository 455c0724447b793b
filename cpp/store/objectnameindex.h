#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Store indices of objects by name and class word, each list in store order,
// so that a reference is resolved without a scan of the store. A lookup makes
// no text of its own.
class ObjectNameIndex {
public:
  void Clear();
  void Add(const std::string &name, const std::string &classname, int index);

  // Indices of the objects with exactly this name and class word, in the order
  // they were added; empty when none.
  const std::vector<int> &Find(std::string_view name, std::string_view classname) const;

private:
  struct Entry {
    std::uint64_t hash;
    std::string name;
    std::string classname;
    std::vector<int> indices;
  };

  static std::uint64_t Hash(std::string_view name, std::string_view classname);
  // The place of the pair in `places`: its entry's, or the empty one it would take.
  std::size_t PlaceOf(std::uint64_t hash, std::string_view name, std::string_view classname) const;
  void Grow();

  std::vector<Entry> entries;
  std::vector<int> places; // entry positions, -1 for none; a power of two long
};
