#include "keywordslots.h"

#include <algorithm>
#include <map>
#include <string>

#include "definitions/classdefaults.h"
#include "definitions/definitions.h"

namespace {

// The code position of a code value among the codes of the rows.
int CodePosition(const Objeto &definition, const std::vector<int> &rows,
                 const KeywordValue &value) {
  int codpos = value.CodPos();
  for (const int row : rows) {
    const std::vector<Codigo> &codes = definition.props[static_cast<std::size_t>(row)].codes;
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (codes[i].name == value.Cod())
        codpos = static_cast<int>(i) + 1;
  }
  return codpos;
}

// A number that is the id of no code word of the rows: kNoCode, or the first
// number below it that none has.
int NoCodeId(const Objeto &definition, const std::vector<int> &rows) {
  int candidate = kNoCode;
  for (bool taken = true; taken; --candidate) {
    taken = false;
    for (const int row : rows)
      for (const Codigo &code : definition.props[static_cast<std::size_t>(row)].codes)
        taken = taken || code.id == candidate;
    if (!taken)
      return candidate;
  }
  return candidate;
}

} // namespace

KeywordSlots::KeywordSlots(const Objeto &definition) {
  // Names in byte order give the slots.
  std::map<std::string_view, std::vector<int>> rows;
  const std::vector<Propiedad> &props = definition.props;
  for (std::size_t k = 0; k < props.size(); ++k)
    rows[props[k].name].push_back(static_cast<int>(k));
  entries.reserve(rows.size());
  for (auto &[name, positions] : rows) {
    if (std::any_of(positions.begin(), positions.end(), [&](const int row) {
          const Propiedad &property = props[static_cast<std::size_t>(row)];
          return !property.codes.empty() || !property.refclass.empty();
        }))
      resolvable.push_back(entries.size());
    ClassKeyword keyword;
    keyword.name = InternedText(name);
    keyword.rows = std::move(positions);
    keyword.slot = entries.size();
    for (const int row : keyword.rows)
      for (const Codigo &code : props[static_cast<std::size_t>(row)].codes)
        keyword.codes.emplace_back(InternedText(code.name), code.id);
    keyword.noCodeId = NoCodeId(definition, keyword.rows);
    entries.push_back(std::move(keyword));
    // The interned name lives as long as the program: the table may view it.
    names.Add(std::string_view(entries.back().name), static_cast<int>(entries.back().slot));
  }
  // A keyword's default is that of its first definition.
  defaults.reserve(entries.size());
  coded.assign(entries.size(), -1);
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    const std::vector<int> &keywordRows = entries[slot].rows;
    KeywordValue value = KeywordDefault(props[static_cast<std::size_t>(keywordRows.front())]);
    if (value.Type() == kTypeCOD) {
      const int codpos = CodePosition(definition, keywordRows, value);
      if (codpos != value.CodPos()) {
        coded[slot] = static_cast<int>(resolved.size());
        resolved.push_back(value);
        resolved.back().SetCodPos(codpos);
      }
    }
    defaults.push_back(std::move(value));
  }
}
