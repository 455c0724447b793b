#include "runlog.h"
#include "ruvo.h"

namespace {

// Adds every keyword of the class that the object lacks, with its default; a
// keyword the object holds keeps its value. One walk over the object's
// keywords and the defaults, both in name order.
void Complete(BObject &object, const std::vector<DefaultValue> &defaults) {
  auto held = object.keys.begin();
  for (const DefaultValue &missing : defaults) {
    while (held != object.keys.end() && held->first < *missing.name)
      ++held;
    if (held != object.keys.end() && held->first == *missing.name)
      continue;
    object.keys.emplace_hint(held, missing.key, missing.value);
  }
}

} // namespace

void RUVO::Fill() {
  int counter = 0;
  for (BObject &object : objects) {
    if (ClassOf(object) != nullptr)
      Complete(object, classes.Defaults(object.classindex - 1));
    if (++counter > 40) {
      SendLog(".");
      counter = 0;
    }
  }
}

void RUVO::FillId(const int object) {
  BObject &target = ObjectAt(object);
  if (ClassOf(target) != nullptr)
    Complete(target, classes.Defaults(target.classindex - 1));
}
