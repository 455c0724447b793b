#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ruvo.h"
#include "valuetext.h"

void RUVO::ModKey(const int object, const std::string &keyword, const std::string &text) {
  UpdateKey(object, keyword, text, false);
}

void RUVO::ModKeyInp(const int object, const std::string &keyword, const std::string &text) {
  UpdateKey(object, keyword, text, true);
}

// A number that is not finite has a text ("nan", "inf") that reads as 0, so it
// is refused before it is set.
void RUVO::ModKeyNumber(const int object, const std::string &keyword, const double value) {
  if (!std::isfinite(value))
    StopNotFinite(object, keyword);
  UpdateWith(object, keyword, false, [&](KeywordValue &target, const int type) {
    if (type == kTypeNUM)
      target.InitNumber(value);
    else
      target.Init(type, NumberText(value));
  });
}

void RUVO::ModKeyNumbers(const int object, const std::string &keyword, const double *const values,
                         const std::size_t count) {
  if (count == 0)
    return UpdateKey(object, keyword, NumberListText(std::vector<double>()), false);
  if (!std::all_of(values, values + count, [](const double v) { return std::isfinite(v); }))
    StopNotFinite(object, keyword);
  UpdateWith(object, keyword, false, [&](KeywordValue &value, const int type) {
    if (type == kTypeLNUM)
      value.InitNumbers(values, count);
    else
      value.Init(type, NumberListText(std::vector<double>(values, values + count)));
  });
}

void RUVO::UpdateKey(const int object, const std::string &keyword, const std::string &text,
                     const bool markGiven) {
  UpdateWith(object, keyword, markGiven,
             [&](KeywordValue &value, const int type) { value.Init(type, text); });
}

// Sets the keyword (`set(value, type)` parses the new value into `value`) once
// per definition of that name in the object's class. A new value is checked
// and inserted (not given); an existing one is parsed again in place and
// checked there, and keeps its id and given flag, its refid and codpos going
// back to 0 (the checks' results are not kept on a replaced value). A keyword
// the class does not define is an error of the update. An update that adds an
// error ends with the stop report; a fault already recorded for that object
// and keyword is neither recorded nor reported again.
template <typename Set>
void RUVO::UpdateWith(const int object, const std::string &keyword, const bool markGiven, Set set) {
  BObject &target = ObjectAt(object);
  const std::size_t errorsBefore = errors.errors.size();
  // The run's definitions do not change while it checks, so the rows stay put.
  const DefinitionIndex &index = Definitions();
  const int classPosition = target.classindex - 1;
  // Updated names come from texts built at changing addresses.
  const DefinitionIndex::Keyword *const known =
      static_cast<std::size_t>(classPosition) < index.ClassCount()
          ? index.Slots(classPosition)->FindInTable(keyword)
          : nullptr;
  if (known != nullptr) { // none without a class
    const std::shared_ptr<const KeywordSlots> &slots = index.Slots(classPosition);
    const Objeto &definitions = classes[static_cast<std::size_t>(classPosition)];
    for (const int row : known->rows) {
      const Propiedad &definition = definitions.props[static_cast<std::size_t>(row)];
      KeywordValue *const held = target.keys.WritableAt(slots, known->slot);
      if (held == nullptr) {
        KeywordValue value;
        value.Reset();
        set(value, definition.type);
        value.SetId(definition.id);
        CheckUpdate(keyword, value, object, definition);
        target.keys.emplace(keyword, std::move(value));
        continue;
      }
      KeywordValue &value = *held;
      set(value, definition.type);
      CheckUpdate(keyword, value, object, definition);
      value.SetRefId(0);
      value.SetCodPos(0);
      if (markGiven)
        value.SetGiven(true);
    }
  } else if (errors.FirstUpdateFinding(0, -3, object, keyword)) {
    Serror error;
    error.Init(4, -3, 0, object);
    error.subject = keyword;
    error.message = "Unknown keyword: " + keyword;
    errors.errors.push_back(error);
  }
  if (errors.errors.size() == errorsBefore)
    return;
  errors.AddEWC();
  Parar();
}
