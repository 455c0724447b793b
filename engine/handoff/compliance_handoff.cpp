// The compliance program's input file "_tolvek.inp" with its key file.
#include "building/compliance.h"
#include "handoff_file.h"

void COMPLIANCE::fWriteInputFile_IR(PROJECTDefaults &defaults, PROJECTTables &tables, RUVO &ruvo,
                                    const std::string &fileName, const std::string &actualAudit,
                                    const std::string &referenceAudit) {
  // The whole text first: a step that stops the run leaves no file behind.
  std::string text = HandoffBanner("Compliance input file for BR Republic of Ireland PART L");
  text += fINIT_IR(defaults, tables, ruvo);
  text += fCHECK1_IR(defaults, tables, ruvo);
  text += fCHECK2_IR(defaults, tables, ruvo);
  text += fCHECK3_IR(defaults, tables, ruvo);
  text += fCHECK4_IR(defaults, tables, ruvo);
  text += fCHECK5_IR(defaults, tables, ruvo);
  text += fCHECK6_IR(defaults, tables, ruvo);
  text += actualAudit;
  text += referenceAudit;
  WriteHandoffFiles(fileName, text, HandoffKey(keys.keysTOLVEK));
}
