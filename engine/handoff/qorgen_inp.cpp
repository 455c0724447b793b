// The certificate program's input file "_qor.inp" with its key file.
#include "handoff_file.h"
#include "project/PROJECT.h"

void PROJECT::fWriteQORgenFile(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &store,
                               const std::string &file, const std::string &audit) {
  // The whole text first: a step that stops the run leaves no file behind.
  std::string text = HandoffBanner("QORgen input file for Republic of Ireland");
  text += fINIT_QOR(defaults, tables, store);
  text += fINIT_ADV_PROJECT(defaults, tables, store);
  text += fINIT_ADV_ZUL(defaults, tables, store);
  text += fINIT_ADV_USER(defaults, tables, store);
  text += audit;
  WriteHandoffFiles(file, text, HandoffKey(zulkeys.keysQORgen));
}
