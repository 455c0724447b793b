/*
 * Updates keywords in the store and writes the processed model, choosing at compile time by what
 * the store type offers. Two traits detect ModKey and Write_INP_MOD. Without ModKey an update
 * falls back to PlainUpdate; without Write_INP_MOD, WriteProcessedModel does nothing.
 */
#include "store_update.h"

#include <string>
#include <type_traits>
#include <utility>

namespace {

// False by default; the specialization below is chosen only if a ModKey call with an int and two
// strings compiles.
template <typename Store, typename = void> struct HasModKey : std::false_type {};
template <typename Store>
struct HasModKey<Store,
                 std::void_t<decltype(std::declval<Store &>().ModKey(
                     0, std::declval<const std::string &>(), std::declval<const std::string &>()))>>
    : std::true_type {};

template <typename Store, typename = void> struct HasWriteInpMod : std::false_type {};
template <typename Store>
struct HasWriteInpMod<Store, std::void_t<decltype(std::declval<Store &>().Write_INP_MOD(
                                 std::declval<const std::string &>()))>> : std::true_type {};

// Sets or replaces the keyword with the type and id of its definition,
// without the store's checks.
void PlainUpdate(RUVO &ruvo, int object, const std::string &keyword, const std::string &text) {
  BObject &target = ruvo.ObjectAt(object);
  const Objeto *definition = ruvo.ClassOf(target);
  // An object without a class definition stays unchanged, as does one whose class does not define
  // the keyword; neither is reported.
  if (definition == nullptr)
    return;
  for (const Propiedad &property : definition->props) {
    if (property.name != keyword)
      continue;
    auto found = target.keys.find(keyword);
    if (found != target.keys.end()) {
      found->second.Init(property.type, text);
      continue;
    }
    KeywordValue value;
    value.Reset();
    value.Init(property.type, text);
    value.id = property.id;
    target.keys.emplace(keyword, value);
  }
}

// This must stay a template: only there is the untaken if constexpr branch left uninstantiated, so
// a store without ModKey still compiles.
template <typename Store>
void Update(Store &ruvo, int object, const std::string &keyword, const std::string &text) {
  if constexpr (HasModKey<Store>::value)
    ruvo.ModKey(object, keyword, text);
  else
    PlainUpdate(ruvo, object, keyword, text);
}

template <typename Store> void WriteModel(Store &ruvo, const std::string &path) {
  if constexpr (HasWriteInpMod<Store>::value)
    ruvo.Write_INP_MOD(path);
}

} // namespace

void UpdateKeyword(RUVO &ruvo, int object, const std::string &keyword, const std::string &text) {
  Update(ruvo, object, keyword, text);
}

void WriteProcessedModel(RUVO &ruvo, const std::string &path) { WriteModel(ruvo, path); }
