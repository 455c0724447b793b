#include "common/runlog.h"
#include "ruvo.h"

// The defaults are not copied: a filled object reads every class keyword it
// lacks as the class's shared default.
void RUVO::Fill() {
  int counter = 0;
  for (BObject &object : objects) {
    if (ClassOf(object) != nullptr)
      object.keys.Fill(Definitions().Slots(object.classindex - 1));
    if (++counter > 40) {
      SendLog(".");
      counter = 0;
    }
  }
}

void RUVO::FillId(const int object) {
  BObject &target = ObjectAt(object);
  if (ClassOf(target) != nullptr)
    target.keys.Fill(Definitions().Slots(target.classindex - 1));
}
