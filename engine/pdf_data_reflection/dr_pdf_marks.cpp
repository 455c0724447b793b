// The marks of the constructions and glazings that the geometry uses: the
// only store update of the data reflection.
#include "common/fatal.h"
#include "dr_pdf_report.h"
#include "object_kinds.h"
#include "records/code_ids.h"

namespace {

// The store index of the object of that kind that the reference keyword
// names; a reference to no such object of the store ends the run.
int Referenced(const RUVO &ruvo, const int object, const char *keyword, const int kind,
               const char *what) {
  const int target = ruvo.Vrefid(object, keyword);
  if (target < 0 || static_cast<std::size_t>(target) >= ruvo.objects.size() ||
      ruvo.objects[static_cast<std::size_t>(target)].classindex != kind)
    FatalStop("\nERROR: [" + ruvo.ObjectAt(object).name + "] " + keyword + " names no " + what +
                  " of the input\n",
              true);
  return target;
}

} // namespace

void DrMarkUsedInGeometry(PROJECT &project) {
  RUVO &ruvo = project.ruvo;
  for (std::size_t i = 0; i < ruvo.objects.size(); ++i) {
    const int object = static_cast<int>(i);
    const int kind = ruvo.objects[i].classindex;
    const bool window = kind == kKindWindow;
    if (!window && kind != kKindDoor && kind != kKindWall)
      continue;
    const CodeWord &used = window ? kGlassUsed : kConstructionUsed;
    const CodeWord &unmarked = window ? kGlassUnmarked : kConstructionUnmarked;
    const int target =
        window ? Referenced(ruvo, object, "GLASS", kKindGlass, "glazing")
               : Referenced(ruvo, object, "CONSTRUCTION", kKindConstruction, "construction");
    // Only an unmarked object gets the mark; nothing is ever unmarked. A
    // failed update is reported by the store and the marking goes on.
    if (ruvo.Vcodid(target, used.keyword) == unmarked.id)
      ruvo.ModKey(target, used.keyword, used.word);
  }
}
