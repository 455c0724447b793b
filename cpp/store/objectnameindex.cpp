#include "objectnameindex.h"

namespace {
const std::vector<int> kNoObjects;
} // namespace

// The name's length first keeps every pair of texts apart.
std::string ObjectNameIndex::Key(const std::string &name, const std::string &classname) {
  return std::to_string(name.size()) + ':' + name + classname;
}

void ObjectNameIndex::Clear() { indices.clear(); }

void ObjectNameIndex::Add(const std::string &name, const std::string &classname, const int index) {
  indices[Key(name, classname)].push_back(index);
}

const std::vector<int> &ObjectNameIndex::Find(const std::string &name,
                                              const std::string &classname) const {
  const auto found = indices.find(Key(name, classname));
  return found == indices.end() ? kNoObjects : found->second;
}
