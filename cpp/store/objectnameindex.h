#pragma once
#include <string>
#include <unordered_map>
#include <vector>

// Store indices of objects by name and class word, each list in store order,
// so that a reference is resolved without a scan of the store.
class ObjectNameIndex {
public:
  void Clear();
  void Add(const std::string &name, const std::string &classname, int index);

  // Indices of the objects with exactly this name and class word, in the order
  // they were added; empty when none.
  const std::vector<int> &Find(const std::string &name, const std::string &classname) const;

private:
  static std::string Key(const std::string &name, const std::string &classname);
  std::unordered_map<std::string, std::vector<int>> indices;
};
