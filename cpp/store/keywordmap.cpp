/*
 * Holds one object's keyword values, first as tree nodes by name and, after Fill, as separately
 * allocated values indexed by class slot. Lookups by name go through the layout to a slot once
 * filled and otherwise to the tree; lookups by slot attach a layout on first use. A change to a
 * slot has to keep `owned` and `defaulted` in step, since size() is computed from them. Const
 * access leaves shared defaults alone, while writable access copies them through OwnSlot.
 */
#include "keywordmap.h"

KeywordValue KeywordMap::absent;

// Undoes NewValue: the value was built in pool memory by placement new, so its destructor is
// called by hand and the room goes back to the pool.
void KeywordMap::DeleteValue(KeywordValue *const value) {
  value->~KeywordValue();
  PoolAllocator<KeywordValue>().deallocate(value, 1);
}

KeywordMap::KeywordMap(const KeywordMap &other)
    : tree(other.tree), layout(other.layout), defaulted(other.defaulted), defaults(other.defaults) {
  if (!layout)
    return;
  // Slots of an unfilled map point into its own tree, so they are rebuilt over the copied nodes;
  // copied pointers would refer to the other map's values.
  if (!Filled()) {
    Attach(layout);
    return;
  }
  // Null slots stay null, so the copied `defaulted` still fits, while `owned` is counted afresh as
  // values are cloned.
  slots.assign(other.slots.size(), nullptr);
  for (std::size_t s = 0; s < slots.size(); ++s) {
    KeywordValue *const held = other.slots[s];
    if (held == Absent()) {
      slots[s] = Absent();
    } else if (held != nullptr) {
      slots[s] = NewValue(*held);
      ++owned;
    }
  }
}

KeywordMap::KeywordMap(KeywordMap &&other) noexcept
    : tree(std::move(other.tree)), layout(std::move(other.layout)), slots(std::move(other.slots)),
      owned(other.owned), defaulted(other.defaulted), defaults(other.defaults) {
  // The source must end up empty and unfilled, or its size() would still count the values it gave
  // away.
  other.tree.clear();
  other.layout.reset();
  other.slots.clear();
  other.owned = 0;
  other.defaulted = 0;
  other.defaults = Defaults::kNone;
}

KeywordMap &KeywordMap::operator=(const KeywordMap &other) {
  if (this != &other) {
    // The copy is complete before anything changes here, so a throwing copy leaves this map as it
    // was; the old values are freed with `copy`.
    KeywordMap copy(other);
    Swap(copy);
  }
  return *this;
}

KeywordMap &KeywordMap::operator=(KeywordMap &&other) noexcept {
  if (this != &other) {
    KeywordMap taken(std::move(other));
    Swap(taken);
  }
  return *this;
}

KeywordMap::~KeywordMap() { FreeOwned(); }

// Before the fill the slots only view tree nodes, which the tree frees itself. The slots are left
// dangling, so the caller must clear or discard them.
void KeywordMap::FreeOwned() {
  if (!Filled())
    return;
  for (KeywordValue *const held : slots)
    if (held != nullptr && held != Absent())
      DeleteValue(held);
}

// Swapping the trees leaves their nodes where they are, so slots that view them stay valid.
void KeywordMap::Swap(KeywordMap &other) noexcept {
  tree.swap(other.tree);
  layout.swap(other.layout);
  slots.swap(other.slots);
  std::swap(owned, other.owned);
  std::swap(defaulted, other.defaulted);
  std::swap(defaults, other.defaults);
}

KeywordMap::iterator KeywordMap::begin() {
  OwnAll();
  return iterator(this, tree.begin(), 0);
}

// Walks compare by tree position and slot, so this must be the exact pair at which a finished walk
// stops; unfilled, the slot stays 0.
KeywordMap::iterator KeywordMap::end() {
  return iterator(this, tree.end(), Filled() ? layout->Count() : 0);
}

KeywordMap::const_iterator KeywordMap::begin() const {
  return const_iterator(this, tree.begin(), 0);
}

KeywordMap::const_iterator KeywordMap::end() const {
  return const_iterator(this, tree.end(), Filled() ? layout->Count() : 0);
}

// Pairs the tree position with the first class slot after it, so that a walk going on from here
// misses no class keyword and repeats none.
KeywordMap::iterator KeywordMap::At(const Tree::iterator at) {
  if (at == tree.end())
    return end();
  return iterator(this, at, Filled() ? SlotPast(at->first) : 0);
}

KeywordMap::iterator KeywordMap::AtSlot(const std::size_t slot) {
  return iterator(this, tree.lower_bound(std::string_view(layout->At(slot).name)), slot);
}

// The first slot whose name comes after `name`, a name outside the class.
std::size_t KeywordMap::SlotPast(const std::string_view name) const {
  // With slots A, C, E and the name D: middle 1 is C, so low becomes 2; middle 2 is E, so high
  // becomes 2, and 2 is returned.
  std::size_t low = 0;
  std::size_t high = layout->Count();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (std::string_view(layout->At(middle).name) < name)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

KeywordMap::iterator KeywordMap::find(const std::string_view name) {
  if (const ClassKeyword *const keyword = Filled() ? ClassKey(name) : nullptr) {
    KeywordValue *const held = slots[keyword->slot];
    if (held == Absent())
      return end();
    // The iterator gives out a writable value, so the shared default is copied first.
    if (held == nullptr)
      OwnSlot(keyword->slot);
    return AtSlot(keyword->slot);
  }
  return At(tree.find(name));
}

KeywordMap::const_iterator KeywordMap::find(const std::string_view name) const {
  if (!Filled())
    return const_iterator(this, tree.find(name), 0);
  if (const ClassKeyword *const keyword = ClassKey(name)) {
    if (slots[keyword->slot] == Absent())
      return end();
    // No slot is a tree key once filled, so lower_bound gives the next name outside the class,
    // where the walk continues.
    return const_iterator(this, tree.lower_bound(name), keyword->slot);
  }
  const auto found = tree.find(name);
  if (found == tree.end())
    return end();
  return const_iterator(this, found, SlotPast(name));
}

KeywordMap::size_type KeywordMap::count(const std::string_view name) const {
  return find(name) == end() ? 0 : 1;
}

KeywordValue &KeywordMap::at(const std::string_view name) {
  const iterator found = find(name);
  // A name not found is missing from the tree too, so tree.at throws std::out_of_range.
  return found == end() ? tree.at(key_type(name)) : found->second;
}

const KeywordValue &KeywordMap::at(const std::string_view name) const {
  const const_iterator found = find(name);
  return found == end() ? tree.at(key_type(name)) : found->second;
}

KeywordValue &KeywordMap::operator[](const std::string_view name) {
  if (const ClassKeyword *const keyword = Filled() ? ClassKey(name) : nullptr) {
    KeywordValue *&held = slots[keyword->slot];
    if (held == nullptr)
      return *OwnSlot(keyword->slot);
    // A removed keyword is in neither count, so only `owned` grows here.
    if (held == Absent()) {
      held = NewValue();
      ++owned;
    }
    return *held;
  }
  // Searching by view first means a name already held needs no new InternedText.
  const auto found = tree.find(name);
  if (found != tree.end())
    return found->second;
  return try_emplace(key_type(name)).first->second;
}

KeywordValue &KeywordMap::AddRead(const key_type &name, KeywordValue &&value) {
  if (Filled())
    return try_emplace(name, std::move(value)).first->second;
  // The name must be new: for one already held emplace_hint adds nothing, and Track would count
  // its slot a second time.
  const Tree::iterator at = tree.emplace_hint(tree.end(), name, std::move(value));
  Track(at);
  return at->second;
}

void KeywordMap::clear() {
  // Has to come first, as it relies on the state and slots that are reset below.
  FreeOwned();
  tree.clear();
  layout.reset();
  slots.clear();
  owned = 0;
  defaulted = 0;
  defaults = Defaults::kNone;
}

KeywordMap::size_type KeywordMap::erase(const std::string_view name) {
  if (const ClassKeyword *const keyword = Filled() ? ClassKey(name) : nullptr) {
    KeywordValue *&held = slots[keyword->slot];
    if (held == Absent())
      return 0;
    if (held == nullptr) {
      --defaulted;
    } else {
      DeleteValue(held);
      --owned;
    }
    // Null would read as the default again, so the removal is marked with the sentinel.
    held = Absent();
    return 1;
  }
  const auto found = tree.find(name);
  if (found == tree.end())
    return 0;
  Untrack(name);
  tree.erase(found);
  return 1;
}

KeywordMap::iterator KeywordMap::erase(const iterator &at) {
  if (at.fromTree) {
    // Untrack reads the name from the node, so it must run before the node is erased.
    Untrack(at.tree->first);
    const Tree::iterator next = tree.erase(at.tree);
    return iterator(this, next, at.slot);
  }
  erase(layout->At(at.slot).name);
  // The tree position already lies past this slot, so only the slot advances; if a default comes
  // next, the returned iterator makes it the object's own.
  return iterator(this, at.tree, at.slot + 1);
}

void KeywordMap::Fill(const std::shared_ptr<const KeywordSlots> &classSlots) {
  if (!classSlots)
    return;
  if (!layout) { // the values are all in the tree: no view of them is needed
    layout = classSlots;
    slots.assign(layout->Count(), nullptr);
  }
  if (layout != classSlots) {
    for (std::size_t s = 0; s < classSlots->Count(); ++s) {
      const InternedText &name = classSlots->At(s).name;
      // The const find checks for the name without copying a default into the object.
      if (std::as_const(*this).find(name) == std::as_const(*this).end())
        try_emplace(name, classSlots->Default(s, false));
    }
    return;
  }
  if (!Filled()) {
    // The class's values leave the tree for their slots.
    owned = 0;
    bool others = false; // names outside the class
    for (auto &[name, value] : tree) {
      const ClassKeyword *const keyword = layout->Find(name);
      if (keyword == nullptr) {
        others = true;
        continue;
      }
      // Replaces any view of the tree node with a value of its own; the emptied node is dropped
      // below.
      slots[keyword->slot] = NewValue(std::move(value));
      ++owned;
    }
    if (!others)
      tree.clear();
    // Class names must leave the tree, or a walk would show them twice and size() would count them
    // twice.
    for (auto at = tree.begin(); at != tree.end();)
      at = layout->Find(at->first) != nullptr ? tree.erase(at) : std::next(at);
    defaults = Defaults::kRaw;
    defaulted = 0;
    // If the class has 5 keywords and the tree held 2 of them plus 1 other name, `owned` is 2,
    // `defaulted` is 3 and size() is 6.
    for (const KeywordValue *const held : slots)
      defaulted += held == nullptr ? 1 : 0;
    return;
  }
  // Filled before: a keyword removed since gets its default again, as a copy
  // once the defaults read with their code positions.
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (slots[s] != Absent())
      continue;
    if (defaults == Defaults::kWithCodes) {
      slots[s] = NewValue(layout->Default(s, false));
      ++owned;
    } else {
      slots[s] = nullptr;
      ++defaulted;
    }
  }
}

void KeywordMap::ResolveCodes() {
  // An unfilled map is left alone, since any state but kNone would make it count as filled.
  if (defaults == Defaults::kRaw)
    defaults = Defaults::kWithCodes;
}

const KeywordValue *KeywordMap::FindAway(const std::shared_ptr<const KeywordSlots> &classSlots,
                                         const std::size_t slot) const {
  if (!classSlots)
    return nullptr;
  if (!layout)
    Attach(classSlots);
  if (layout == classSlots)
    return FindHere(slot);
  // Slot numbers of another layout need not match this one, so the keyword is looked up by name.
  const const_iterator found = find(classSlots->At(slot).name);
  return found == end() ? nullptr : &found->second;
}

KeywordValue *KeywordMap::WritableAway(const std::shared_ptr<const KeywordSlots> &classSlots,
                                       const std::size_t slot) {
  if (!classSlots)
    return nullptr;
  if (!layout)
    Attach(classSlots);
  if (layout == classSlots)
    return WritableHere(slot);
  const iterator found = find(classSlots->At(slot).name);
  return found == end() ? nullptr : &found->second;
}

// Slots that view the tree's values, for a map not filled.
void KeywordMap::Attach(const std::shared_ptr<const KeywordSlots> &classSlots) const {
  // Only for an unfilled map: resetting the slots of a filled one would lose the values they own.
  // Tree nodes do not move as the tree grows, so the views last until a node is erased.
  layout = classSlots;
  slots.assign(layout->Count(), nullptr);
  owned = 0;
  for (const value_type &entry : tree)
    if (const ClassKeyword *const keyword = layout->Find(entry.first)) {
      // The tree's values are the map's own; only this view of them is const.
      slots[keyword->slot] = const_cast<KeywordValue *>(&entry.second);
      ++owned;
    }
}

// The slot must be null in a filled map. One default turns into one own value, so size() stays the
// same.
KeywordValue *KeywordMap::OwnSlot(const std::size_t slot) {
  KeywordValue *const held = NewValue(Default(slot));
  slots[slot] = held;
  ++owned;
  --defaulted;
  return held;
}

void KeywordMap::OwnAll() {
  if (!Filled() || defaulted == 0)
    return;
  for (std::size_t s = 0; s < slots.size(); ++s)
    if (slots[s] == nullptr)
      OwnSlot(s);
}

void KeywordMap::Track(const Tree::iterator at) {
  if (Filled())
    return; // the tree holds only keywords outside the class
  // Without a layout ClassKey gives null and nothing is recorded; Attach picks the value up later.
  if (const ClassKeyword *const keyword = ClassKey(at->first)) {
    slots[keyword->slot] = &at->second;
    ++owned;
  }
}

void KeywordMap::Untrack(const std::string_view name) {
  if (Filled())
    return;
  if (const ClassKeyword *const keyword = ClassKey(name)) {
    // The value is not deleted here, because it is part of the tree node that the caller erases
    // next.
    slots[keyword->slot] = nullptr;
    --owned;
  }
}
