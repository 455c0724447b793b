// Run-kind keywords, the recommendation project object and emptying the tree.
#include <string>

#include "PROJECT.h"
#include "object_kinds.h"

// Empties the object lists and detaches calculatedWith without deleting what it pointed to. ruvo,
// recProject and the stored indexes such as generalIndex are left as they were.
void PROJECT::Reset() {
  hvacs.clear();
  constructions.clear();
  glasses.clear();
  coldGenerators.clear();
  dhwGenerators.clear();
  chpGenerators.clear();
  pvSystems.clear();
  solarCollectors.clear();
  windGenerators.clear();
  activities.clear();
  meteredData.clear();
  generals.clear();
  compliances.clear();
  recUsers.clear();
  writeProcessedModel = false;
  calculatedWith = nullptr;
}

// The number is stored as text on the object at generalIndex, so that index must be set first.
void PROJECT::SetNotCase(const int notCase) {
  ruvo.ModKey(generalIndex, "NOT-CASE", std::to_string(notCase));
}

void PROJECT::SetCoolSetPointMode(const std::string &mode) {
  ruvo.ModKey(generalIndex, "COOL-SET-POINT-MODE", mode);
}

void PROJECT::Create_RecProject() {
  BObject object;
  object.name = "Recommendation Project";
  object.classindex = kKindRecProject;
  object.classname = "REC-PROJECT";
  ruvo.objects.push_back(object);
  // The object was appended, so its index is the former size: with 40 objects stored it becomes
  // 40, and earlier indexes stay valid.
  const int index = static_cast<int>(ruvo.objects.size()) - 1;

  recProject = REC_PROJECT();
  recProject.pos[kObject] = index;
  recProject.pos[kOrdinal] = 1;
  recProject.pos[kGeneral] = generalIndex;
  recProject.pos[kCompliance] = complianceIndex;
  recProjectIndex = index;
  ruvo.FillId(index);
}

// Nothing to convert.
void PROJECT::DtoV() {}
