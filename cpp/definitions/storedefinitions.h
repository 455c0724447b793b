#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "definitionindex.h"
#include "definitions.h"
#include "library/libraryseal.h"

// A definitions file as the object stores use it: its classes grouped and
// indexed and, when asked for, its seal verdict and digest, all from one
// reading of its bytes (the digest taken when first asked for).
class StoreDefinitions {
public:
  std::vector<Objeto> classes; // file order; position = class id - 1
  DefinitionIndex index;
  bool sealChecked = false; // sealok taken, digest kept
  LibraryDigest digest;     // MD5 of the file
  bool sealok = false;

  // Groups and indexes the lines of a definitions file.
  void Group(const std::deque<CSVLINE> &lines);
  void Group(std::deque<CSVLINE> &&lines);
};

// Reads and parses a definitions file and, withSeal, digests and seal-checks
// it (the check needs the settings); a file that cannot be opened ends the
// program through the file-open guard. While a RunDefinitions lives, a file
// read before in the run is not read again: every store that names it gets
// the same record.
std::shared_ptr<const StoreDefinitions> LoadStoreDefinitions(const std::string &path,
                                                             bool withSeal);

// The definitions files of one run, each read once while an object of this
// class lives (one at a time); without one, every load reads its file afresh.
class RunDefinitions {
public:
  RunDefinitions();
  ~RunDefinitions();
  RunDefinitions(const RunDefinitions &) = delete;
  RunDefinitions &operator=(const RunDefinitions &) = delete;
};

// The class definitions of a store, shared with the other stores that read
// the same definitions; empty until the store has its definitions.
class ClassList {
public:
  using value_type = Objeto;
  using size_type = std::size_t;
  using const_iterator = const Objeto *;

  void Use(std::shared_ptr<const StoreDefinitions> definitions) { shared = std::move(definitions); }
  const StoreDefinitions *Definitions() const { return shared.get(); }

  bool empty() const { return size() == 0; }
  size_type size() const { return shared ? shared->classes.size() : 0; }
  const Objeto &operator[](size_type i) const { return shared->classes[i]; }
  const_iterator begin() const { return shared ? shared->classes.data() : nullptr; }
  const_iterator end() const { return begin() + size(); }
  // Lookups by class word and keyword name.
  const DefinitionIndex &Index() const { return shared ? shared->index : EmptyIndex(); }

private:
  static const DefinitionIndex &EmptyIndex();

  std::shared_ptr<const StoreDefinitions> shared;
};
