#include "classdefaults.h"

#include <algorithm>

namespace {

std::string DefaultText(const std::string &defval) {
  if (defval == "NC" || defval == "EXP")
    return " ";
  return defval;
}

} // namespace

std::vector<DefaultValue> ClassDefaults(const Objeto &definition) {
  std::vector<DefaultValue> defaults(definition.props.size());
  for (std::size_t k = 0; k < definition.props.size(); ++k) {
    const Propiedad &keyword = definition.props[k];
    defaults[k].name = &keyword.name;
    defaults[k].key = InternedText(keyword.name);
    defaults[k].value.Reset();
    defaults[k].value.Init(keyword.type, DefaultText(keyword.defval));
  }
  std::stable_sort(defaults.begin(), defaults.end(),
                   [](const DefaultValue &a, const DefaultValue &b) { return *a.name < *b.name; });
  return defaults;
}
