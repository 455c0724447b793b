#include "PROJECT.h"

namespace tolvek {

void PROJECT::Reset() {
  generals.clear();
  compliances.clear();
  check1s.clear();
  check2s.clear(); // with the child lists of each record
  check3s.clear();
  check4s.clear();
  check5s.clear();
  check6s.clear();
  buildingData.clear(); // with the systems of each record
}

} // namespace tolvek
