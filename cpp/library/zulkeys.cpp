#include "zulkeys.h"

#include "common/fatal.h"
#include "settings.h"

namespace {

constexpr const char *kEdition = "v3.2.c (JUL08)";
constexpr const char *kFirstEdition = "v0.0.a (JUL08)";

// The common text, then the TOLVEK texts 1 to 5 (also the FENWOD list).
void AppendTolvekTexts(std::deque<std::string> &list) {
  list.push_back(CommonKey());
  for (int position = 1; position <= 5; ++position)
    list.push_back(TolvekKey(position));
}

// The common text, then the QORgen texts 1 to 5 (also the PELDRAN list).
void AppendQorgenTexts(std::deque<std::string> &list) {
  list.push_back(CommonKey());
  for (int position = 1; position <= 5; ++position)
    list.push_back(QorgenKey(position));
}

// The common text twice, then the KORVAL texts from 2 to the last position.
void AppendKorvalTexts(std::deque<std::string> &list, int last) {
  list.push_back(CommonKey());
  list.push_back(CommonKey());
  for (int position = 2; position <= last; ++position)
    list.push_back(KorvalKey(position));
}

} // namespace

void ZULKEYS::Init() {
  for (int i = 0; i < 5; ++i)
    versions.push_back(kEdition);
  versions.push_back(kFirstEdition);
  Init_FENWOD();
  Init_TOLVEK();
  Init_PELDRAN();
  Init_QORgen();
  Init_KORVAL();
  Init_HESK();
}

void ZULKEYS::Init_FENWOD() { AppendTolvekTexts(keysFENWOD); }
void ZULKEYS::Init_TOLVEK() { AppendTolvekTexts(keysTOLVEK); }
void ZULKEYS::Init_PELDRAN() { AppendQorgenTexts(keysPELDRAN); }
void ZULKEYS::Init_QORgen() { AppendQorgenTexts(keysQORgen); }
void ZULKEYS::Init_KORVAL() { AppendKorvalTexts(keysKORVAL, 7); }
void ZULKEYS::Init_HESK() { AppendKorvalTexts(keysHESK, 4); }

std::string ZULKEYS::version(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= versions.size())
    FatalStop("\nERROR: No edition label at position " + std::to_string(index) + "\n", false);
  return versions[static_cast<std::size_t>(index)];
}

int main_ZULKey(int, char **) {
  ZULKEYS keys;
  keys.Init();
  return 0;
}
