#pragma once
#include <deque>
#include <string>

// The key texts of the keyed digests: one list per program (the engine
// KORVAL, the certificate program QORgen, the compliance program TOLVEK and
// the tools FENWOD, PELDRAN and HESK) and the edition labels. Every program
// fills identical lists from the settings file. Constructed empty; Init
// appends, so it is called once per object.
class ZULKEYS {
public:
  std::deque<std::string> keysFENWOD;  // 6 texts, the same as keysTOLVEK
  std::deque<std::string> keysTOLVEK;  // 6 texts
  std::deque<std::string> keysPELDRAN; // 6 texts, the same as keysQORgen
  std::deque<std::string> keysQORgen;  // 6 texts
  std::deque<std::string> keysKORVAL;  // 8 texts
  std::deque<std::string> keysHESK;    // 5 texts: common, common, KORVAL 2 to 4
  std::deque<std::string> versions;    // 6 edition labels

  // Appends the edition labels, then fills the six lists in member order.
  void Init();
  void Init_FENWOD();
  void Init_TOLVEK();
  void Init_PELDRAN();
  void Init_QORgen();
  void Init_KORVAL();
  void Init_HESK();

  // A copy of the edition label at the position (0 to 5); another position is
  // a fatal stop.
  std::string version(int index) const;
};

// Builds a ZULKEYS, fills it and returns 0; no program calls it.
int main_ZULKey(int argc, char **argv);
