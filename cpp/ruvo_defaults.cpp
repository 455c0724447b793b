#include "runlog.h"
#include "ruvo.h"

namespace {

// The text a missing keyword receives: "NC" and "EXP" give the undefined text
// " ", any other default its own text.
std::string DefaultText(const std::string &defval) {
  if (defval == "NC" || defval == "EXP")
    return " ";
  return defval;
}

// Adds every keyword of the class that the object lacks, with its default.
void Complete(BObject &object, const Objeto &definition) {
  for (const Propiedad &keyword : definition.props) {
    const auto [slot, added] = object.keys.try_emplace(keyword.name);
    if (!added)
      continue; // a keyword the object holds keeps its value
    slot->second.Reset();
    slot->second.Init(keyword.type, DefaultText(keyword.defval));
  }
}

} // namespace

void RUVO::Fill() {
  int counter = 0;
  for (BObject &object : objects) {
    if (const Objeto *definition = ClassOf(object))
      Complete(object, *definition);
    if (++counter > 40) {
      SendLog(".");
      counter = 0;
    }
  }
}

void RUVO::FillId(const int object) {
  BObject &target = ObjectAt(object);
  if (const Objeto *definition = ClassOf(target))
    Complete(target, *definition);
}
