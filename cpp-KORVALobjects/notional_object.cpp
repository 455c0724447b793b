/*
 * Builds one object in memory, keyword by keyword, and hands it to a store. The typed adders
 * compose a value text and pass it to Add, which parses it by type. AppendTo comes last, because
 * it empties the object.
 */
#include "notional_object.h"

#include <utility>
#include <vector>

#include "store/valuetext.h"

namespace {

const char *const kUndefinedText = " ";

} // namespace

NotionalObject::NotionalObject(const std::string &name, const int classIndex,
                               const std::string &className) {
  object_.name = name;
  object_.classindex = classIndex;
  object_.classname = className;
}

void NotionalObject::Add(const std::string &keyword, const KeywordType type,
                         const std::string &text) {
  // Compares the whole text, so a longer text that merely contains a space is still added.
  if (text == kUndefinedText)
    return;
  KeywordValue value;
  value.Reset();
  value.Init(type, text);
  object_.keys.emplace(keyword, std::move(value));
}

void NotionalObject::AddNumber(const std::string &keyword, const double value) {
  Add(keyword, kTypeNUM, NumberText(value));
}

void NotionalObject::AddCode(const std::string &keyword, const std::string &word) {
  Add(keyword, kTypeCOD, word);
}

void NotionalObject::AddReference(const std::string &keyword, const std::string &name) {
  Add(keyword, kTypeREF, "\"" + name + "\"");
}

void NotionalObject::AddNumberPair(const std::string &keyword, const double first,
                                   const double second) {
  Add(keyword, kTypeLNUM, NumberListText(std::vector<double>{first, second}));
}

void NotionalObject::AppendTo(RUVO &store) {
  store.objects.push_back(std::move(object_));
  // A moved-from object holds unspecified values, so Reset brings it back to a defined state.
  object_.Reset();
}
